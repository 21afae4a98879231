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
async function frameRate(c, ms) {
  const drawn0 = (await c.cmd('view')).framesDrawn;
  const frames = await c.page.evaluate((span) => new Promise((resolve) => {
    const times = [];
    const t0 = performance.now();
    const tick = (t) => {
      times.push(t);
      if (t - t0 < span) requestAnimationFrame(tick); else resolve(times);
    };
    requestAnimationFrame(tick);
  }), ms);
  const drawn = (await c.cmd('view')).framesDrawn - drawn0;
  const span = (frames[frames.length - 1] - frames[0]) / 1000;
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((a, b) => a - b);
  return {fps: (frames.length - 1) / span, drawnPerSecond: drawn / span,
          worstFrameMs: gaps[gaps.length - 1], p95FrameMs: gaps[Math.floor(gaps.length * 0.95)]};
}

(async () => {
  const report = {};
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

  // Frame rate and memory, the CPU slowed four times.
  c = await Casino.start();
  await c.open(process.argv[2] ? 'resolution=' + process.argv[2] : '');
  await c.advance(1700);
  const cdp = await c.cdp();
  const rate = Number(process.env.THROTTLE || 4);  // THROTTLE=1 for an unslowed reference
  await cdp.send('Emulation.setCPUThrottlingRate', {rate});
  await cdp.send('Performance.enable');
  await c.cmd('clock real');
  report.throttled4x = {rate};
  report.throttled4x.homeStill = await frameRate(c, 2000);
  // The strip of tiles in motion.
  const swipe = c.swipe(560, 700, 100, 700, 6);
  const during = frameRate(c, 2000);
  await swipe;
  report.throttled4x.homeScrolling = await during;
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
  report.throttled4x.slotFirstSpin = await frameRate(c, 2500);
  await c.page.waitForTimeout(3000);
  await c.tapAt(spin.x, spin.y);
  report.throttled4x.slotSecondSpin = await frameRate(c, 2500);
  report.throttled4x.resolutionAfter = (await c.cmd('view')).resolution;
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  report.memoryMB = {
    jsHeapUsed: metrics.JSHeapUsedSize / 1048576,
    wasmMemory: await c.page.evaluate(() => Module.HEAP8.length / 1048576),
    renderer: rendererMB(),
    decodedPictures: await c.page.evaluate(() => Module.casinoPictureBytes() / 1048576),
  };
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await c.stop();
  console.log(JSON.stringify(report, (k, v) => (typeof v === 'number' ? Math.round(v * 100) / 100 : v), 2));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
