// Checks the static site that `scripts/web.sh --dist DIR` writes, as a host
// would serve it: under a folder of its own (/games/casino/), in headless
// Chromium. The app reaches its home screen, asks for nothing outside its
// folder and nothing missing, its service worker's scope is that folder, and
// a new build's service worker replaces the old build's cache.
// `node tests/web/dist_check.js DIR`
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');

const dist = path.resolve(process.argv[2] || '');
const PREFIX = '/games/casino/';
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.webp': 'image/webp',
               '.jpg': 'image/jpeg', '.mp3': 'audio/mpeg', '.ttf': 'font/ttf', '.txt': 'text/plain'};

function fail(why) {
  console.error(`dist check: ${why}`);
  process.exit(1);
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const p of ['/usr/bin/chromium', '/usr/bin/chromium-browser']) if (fs.existsSync(p)) return p;
  fail('no Chromium (apt-get install chromium)');
}

async function main() {
  if (!fs.existsSync(path.join(dist, 'index.html'))) fail(`no site in ${dist}`);
  const outside = [];
  const missing = [];
  let swOverride = null;  // the "new build's" service worker, once set
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    if (!url.pathname.startsWith(PREFIX)) {
      outside.push(url.pathname);
      return res.writeHead(404).end();
    }
    let name = decodeURIComponent(url.pathname.substring(PREFIX.length)) || 'index.html';
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(dist, path.normalize(name));
    if (!file.startsWith(dist + path.sep)) return res.writeHead(403).end();
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    if (name === 'sw.js' && swOverride) {
      return res.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'}).end(swOverride);
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        missing.push(url.pathname);
        return res.writeHead(404).end();
      }
      res.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'}).end(data);
    });
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  const site = `http://127.0.0.1:${server.address().port}${PREFIX}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'casino-dist-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, chromiumSandbox: process.getuid() !== 0,
    args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
    viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(site + '?automation&clock=1700000000');
    // What went wrong on the way, for a message that says why.
    const trouble = () => [
      outside.length && `asked outside its folder: ${[...new Set(outside)].join(' ')}`,
      missing.length && `asked for files the site lacks: ${[...new Set(missing)].join(' ')}`,
      errors.length && `page errors: ${errors.join('; ')}`].filter(Boolean).join('; ');
    await page.waitForFunction(() => window.Module && Module.calledRun === true, null, {timeout: 60000})
        .catch(() => fail(`the app did not start: ${trouble() || 'no reason seen'}`));
    const cmd = (line) => page.evaluate((l) => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], [l])), line);
    for (let t = 0; t < 1700; t += 100) await cmd('advance 100');
    const scene = (await cmd('scene')).scene;
    if (scene !== 'homescreen') fail(`the page shows "${scene}", not the home screen`);
    // Let the home screen's pictures arrive.
    await page.waitForTimeout(1500);

    const sw = await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      return {scope: reg.scope, caches: await caches.keys()};
    });
    if (sw.scope !== site) fail(`the service worker's scope is ${sw.scope}, not ${site}`);
    const version = /var VERSION = '([^']+)'/.exec(fs.readFileSync(path.join(dist, 'sw.js'), 'utf8'))[1];
    const cache = `casino-${version} ${site}`;
    if (!sw.caches.includes(cache)) fail(`no cache ${cache} (${sw.caches})`);

    // A new build: its service worker takes over and drops the old cache.
    swOverride = fs.readFileSync(path.join(dist, 'sw.js'), 'utf8').replace(version, version + '-next');
    const after = await page.evaluate(async (want) => {
      const reg = await navigator.serviceWorker.getRegistration();
      await reg.update();
      for (let i = 0; i < 100; ++i) {
        const keys = await caches.keys();
        if (keys.length === 1 && keys[0] === want) return keys;
        await new Promise((r) => setTimeout(r, 100));
      }
      return caches.keys();
    }, `casino-${version}-next ${site}`);
    if (after.length !== 1 || after[0] !== `casino-${version}-next ${site}`) {
      fail(`after a new build the caches are ${JSON.stringify(after)}`);
    }
    if (trouble()) fail(trouble());
    console.log(`dist check: ${dist} runs under ${PREFIX} (service worker ${version}) passed`);
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => fail(e.stack || e));
