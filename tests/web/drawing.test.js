// The page's faster ways of drawing a moving screen (pictures from copies at
// their drawn size, the still back kept on a canvas of its own) must look as
// the plain way does: every picture from its original, every frame from the
// bottom up (?plain).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {Casino} = require('./harness.js');

// How much the page's canvas now differs from a PNG of the same size: the
// shares of pixels off by more than 24 and by more than 128 in a channel.
function differs(c, reference) {
  return c.page.evaluate(async (reference) => {
    const img = new Image();
    img.src = reference;
    await img.decode();
    const canvas = document.getElementById('canvas');
    const ref = document.createElement('canvas');
    ref.width = canvas.width;
    ref.height = canvas.height;
    ref.getContext('2d').drawImage(img, 0, 0);
    const a = ref.getContext('2d').getImageData(0, 0, ref.width, ref.height).data;
    const b = canvas.getContext('2d').getImageData(0, 0, ref.width, ref.height).data;
    let off = 0, far = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      if (d > 24) ++off;
      if (d > 128) ++far;
    }
    return {off: off / (a.length / 4), far: far / (a.length / 4), size: [ref.width, ref.height]};
  }, reference);
}

// Holds the page's canvas to a reference PNG: at most `off` of the pixels
// off by more than 24, and (when given) at most `far` by more than 128.
async function assertLooksAs(c, reference, {off, far}) {
  const diff = await differs(c, reference);
  console.log(`pixels off by more than 24: ${(100 * diff.off).toFixed(4)}%, by more than 128: ${(100 * diff.far).toFixed(4)}% of ${diff.size}`);
  assert.ok(diff.off < off, `${(100 * diff.off).toFixed(2)}% of the pixels differ`);
  if (far !== undefined) assert.ok(diff.far < far, `${(100 * diff.far).toFixed(2)}% of the pixels differ far`);
}

const canvasPNG = (c) => c.page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));

// Frames on virtual time, 16 ms apart.
async function frames(c, n) {
  for (let i = 0; i < n; ++i) {
    await c.cmd('advance 16');
    await c.frame();
  }
}

// Pictures' copies are made off the page's thread, which on a busy machine
// takes a while: waits (drawing frames, on a time that stands still) until
// at least n pictures are drawn from copies, or 20 s have passed.
async function waitForCopies(c, n) {
  for (let waited = 0; waited < 20000; waited += 250) {
    if ((await c.cmd('view')).pictureCopies >= n) return;
    await c.page.waitForTimeout(250);
    await c.frame();
  }
}

// A fresh page opened with query (setup run in it first), brought by
// steps(c) to the moment wanted: answers the page, still open, how it was
// drawn, and its canvas as a PNG.
async function snapshot(query, steps, setup) {
  const c = await Casino.start();
  try {
    if (setup) await c.page.addInitScript(setup);
    await c.open(query);
    await c.advance(1700);
    await steps(c);
    const view = await c.cmd('view');
    await c.frame();
    return {c, view, png: await canvasPNG(c)};
  } catch (e) {
    await c.stop();
    throw e;
  }
}

async function openGame(c, n) {
  for (let i = 0; i < 12; ++i) {
    const t = (await c.objects()).find((o) => o.name === 'tile' + n);
    if (t && t.x > 0 && t.x < 480) break;
    await c.swipe(560, 700, 260, 700);
    await c.advance(600);
  }
  await c.tapObject('tile' + n);
  await c.advance(2000);
  if ((await c.objects()).some((o) => o.image === 'ads/close_off.png')) {
    await c.cmd('tapimage ads/close_off.png');
    await c.advance(800);
  }
}

// Blackjack's cards on their way to the table, on virtual time: the same
// moment in either way of drawing. Answers the canvas as a PNG and how it
// was drawn.
function midDeal(query) {
  return snapshot(query, async (c) => {
    for (let i = 0; i < 12; ++i) {
      const t = (await c.objects()).find((o) => o.name === 'tile3');
      if (t && t.x > 0 && t.x < 480) break;
      await c.swipe(560, 700, 260, 700);
      await c.advance(600);
    }
    await c.tapObject('tile3');
    await c.advance(2000);
    await c.page.waitForTimeout(800);  // pictures arrive
    await c.cmd('tapname chip25');
    await c.cmd('tapname deal');
    await frames(c, 12);
    if (query !== 'plain') await waitForCopies(c, 5);
    await c.page.waitForTimeout(500);
    await frames(c, 4);
  });
}

test('a moving screen drawn the faster ways looks as drawn plainly', {timeout: 120000}, async () => {
  const plain = await midDeal('plain');
  await plain.c.stop();
  assert.equal(plain.view.backdropItems, 0);
  assert.equal(plain.view.pictureCopies, 0);
  const fast = await midDeal('');
  try {
    assert.ok(fast.view.backdropItems > 0, 'the still back is kept');
    // The felt, the rail and the buttons at least (the home screen's
    // pictures may have let theirs go by now).
    assert.ok(fast.view.pictureCopies >= 5, `${fast.view.pictureCopies} pictures drawn from copies`);
    // Copies sit on whole device pixels: edges may move by half of one,
    // which at two device pixels to a CSS pixel touches a few in a hundred
    // (where the layout falls between pixels); a picture missing or wrong
    // shows as pixels far off.
    await assertLooksAs(fast.c, plain.png, {off: 0.03, far: 0.0005});
  } finally {
    await fast.c.stop();
  }
});

// In real time a frame draws only where it changed, over the last one (and
// the still back from its own canvas): a moving screen, stopped, must look as
// the same moment drawn whole. Keno's balls fly over its board, Blackjack's
// cards come to the front of the table, and Roulette's wheel turns at a
// slant, its box kept to its round face.
const MOVING = [
  {name: 'Keno\'s draw', game: 9, ready: 'tapimage Keno/imgkeno/1/quickpick.png',
   go: 'tapimage Keno/imgkeno/1/start.png', off: 0.002, far: 0.0005},
  // Cards are dealt and brought to the front: only where they lie is drawn;
  // a card drawn in the wrong order shows far off.
  {name: 'Blackjack\'s deal', game: 3, ready: 'tapname chip25', go: 'tapname deal',
   off: 0.002, far: 0.0005},
  // A box cut too short leaves a few pixels of the wheel's last place behind.
  {name: 'Roulette\'s wheel', game: 4, go: 'tapimage Roulette/images/spin_off.png',
   off: 0.00002, far: 0.000002,
   ready: async (c) => {
     const chip = await c.showing('Roulette/rltimg/pokerchip 10.png');
     await c.tapAt(chip.x, chip.y);
     await c.tapObject('spot:17');
   }},
];
for (const screen of MOVING) {
  test(`a frame drawn where it changed looks as drawn whole: ${screen.name}`, {timeout: 120000}, async () => {
    const c = await Casino.start();
    try {
      await c.open('');
      await c.advance(1700);
      await openGame(c, screen.game);
      if (typeof screen.ready === 'string') await c.cmd(screen.ready); else await screen.ready(c);
      await c.advance(500);
      await c.page.waitForTimeout(500);  // pictures arrive
      await c.cmd('clock real');
      await c.cmd(screen.go);
      await c.page.waitForTimeout(1500);
      await c.cmd('clock virtual');  // time stops; the canvas stays as drawn
      await c.frame();
      const parts = await canvasPNG(c);
      const view = await c.cmd('view');
      assert.ok(view.drawnShare < 0.5, `the last frame drew ${view.drawnShare} of the canvas`);
      await c.cmd('tree');  // any command but a question draws the next frame whole
      await c.frame();
      await assertLooksAs(c, parts, screen);
    } finally {
      await c.stop();
    }
  });
}

// Pictures that arrive after their screen was first drawn are drawn in
// where they show, over what was there: the screen must look as drawn whole.
test('pictures arriving late are drawn in where they show', {timeout: 120000}, async () => {
  const c = await Casino.start({serviceWorkers: 'block'});
  try {
    // One of the game's buttons comes late, as over a slow network (the
    // route is set before the page starts: its worker's fetches follow the
    // routes of then).
    let late = false;
    await c.context.route(/Bingo\/bingoimages\/5(%40|\.)/, async (route) => {
      if (late) await new Promise((r) => setTimeout(r, 2000));
      await route.continue();
    });
    await c.open('');
    await c.advance(1700);
    late = true;
    await c.tapObject('tile1');
    await c.advance(1000);  // the game's screen drawn without that button
    await c.page.waitForTimeout(400);  // the other pictures' copies are made
    const opened = await c.cmd('view');
    await c.cmd('tree');  // the next frame is drawn whole, from them
    // The button arrives after 2 s; no command redraws. The page's own
    // frames draw it in, which on a busy machine may come later.
    await c.page.waitForTimeout(2500);
    for (let waited = 0; waited < 10000; waited += 250) {
      if ((await c.cmd('view')).framesDrawn > opened.framesDrawn + 1) break;
      await c.page.waitForTimeout(250);
    }
    const parts = await canvasPNG(c);
    const view = await c.cmd('view');
    assert.ok(view.framesDrawn > opened.framesDrawn + 1, 'the button was drawn in when it came');
    assert.ok(view.drawnShare < 0.05, `the last frame drew ${view.drawnShare} of the canvas`);
    await c.frame();
    await assertLooksAs(c, parts, {off: 0.002});
  } finally {
    await c.stop();
  }
});

// A picture loads once it is within a screen of the view (the next tile of
// the home screen's strip), not the farther ones; and a canvas grown smaller
// makes its pictures' copies from what the page holds rather than fetching
// them again.
test('pictures load as they near the view, and once', {timeout: 120000}, async () => {
  const c = await Casino.start();
  try {
    const fetched = [];
    c.page.on('request', (r) => fetched.push(decodeURIComponent(new URL(r.url()).pathname)));
    await c.open('');
    await c.advance(1700);
    await c.page.waitForTimeout(800);
    await frames(c, 2);
    const tiles = fetched.filter((u) => /gameicon\d/.test(u)).map((u) => u.match(/gameicon(\d)/)[1]);
    assert.deepEqual([...new Set(tiles)].sort(), ['1', '2', '3'], 'the tiles in view and the next one');
    const before = fetched.length;
    await c.page.setViewportSize({width: 300, height: 650});
    await c.page.waitForTimeout(300);
    await frames(c, 4);
    await c.page.waitForTimeout(500);  // the smaller copies are made
    await frames(c, 2);
    assert.deepEqual(fetched.slice(before), [], 'nothing fetched again');
    assert.ok((await c.cmd('view')).pictureCopies >= 5);
  } finally {
    await c.stop();
  }
});

// Pictures are fetched and decoded to their drawn size in a worker; a page
// that has none, whose worker cannot run or cannot fetch, does it itself,
// for those already sent to the worker too, and shows the same home screen.
function homeScreen(query, setup) {
  return snapshot(query, async (c) => {
    await c.page.waitForTimeout(800);  // pictures arrive
    if (query !== 'plain') await waitForCopies(c, 5);
    await frames(c, 4);
  }, setup);
}

const WORKERLESS = [
  {name: 'no worker', setup: () => { delete window.Worker; }},
  {name: 'a worker that fails', setup: () => {
    window.Worker = class {
      constructor() { setTimeout(() => this.onerror && this.onerror(new Event('error')), 50); }
      postMessage() {}
    };
  }},
  // Offline, say, with the page's cache out of the worker's reach.
  {name: 'a worker that cannot fetch', setup: () => {
    window.Worker = class {
      postMessage(job) {
        setTimeout(() => this.onmessage({data: {id: job.id, error: 'Failed to fetch', unfetched: true}}), 10);
      }
    };
  }},
];
test('without a worker the page fetches and scales the pictures itself', {timeout: 120000}, async () => {
  const plain = await homeScreen('plain');
  await plain.c.stop();
  for (const page of WORKERLESS) {
    const {c, view} = await homeScreen('', page.setup);
    try {
      assert.ok(view.pictureCopies >= 5, `${page.name}: ${view.pictureCopies} pictures drawn from copies`);
      assert.deepEqual(c.console.filter((l) => /cannot load/.test(l)), [], page.name);
      await assertLooksAs(c, plain.png, {off: 0.03, far: 0.0005});
    } finally {
      await c.stop();
    }
  }
});

// Keno is composed sideways, and stays so on the portrait phone: its
// pictures are drawn from copies turned once, which must look as the
// pictures turned at every frame (?plain).
function kenoBoard(query) {
  return snapshot(query, async (c) => {
    await openGame(c, 9);
    await c.page.waitForTimeout(500);  // pictures arrive
    if (query !== 'plain') await waitForCopies(c, 8);
    await frames(c, 12);
  });
}

test('a sideways table drawn from turned copies looks as drawn plainly', {timeout: 120000}, async () => {
  const plain = await kenoBoard('plain');
  await plain.c.stop();
  assert.equal(plain.view.pictureCopies, 0);
  const fast = await kenoBoard('');
  try {
    // The board, the tube and the buttons at least, each turned once.
    assert.ok(fast.view.pictureCopies >= 8, `${fast.view.pictureCopies} pictures drawn from copies`);
    await assertLooksAs(fast.c, plain.png, {off: 0.03, far: 0.0005});
  } finally {
    await fast.c.stop();
  }
});
