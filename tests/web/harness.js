// Drives the web build in Debian's headless Chromium: serves the built site,
// opens it in automation mode (time moves only when a test says so), sends
// real touches and keys through the DevTools protocol, and reads the app's
// state through the automation protocol.
'use strict';
const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('../../web/serve.js');

const ROOT = path.resolve(__dirname, '../..');
const SITE = process.env.CASINO_SITE || path.join(ROOT, 'build/web/site');

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const r = spawnSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'});
    if (r.status === 0 && r.stdout.trim()) return r.stdout.trim();
  }
  throw new Error('no Chromium on PATH (apt-get install chromium)');
}

const FLAGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// A phone: 390 x 844 CSS pixels at 3 device pixels each.
const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

class Casino {
  // options: more of Playwright's context options (serviceWorkers: 'block'
  // lets a test's routes see every fetch).
  static async start(options = {}) {
    const server = await serve(SITE, 0);
    const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'casino-chromium-'));
    // Chromium's sandbox cannot run as root; Playwright then passes --no-sandbox.
    const context = await chromium.launchPersistentContext(userDataDir, {
      executablePath: chromiumPath(), headless: true, args: FLAGS, ...PHONE,
      chromiumSandbox: process.getuid() !== 0, ...options,
    });
    const c = new Casino(server, context, userDataDir);
    c.page = context.pages()[0] || (await context.newPage());
    c.watch(c.page);
    return c;
  }

  constructor(server, context, userDataDir) {
    this.server = server;
    this.context = context;
    this.userDataDir = userDataDir;
    this.console = [];
    this.errors = [];
  }

  get base() { return `http://127.0.0.1:${this.server.address().port}/`; }

  watch(page) {
    page.on('console', (m) => this.console.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  // Opens the page and waits until the app runs. query: extra address options.
  async open(query = '', {automation = true} = {}) {
    const q = [automation ? 'automation' : '', 'clock=1700000000', query].filter(Boolean).join('&');
    this.navigatedAt = Date.now();
    await this.page.goto(this.base + '?' + q);
    await this.page.waitForFunction(() => window.Module && Module.calledRun === true, null, {timeout: 30000});
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.Module && Module.calledRun === true, null, {timeout: 30000});
  }

  // One command of the automation protocol; fails the test on an error answer.
  async cmd(line, {allowError = false} = {}) {
    const text = await this.page.evaluate((l) => Module.ccall('casino_automation', 'string', ['string'], [l]), line);
    const answer = JSON.parse(text);
    if (!answer.ok && !allowError) throw new Error(`"${line}" answered ${text}`);
    return answer;
  }

  async advance(ms) {
    // In frames, so the canvas is drawn as the time passes.
    for (let left = ms; left > 0; left -= 250) await this.cmd(`advance ${Math.min(250, left)}`);
    await this.frame();
  }

  // Lets the page draw (two animation frames).
  async frame() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }

  async scene() { return (await this.cmd('scene')).scene; }
  async store() { return (await this.cmd('store')).store; }
  async text(name) { return (await this.cmd(`text ${name}`)).text; }
  async objects() { return (await this.cmd('tree')).objects; }
  async object(name) {
    const all = (await this.objects()).filter((o) => o.name === name);
    if (!all.length) throw new Error(`no object ${name} on screen`);
    return all[all.length - 1];
  }

  // The front-most object showing a picture (buttons are groups; their
  // pictures are in the tree).
  async showing(image) {
    const all = (await this.objects()).filter((o) => o.image === image);
    if (!all.length) throw new Error(`nothing shows ${image}`);
    return all[all.length - 1];
  }

  // Content units to CSS pixels of the page, by the letterbox the page uses.
  async toPage(x, y) {
    const v = await this.cmd('view');
    const [cw, ch] = [v.content[0], v.content[1]];
    const s = v.scale / v.pixelRatio;
    const [ax, ay] = [v.area[0] / v.pixelRatio, v.area[1] / v.pixelRatio];
    if (v.turned) return {x: ax + (ch - y) * s, y: ay + x * s};
    return {x: ax + x * s, y: ay + y * s};
  }

  // Touches through the DevTools protocol, as a phone's screen sends them.
  async cdp() {
    if (!this.session) this.session = await this.context.newCDPSession(this.page);
    return this.session;
  }
  async touch(type, points) {
    const s = await this.cdp();
    await s.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  }
  async tapAt(x, y) {
    const p = await this.toPage(x, y);
    await this.touch('touchStart', [{x: p.x, y: p.y, id: 1}]);
    await this.advance(50);
    await this.touch('touchEnd', []);
    await this.advance(50);
  }
  async tapObject(name) {
    const o = await this.object(name);
    await this.tapAt(o.x, o.y);
  }
  // A finger dragged from (x0, y0) to (x1, y1) in steps of 16 ms, held still
  // for a moment before it lifts (so the strip does not coast on).
  async swipe(x0, y0, x1, y1, steps = 20) {
    const a = await this.toPage(x0, y0), b = await this.toPage(x1, y1);
    await this.touch('touchStart', [{x: a.x, y: a.y, id: 1}]);
    for (let i = 1; i <= steps; ++i) {
      await this.cmd('advance 16');
      await this.touch('touchMove', [{x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps, id: 1}]);
    }
    await this.cmd('advance 200');
    await this.touch('touchEnd', []);
  }

  // The colour of one canvas pixel at content point (x, y).
  async pixelAt(x, y) {
    const p = await this.toPage(x, y);
    return this.pixelAtPage(p.x, p.y);
  }

  // The same at a point of the page, in CSS pixels.
  async pixelAtPage(x, y) {
    const p = {x, y};
    return this.page.evaluate(([px, py]) => {
      const c = document.getElementById('canvas');
      const k = c.width / c.clientWidth;
      const probe = document.createElement('canvas');
      probe.width = probe.height = 1;
      const ctx = probe.getContext('2d');
      ctx.drawImage(c, Math.floor(px * k), Math.floor(py * k), 1, 1, 0, 0, 1, 1);
      return Array.from(ctx.getImageData(0, 0, 1, 1).data);
    }, [p.x, p.y]);
  }

  // Whether the canvas shows something other than black at (x, y) within a
  // few seconds (pictures arrive over the network).
  async drawnAt(x, y) {
    const p = await this.toPage(x, y);
    return this.drawnAtPage(p.x, p.y);
  }

  async drawnAtPage(x, y) {
    for (let i = 0; i < 100; ++i) {
      const px = await this.pixelAtPage(x, y);
      if (px[0] + px[1] + px[2] > 0) return true;
      await this.page.waitForTimeout(50);
    }
    return false;
  }

  async stop() {
    await this.context.close();
    await new Promise((r) => this.server.close(r));
    fs.rmSync(this.userDataDir, {recursive: true, force: true});
  }
}

// The same commands in the native build's automation mode, for results the
// browser must reproduce exactly (the rules are tested there).
function native(lines, args = []) {
  const bin = process.env.CASINO_BIN || path.join(ROOT, 'build/debug/casino');
  const res = process.env.CASINO_RES || path.join(ROOT, 'build/debug/res');
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'casino-native-'));
  try {
    const out = execFileSync(bin, ['--automation', '--data-dir', data, '--res-dir', res,
                                   '--clock', '1700000000', ...args],
                             {input: lines.join('\n') + '\nquit\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'ignore']});
    return out.trim().split('\n').map((l) => JSON.parse(l));
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
}

module.exports = {Casino, native, SITE};
