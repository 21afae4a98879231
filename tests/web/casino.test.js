// The web build in a real browser: start-up, touches, the store across
// reloads, sideways tables, the back key, sound and the offline start. The
// games' rules are tested in the native suite; here the browser must reach
// the very same results.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const test = require('node:test');
const assert = require('node:assert/strict');
const {Casino, native, SITE} = require('./harness.js');

// A featured-app server on another origin: the record, its two pictures and
// a picture too large to take.
function featuredServer() {
  const png = fs.readFileSync(path.join(SITE, 'res/web/app_icon.png'));
  const server = http.createServer((req, res) => {
    const base = `http://127.0.0.1:${server.address().port}/`;
    const cors = {'Access-Control-Allow-Origin': '*'};
    if (req.url === '/featured/0' || req.url === '/featured/1') {
      res.writeHead(200, {...cors, 'Content-Type': 'application/json'});
      res.end(JSON.stringify({name: 'Blackjack', Android: 'com.casino.blackjack', iPhone: '583016295',
                              description: 'Play it', icon: base + 'icon.png', banner: base + 'banner.png'}));
    } else if (req.url === '/icon.png' || req.url === '/banner.png') {
      res.writeHead(200, {...cors, 'Content-Type': 'image/png', 'Content-Length': png.length});
      res.end(png);
    } else {
      res.writeHead(404, cors).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const STORE_KEY = 'casino-collection/store';

const SWIPE = [560, 700, 260, 700];

function nativeSwipe([x0, y0, x1, y1], steps = 20) {
  const out = [`touch began ${x0} ${y0}`];
  for (let i = 1; i <= steps; ++i) {
    out.push('advance 16', `touch moved ${x0 + (x1 - x0) * i / steps} ${y0 + (y1 - y0) * i / steps}`);
  }
  out.push('advance 200', `touch ended ${x1} ${y1}`);
  return out;
}

Casino.prototype.bringIntoView = async function(name) {
  let swipes = 0;
  const where = async () => (await this.objects()).filter((o) => o.name === name).pop();
  for (let o = await where(); (!o || o.x > 480) && swipes < 12; o = await where()) {
    await this.swipe(...SWIPE);
    await this.advance(600);
    ++swipes;
  }
  return swipes;
};

test('the web build', {timeout: 240000}, async (t) => {
  const c = await Casino.start();
  t.after(() => c.stop());

  await t.test('the splash, then the home screen', async () => {
    await c.open();
    assert.equal(await c.scene(), 'splash');
    await c.advance(400);  // it slides in
    assert.ok(await c.drawnAt(320, 570), 'the splash picture is drawn');
    await c.advance(1300);
    assert.equal(await c.scene(), 'homescreen');
    const store = await c.store();
    assert.equal(store.cs, 5000);
    assert.equal(store.sounds, 1);
    assert.deepEqual(c.errors, []);
  });

  let spun;
  await t.test('a swipe and a tap open the slot machine, whose spin pays as the native build does', async () => {
    const swipes = await c.bringIntoView('tile5');
    const tile = await c.object('tile5');
    assert.ok(tile.x > 0 && tile.x < 640, `tile5 at ${tile.x} is on screen`);
    await c.tapAt(tile.x, tile.y);
    await c.advance(1500);
    assert.equal(await c.scene(), 'Slot.game');
    const spin = await c.showing('Slot/theme1/spin_off.png');
    await c.tapAt(spin.x, spin.y);
    assert.equal((await c.store()).cs, 4999, 'the stake leaves the balance when the reels start');
    await c.advance(6000);
    spun = {cs: (await c.store()).cs, win: await c.text('lastWin'), balance: await c.text('balance')};

    // The same gestures in the native build, to the same content points.
    const lines = ['advance 1700'];
    for (let i = 0; i < swipes; ++i) lines.push(...nativeSwipe(SWIPE), 'advance 600');
    lines.push(`touch began ${tile.x} ${tile.y}`, 'advance 50', `touch ended ${tile.x} ${tile.y}`, 'advance 50',
               'advance 1500', `touch began ${spin.x} ${spin.y}`, 'advance 50', `touch ended ${spin.x} ${spin.y}`,
               'advance 50', 'advance 6000', 'scene', 'store', 'text lastWin', 'text balance');
    const answers = native(lines);
    const [scene, store, win, balance] = answers.slice(-5, -1);  // the last answers "quit"
    assert.equal(scene.scene, 'Slot.game');
    assert.deepEqual(spun, {cs: store.store.cs, win: win.text, balance: balance.text});
    assert.equal(spun.cs, 4999 + Number(spun.win));
  });

  await t.test('the balance and the store survive a reload', async () => {
    const before = await c.store();
    const saved = JSON.parse(await c.page.evaluate((k) => localStorage.getItem(k), STORE_KEY));
    assert.deepEqual(saved.values.cs, ['number', spun.cs]);
    await c.reload();
    await c.advance(1700);
    assert.equal(await c.scene(), 'homescreen');
    const after = await c.store();
    for (const [key, value] of Object.entries(before)) assert.deepEqual(after[key], value, key);
  });

  await t.test('damaged saved data is copied aside, what decodes is kept and the player told', async () => {
    await c.page.evaluate((k) => localStorage.setItem(k, '{"format":1,"values":{"cs":["number",'), STORE_KEY);
    await c.reload();
    await c.advance(1700);
    assert.equal((await c.store()).cs, 5000);
    const aside = await c.page.evaluate((k) => Object.keys(localStorage).filter((n) => n.startsWith(k + '.damaged-')), STORE_KEY);
    assert.equal(aside.length, 1);
    assert.match(c.console.join('\n'), /could not be used \(it is not JSON\); it was copied to/);
    let alert = (await c.cmd('alert')).alert;
    assert.equal(alert.title, 'Casino');
    assert.equal(alert.text, 'Your saved game could not be opened (it is not JSON), so a fresh one was started. ' +
                 'Nothing could be read from it: you start again with 5000 credits. ' +
                 `The old copy lies in this browser's storage under "${aside[0]}".`);
    await c.cmd('answer OK');
    // One value that does not decode costs only itself.
    await c.page.evaluate((k) => localStorage.setItem(k, JSON.stringify({format: 1, values: {
      cs: ['number', 'lots'], sounds: ['number', 0], highscore: ['number', 7000]}})), STORE_KEY);
    await c.reload();
    await c.advance(1700);
    const store = await c.store();
    assert.deepEqual([store.cs, store.sounds, store.highscore], [5000, 0, 7000]);
    alert = (await c.cmd('alert')).alert;
    assert.match(alert.text, /^Your saved game could not be opened \(the value of "cs" is damaged\), so a fresh one was started\. Kept from it: 2 saved values; your balance could not be read and starts again at 5000 credits\. The old copy lies in this browser's storage under "casino-collection\/store\.damaged-\d+(-\d+)?"\.$/);
    await c.cmd('answer OK');
    await c.cmd('set sounds 1');
    const saved = JSON.parse(await c.page.evaluate((k) => localStorage.getItem(k), STORE_KEY));
    assert.deepEqual(saved.values.highscore, ['number', 7000], 'what was kept is saved');
  });

  await t.test('only one tab plays the store, and no save carries back what another wrote', async (st) => {
    // Read in the tab that wrote last: another tab's copy of the storage
    // follows a moment later.
    const saved = (page = c.page) => page.evaluate((k) => JSON.parse(localStorage.getItem(k)).values, STORE_KEY);
    const storeOf = (page) => page.evaluate(() => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['store'])).store);
    // Polled on a timer: a tab behind another may get no animation frames.
    const waitFor = (page, fn) => page.waitForFunction(fn, null, {polling: 100, timeout: 20000});
    // A save reads the document again: a balance written meanwhile stays.
    const doc = {format: 1, values: await saved()};
    doc.values.cs = ['number', 1000];
    await c.page.evaluate(([k, d]) => localStorage.setItem(k, d), [STORE_KEY, JSON.stringify(doc)]);
    await c.cmd('set sounds 0');
    assert.deepEqual([(await saved()).cs, (await saved()).sounds], [['number', 1000], ['number', 0]]);
    await c.cmd('set sounds 1');

    // A second tab says so, saves nothing, and offers to play there.
    const b = Object.create(c);
    b.page = await c.context.newPage();
    c.watch(b.page);
    // A failure here must not leave the first tab behind the second.
    st.after(async () => {
      if (!b.page.isClosed()) await b.page.close();
      await c.page.bringToFront();
    });
    await b.open();
    let alert = (await b.cmd('alert')).alert;
    assert.equal(alert.title, 'Casino');
    assert.equal(alert.text, 'The casino is already open in another tab, and only one tab can play your ' +
                 'credits at a time. Play here instead? The other tab will stop.');
    assert.deepEqual(alert.buttons, ['Play here']);
    await b.cmd('set cs 1');
    assert.deepEqual((await saved(b.page)).cs, ['number', 1000], 'a tab that does not play saves nothing');
    await c.cmd('set cs 1200');  // the first tab plays on

    // Playing there: the second tab reads what the first played, the first stops and says so.
    await b.cmd('answer Play here');
    await waitFor(b.page, () => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['store'])).store.cs === 1200);
    await waitFor(c.page, () => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['alert'])).alert !== null);
    alert = (await c.cmd('alert')).alert;
    assert.equal(alert.text, 'The casino is now played in another tab, so this one has stopped: nothing you do ' +
                 'here is saved. Play here instead? The other tab will stop.');
    await c.cmd('set cs 99');
    assert.deepEqual((await saved()).cs, ['number', 1200]);
    await b.cmd('set cs 1300');
    assert.deepEqual((await saved(b.page)).cs, ['number', 1300]);

    // And back again.
    await c.cmd('answer Play here');
    await waitFor(c.page, () => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['store'])).store.cs === 1300);
    await waitFor(b.page, () => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['alert'])).alert !== null);
    assert.equal((await storeOf(b.page)).cs, 1300);
    await b.page.close();
    await c.page.bringToFront();
    await c.advance(1000);
    assert.equal(await c.scene(), 'homescreen');
  });

  await t.test('a sideways table stays as composed on a portrait screen and turns upright on a landscape one', async () => {
    await c.bringIntoView('tile8');
    await c.tapObject('tile8');
    await c.advance(1500);
    assert.equal(await c.scene(), 'Craps.craps');
    let view = await c.cmd('view');
    assert.equal(view.sideways, true);
    assert.equal(view.turned, false);
    await c.page.setViewportSize({width: 844, height: 390});
    await c.frame();
    view = await c.cmd('view');
    assert.equal(view.turned, true);
    // The area is now landscape: the content's height runs across.
    assert.ok(view.area[2] > view.area[3]);
    // Turned upright: the table's back button reads at the top right of the
    // landscape page, and a touch there reaches it through the turn.
    const back = await c.showing('Craps/img/back_off.png');
    const p = await c.toPage(back.x, back.y);
    assert.ok(p.x > 633 && p.y < 100, `the back button at (${p.x}, ${p.y})`);
    const felt = await c.object('felt');
    assert.equal(felt.rotation, -90, 'the table is composed sideways');
    assert.ok(await c.drawnAtPage(422, 195), 'the table is drawn');
    await c.tapAt(back.x, back.y);
    await c.advance(500);
    const ask = await c.cmd('alert');
    assert.ok(ask.alert, 'the table asks before leaving');
    await c.cmd(`answer ${ask.buttons.includes('OK') ? 'OK' : 'Yes'}`);
    await c.advance(1500);
    assert.equal(await c.scene(), 'homescreen');
    await c.page.setViewportSize({width: 390, height: 844});
    await c.frame();
  });

  await t.test('Escape and the browser\'s back act as the phone\'s back key', async () => {
    await c.advance(1500);
    assert.equal(await c.scene(), 'homescreen');
    const url = c.page.url();
    await c.page.goBack();
    await c.advance(500);
    assert.equal(c.page.url(), url, 'the page stays');
    const alert = await c.cmd('alert');
    assert.ok(alert.alert, 'the home screen asks before leaving');
    await c.cmd(`answer ${alert.buttons[alert.buttons.length - 1]}`);
    await c.advance(300);
    await c.page.keyboard.press('Escape');
    await c.advance(500);
    assert.ok((await c.cmd('alert')).alert, 'Escape asks as well');
  });

  await t.test('the first touch starts the sound; a second finger does not disturb the first', async () => {
    await c.reload();
    await c.advance(1700);
    // The home music waits for the first touch when the browser asks for
    // one (this one lets a fresh profile's first page play at once), and
    // then loops through Web Audio.
    const music = () => Module.casinoSounding().includes('res/sounds/music.mp3');
    if ((await c.page.evaluate(() => Module.casinoAudioState())) !== 'running') {
      assert.equal(await c.page.evaluate(music), false);
    }
    await c.tapAt(320, 150);
    await c.page.waitForFunction(music);
    const tile = await c.object('tile1');
    const a = await c.toPage(tile.x, tile.y);
    await c.touch('touchStart', [{x: a.x, y: a.y, id: 1}]);
    await c.touch('touchStart', [{x: a.x, y: a.y, id: 1}, {x: 20, y: 20, id: 2}]);
    await c.touch('touchEnd', [{x: a.x, y: a.y, id: 1}]);
    await c.advance(50);
    await c.touch('touchEnd', []);
    await c.advance(1500);
    assert.equal(await c.scene(), 'Bingo.game');
    const sounds = (await c.cmd('sounds')).sounds.map((s) => s.sound);
    assert.ok(sounds.includes('sounds/click.mp3'), sounds.join());
  });

  await t.test('the featured app\'s pictures come over fetch and stay for the next visit', async () => {
    const server = await featuredServer();
    try {
      const base = `http://127.0.0.1:${server.address().port}/`;
      await c.page.evaluate((k) => localStorage.removeItem(k), STORE_KEY);
      await c.open('featured-server=' + encodeURIComponent(base));
      const documents = () => c.page.evaluate(() => {
        try { return FS.readdir('/data/Documents').filter((n) => n[0] !== '.').sort(); } catch (e) { return []; }
      });
      for (let i = 0; i < 100 && (await documents()).length < 2; ++i) await c.advance(100);
      assert.deepEqual(await documents(), ['banner.png', 'icon.png']);
      assert.equal(JSON.parse((await c.store()).dailyApp).name, 'Blackjack');
      await c.page.waitForTimeout(1000);  // the folder goes back to IndexedDB
      await c.reload();
      assert.deepEqual(await documents(), ['banner.png', 'icon.png']);
    } finally {
      server.close();
    }
  });

  await t.test('a second visit starts without the network', async () => {
    await c.page.evaluate(() => navigator.serviceWorker.ready);
    // Everything the home screen shows has been fetched once (and cached).
    await c.context.setOffline(true);
    try {
      await c.reload();
      await c.advance(1700);
      assert.equal(await c.scene(), 'homescreen');
      assert.ok(await c.drawnAt(320, 300), 'the home screen is drawn');
    } finally {
      await c.context.setOffline(false);
    }
  });
});
