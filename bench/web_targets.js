// Measures the web build against its targets in headless Chromium: the time
// to the home screen, the bytes downloaded before the splash, the frame rate
// with the CPU slowed four times, and memory. Build the site first
// (scripts/web-build.sh), then: node bench/web_targets.js
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {Casino, SITE} = require('../tests/web/harness.js');

function gz(file) {
  return zlib.gzipSync(fs.readFileSync(path.join(SITE, file)), {level: 9}).length;
}

// Memory of the page's renderer process (the largest renderer), in MB:
// resident and proportional (shared pages split among their users).
function rendererMB() {
  const out = execFileSync('ps', ['-eo', 'pid=,rss=,args='], {encoding: 'utf8'});
  const renderers = out.split('\n').filter((l) => /--type=renderer/.test(l))
      .map((l) => l.trim().split(/\s+/).slice(0, 2).map(Number)).sort((a, b) => b[1] - a[1]);
  if (!renderers.length) return {};
  const [pid, rss] = renderers[0];
  const smaps = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const pss = Number((smaps.match(/^Pss:\s+(\d+)/m) || [0, 0])[1]);
  return {resident: rss / 1024, proportional: pss / 1024};
}

async function scenePoll(c) {
  return c.page.evaluate(() => new Promise((resolve) => {
    const t0 = performance.timeOrigin;
    const marks = {};
    const poll = () => {
      let scene = null;
      try {
        scene = JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['scene'])).scene;
      } catch (e) {}
      const now = performance.now();
      if (scene && !marks[scene]) marks[scene] = now;
      if (marks.homescreen) return resolve({marks, origin: t0});
      requestAnimationFrame(poll);
    };
    const start = () => (window.Module && Module.calledRun ? poll() : setTimeout(start, 5));
    start();
  }));
}

// Frames the page shows in ms of real time: animation frames, and the
// frames the app drew on the canvas.
// With untilScene, the frames stop early once that screen shows.
async function frameRate(c, ms, untilScene) {
  const drawn0 = (await c.cmd('view')).framesDrawn;
  const frames = await c.page.evaluate(([span, until]) => new Promise((resolve) => {
    const times = [];
    const t0 = performance.now();
    const scene = () => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['scene'])).scene;
    const tick = (t) => {
      times.push(t);
      if (t - t0 < span && !(until && scene() === until)) requestAnimationFrame(tick); else resolve(times);
    };
    requestAnimationFrame(tick);
  }), [ms, untilScene]);
  const after = await c.cmd('view');
  const drawn = after.framesDrawn - drawn0;
  const span = (frames[frames.length - 1] - frames[0]) / 1000;
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  const at = (q) => gaps[Math.min(gaps.length - 1, Math.floor(gaps.length * q))];
  return {fps: (frames.length - 1) / span, medianFps: 1000 / at(0.5), p5Fps: 1000 / at(0.95),
          drawnPerSecond: drawn / span, worstFrameMs: gaps[gaps.length - 1],
          resolution: after.resolution, backItems: after.backdropItems, copies: after.pictureCopies,
          // GAPS=1: the frames longer than two refreshes, in order (ms from the start: length).
          ...(process.env.GAPS ? {slow: frames.slice(1).map((t, i) => [Math.round(frames[i] - frames[0]), Math.round(t - frames[i])])
                                       .filter(([, g]) => g > 34).map(([a, g]) => a + ':' + g).join(' ')} : {})};
}

// PROFILE=<measure> adds where the page's main thread spent that time, by
// function (self time, the ten largest).
const report = {profiles: {}};
async function profileStart(c) {
  const cdp = await c.cdp();
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', {interval: 200});
  await cdp.send('Profiler.start');
}
async function profileEnd(c) {
  const {profile} = await (await c.cdp()).send('Profiler.stop');
  const self = {};
  const dt = {};
  profile.samples.forEach((id, i) => { dt[id] = (dt[id] || 0) + (profile.timeDeltas[i] || 0); });
  let total = 0;
  for (const n of profile.nodes) {
    const f = n.callFrame;
    const key = (f.functionName || '(anonymous)') + (f.url ? ' ' + f.url.split('/').pop() + ':' + f.lineNumber : '');
    self[key] = (self[key] || 0) + (dt[n.id] || 0);
    total += dt[n.id] || 0;
  }
  return Object.entries(self).sort((a, b) => b[1] - a[1]).slice(0, 10)
      .map(([k, v]) => `${(100 * v / total).toFixed(1)}% ${k}`);
}
// TRACE=<measure> instead writes the browser's trace of that time to
// /tmp/casino-trace.json, for chrome://tracing or a summary.
async function traced(c, run) {
  const cdp = await c.cdp();
  const events = [];
  cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.start', {traceConfig: {includedCategories: [
    'toplevel', 'blink', 'cc', 'viz', 'skia', 'v8', 'disabled-by-default-devtools.timeline']}});
  const r = await run();
  await cdp.send('Tracing.end');
  await done;
  fs.writeFileSync('/tmp/casino-trace.json', JSON.stringify(events));
  return r;
}
async function profiled(c, name, run) {
  if (process.env.TRACE === name) return traced(c, run);
  if (process.env.PROFILE !== name) return run();
  await profileStart(c);
  const r = await run();
  report.profiles[name] = await profileEnd(c);
  return r;
}

// From the home screen into game n (its tile brought into view), and back.
// The house's advert, when it shows, is closed first.
async function closeAd(c) {
  if ((await c.objects()).some((o) => o.image === 'ads/close_off.png')) {
    await c.cmd('tapimage ads/close_off.png');
    await c.advance(800);
  }
}
async function openGame(c, n) {
  await closeAd(c);
  for (let i = 0; i < 12; ++i) {
    const t = (await c.objects()).find((o) => o.name === 'tile' + n);
    if (t && t.x > 0 && t.x < 480) break;
    const left = t && t.x <= 0;
    await c.swipe(left ? 160 : 560, 700, left ? 460 : 260, 700);
    await c.advance(600);
  }
  await c.tapObject('tile' + n);
  await c.advance(2000);
  await closeAd(c);
}
async function goHome(c) {
  await c.cmd('key back down');
  await c.cmd('key back up');
  await c.advance(600);
  const a = await c.cmd('alert');
  if (a.alert) await c.cmd(`answer ${a.buttons.find((b) => /^(OK|Yes|Leave|Quit)$/i.test(b)) || a.buttons[0]}`);
  await c.advance(1500);
  if ((await c.scene()) !== 'homescreen') throw new Error('not home but in ' + (await c.scene()));
}

// The strip of tiles in motion: a finger drags it for 0.6 s, one move an
// animation frame as a phone's screen sends them, and lets it coast.
async function scrollStrip(c) {
  const from = await c.toPage(600, 700), to = await c.toPage(80, 700);
  return profiled(c, 'homeScrolling', async () => {
    const during = frameRate(c, 2000);
    await c.page.evaluate(([a, b]) => new Promise((resolve) => {
      const canvas = document.getElementById('canvas');
      const send = (type, x) => canvas.dispatchEvent(new PointerEvent(type, {
        pointerId: 7, pointerType: 'touch', isPrimary: true, clientX: x, clientY: a.y, bubbles: true}));
      const t0 = performance.now();
      send('pointerdown', a.x);
      const move = (t) => {
        const k = Math.min(1, (t - t0) / 600);
        send('pointermove', a.x + (b.x - a.x) * k);
        if (k < 1) requestAnimationFrame(move); else { send('pointerup', b.x); resolve(); }
      };
      requestAnimationFrame(move);
    }), [from, to]);
    return during;
  });
}

// The moving screens: how to get each going from its game's first screen.
const SCREENS = [
  {name: 'rouletteWheel', game: 4, ms: 4000,
   ready: async (c) => {
     const chip = await c.showing('Roulette/rltimg/pokerchip 10.png');
     await c.tapAt(chip.x, chip.y);
     await c.tapObject('spot:17');
     await c.tapObject('spot:17');
   },
   go: (c) => c.cmd('tapimage Roulette/images/spin_off.png')},
  {name: 'crapsDice', game: 8, ms: 2500,
   ready: async (c) => {
     for (const bet of ['bet_pass', 'bet_field', 'bet_place6', 'bet_place8', 'bet_hard8', 'bet_anyseven']) {
       await c.cmd('tapimage Craps/img/coin1.png');
       await c.cmd('tapname ' + bet);
     }
   },
   go: (c) => c.cmd('tapimage Craps/img/dice6.png')},
  {name: 'bingoCalls', game: 1, ms: 3000, ready: (c) => c.cmd('tapimage Bingo/bingoimages/5.png'),
   go: (c) => c.cmd('tapimage Bingo/bingoimages/start_off.png')},
  {name: 'kenoDraw', game: 9, ms: 3000,
   ready: (c) => c.cmd('tapimage Keno/imgkeno/1/quickpick.png'),
   go: (c) => c.cmd('tapimage Keno/imgkeno/1/start.png')},
  {name: 'blackjackDeal', game: 3, ms: 1500,
   ready: (c) => c.cmd('tapname chip25'),
   go: (c) => c.cmd('tapname deal')},
];

(async () => {
  report.compressedBytes = {
    'casino.wasm': gz('casino.wasm'), 'casino.js': gz('casino.js'), 'index.html': gz('index.html'),
  };
  report.compressedBytes.scriptAndWasmMB =
      (report.compressedBytes['casino.wasm'] + report.compressedBytes['casino.js']) / 1048576;

  // A first visit in real time: no automation, an empty profile.
  let c = await Casino.start();
  const transferred = [];
  c.page.on('requestfinished', async (r) => {
    const s = await r.sizes().catch(() => null);
    if (s) transferred.push({url: r.url().replace(c.base, ''), bytes: s.responseBodySize + s.responseHeadersSize});
  });
  await c.page.goto(c.base + '?clock=1700000000', {waitUntil: 'commit'});
  const {marks} = await scenePoll(c);
  report.firstVisit = {
    splashAtMs: Math.round(marks.splash),
    homeStartsAtMs: Math.round(marks.homescreen),
    homeInPlaceAtMs: Math.round(marks.homescreen + 500),  // the slide takes 500 ms
    beyondSplashMs: Math.round(marks.homescreen + 500 - 1000),
  };
  await c.page.waitForTimeout(1000);
  const before = transferred.filter((t) => /^(|index\.html|casino\.(js|wasm)|res\/files\.txt|fonts\/.*)$/.test(t.url.split('?')[0]));
  report.firstVisit.bytesBeforeSplash = before.reduce((s, t) => s + t.bytes, 0);
  report.firstVisit.requests = transferred.length;
  await c.stop();

  // Frame rate and memory, the CPU slowed four times. A slow phone is slow
  // from the start: the splash and the home screen's arrival run on real
  // time, as on a first visit, and the canvas's share settles there.
  const rate = Number(process.env.THROTTLE || 4);  // THROTTLE=1 for an unslowed reference
  const query = process.argv[2] ? 'resolution=' + process.argv[2] : '';
  c = await Casino.start();
  await c.open(query);
  const cdp = await c.cdp();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate});
  await cdp.send('Performance.enable');
  await c.cmd('clock real');
  report.throttled4x = {rate};
  // The splash stands still (the share is measured there); then the home
  // screen slides in for half a second.
  report.throttled4x.splash = await frameRate(c, 3000, 'homescreen');
  report.throttled4x.homeArrival = await profiled(c, 'homeArrival', () => frameRate(c, 500));
  if ((await c.scene()) !== 'homescreen') throw new Error('not home after the splash but in ' + (await c.scene()));
  report.throttled4x.homeStill = await frameRate(c, 2000);
  report.throttled4x.homeScrolling = await scrollStrip(c);
  await c.cmd('clock virtual');
  await c.page.waitForTimeout(500);
  for (let i = 0; i < 12; ++i) {
    const t = (await c.objects()).find((o) => o.name === 'tile5');
    if (t && t.x < 480) break;
    await c.swipe(560, 700, 260, 700);
    await c.advance(600);
  }
  const tile = await c.object('tile5');
  await c.tapAt(tile.x, tile.y);
  await c.advance(1500);
  const spin = await c.showing('Slot/theme1/spin_off.png');
  await c.cmd('clock real');
  await c.tapAt(spin.x, spin.y);
  report.throttled4x.slotFirstSpin = await profiled(c, 'slotFirstSpin', () => frameRate(c, 2500));
  await c.page.waitForTimeout(3000);
  await c.tapAt(spin.x, spin.y);
  report.throttled4x.slotSecondSpin = await profiled(c, 'slotSecondSpin', () => frameRate(c, 2500));
  report.throttled4x.resolutionAfter = (await c.cmd('view')).resolution;
  let peak = rendererMB();
  await c.cmd('clock virtual');
  await c.advance(4000);
  await goHome(c);
  // ONLY=kenoDraw,crapsDice: just those moving screens.
  const only = process.env.ONLY ? process.env.ONLY.split(',') : null;
  for (const screen of SCREENS.filter((s) => !only || only.includes(s.name))) {
    try {
      await openGame(c, screen.game);
      await screen.ready(c);
      await c.advance(500);
      await c.cmd('clock real');
      await screen.go(c);
      report.throttled4x[screen.name] = await profiled(c, screen.name, () => frameRate(c, screen.ms));
      await c.page.waitForTimeout(3000);
      const mb = rendererMB();
      if (mb.proportional > peak.proportional) peak = mb;
      report.throttled4x[screen.name].memoryMB = {
        proportional: mb.proportional,
        pictures: await c.page.evaluate(() => Module.casinoPictureBytes() / 1048576)};
      await c.cmd('clock virtual');
      await goHome(c);
    } catch (e) {
      report.throttled4x[screen.name] = {error: String(e.message || e)};
      await c.cmd('clock virtual');
      await goHome(c).catch(() => {});
    }
  }
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  report.memoryMB = {
    jsHeapUsed: metrics.JSHeapUsedSize / 1048576,
    wasmMemory: await c.page.evaluate(() => Module.HEAP8.length / 1048576),
    renderer: rendererMB(),
    rendererPeak: peak,
    decodedPictures: await c.page.evaluate(() => Module.casinoPictureBytes() / 1048576),
  };
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await c.stop();

  // A phone that slows down during a visit (heat): started at full speed,
  // slowed on the home screen once the visit is under way, the share may
  // drop during the first scroll. The page's own start (its sound, made
  // while a visit's splash shows) is over first: virtual time reaches the
  // home screen sooner than a visit does.
  c = await Casino.start();
  await c.open(query);
  await c.advance(1700);
  await c.page.waitForTimeout(1000);
  await (await c.cdp()).send('Emulation.setCPUThrottlingRate', {rate});
  await c.cmd('clock real');
  report.slowedDuringVisit = {homeScrolling: await scrollStrip(c)};
  await c.stop();
  console.log(JSON.stringify(report, (k, v) => (typeof v === 'number' ? Math.round(v * 100) / 100 : v), 2));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
