// The poker coach in headless Chromium with the CPU slowed four times, as on
// a slow phone: for each hand, the time from the deal tap until the coach's
// line is on the table, and the longest frame meanwhile (the page's frames
// must not wait for it). Build the site first (scripts/web-build.sh), then:
// node bench/web_coach.js [HANDS]   (THROTTLE=1 measures unslowed)
'use strict';
const {Casino} = require('../tests/web/harness.js');

async function closeAd(c) {
  for (const name of ['houseAd.close', 'dailyAppBanner.close']) {
    if ((await c.objects()).some((o) => o.name === name || o.listener === name)) {
      await c.cmd('tapname ' + name);
      await c.advance(800);
    }
  }
}

async function openVideoPoker(c) {
  await c.advance(2500);
  for (let i = 0; i < 12; ++i) {
    const t = (await c.objects()).find((o) => o.name === 'tile6');
    if (t && t.x > 0 && t.x < 480) break;
    await c.swipe(560, 700, 260, 700);
    await c.advance(600);
  }
  await c.tapObject('tile6');
  await c.advance(2000);
  await closeAd(c);
  if ((await c.scene()) !== 'VideoPoker.gamedeal') throw new Error('not at the table: ' + (await c.scene()));
}

// The deal on the real clock: from the tap to the first frame the coach's
// line is shown, with the longest gap between animation frames.
function timeOneDeal(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const cmd = (l) => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], [l]));
    const t0 = performance.now();
    const dealt = cmd('tapname dealbtn');
    if (!dealt.ok) return reject(new Error('no deal button: ' + JSON.stringify(dealt) + ' ' + JSON.stringify(cmd('scene')) + JSON.stringify(cmd('text msg'))));
    let last = t0, worst = 0;
    const tick = (t) => {
      worst = Math.max(worst, t - last);
      last = t;
      const line = cmd('text coach');
      if (line.ok && line.text.startsWith('HOLD ')) return resolve({ms: performance.now() - t0, worstFrameMs: worst});
      if (t - t0 > 10000) return reject(new Error('no coach after 10 s'));
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }));
}

(async () => {
  const hands = Number(process.argv[2] || 12);
  const rate = Number(process.env.THROTTLE || 4);
  const c = await Casino.start();
  try {
    await c.open();
    await openVideoPoker(c);
    await c.cmd('set coach true');
    const cdp = await c.cdp();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    const runs = [];
    for (let i = 0; i < hands; ++i) {
      await closeAd(c);
      await c.cmd('tapname betbtn');
      await c.cmd('clock real');
      runs.push(await timeOneDeal(c.page));
      await c.cmd('clock virtual');
      if (!(await c.cmd('tapname drawbtn', {allowError: true})).ok) {
        throw new Error('no draw: ' + (await c.objects()).filter((o) => o.answers).map((o) => o.name + '/' + (o.listener || '')).join(' ') + ' ' + (await c.text('msg')) + ' ' + JSON.stringify(await c.cmd('alert')));
      }
      await c.advance(3000);
      if ((await c.objects()).some((o) => o.listener === 'no')) await c.cmd('tapname no');
      await c.advance(5000);
      await closeAd(c);  // every third hand asks for an interstitial
    }
    const ms = runs.map((r) => r.ms).sort((a, b) => a - b);
    const frames = runs.map((r) => r.worstFrameMs).sort((a, b) => a - b);
    console.log(JSON.stringify({
      throttle: rate, hands,
      coachMs: {median: Math.round(ms[Math.floor(ms.length / 2)]), worst: Math.round(ms[ms.length - 1])},
      worstFrameMs: {median: Math.round(frames[Math.floor(frames.length / 2)]), worst: Math.round(frames[frames.length - 1])},
      each: runs.map((r) => Math.round(r.ms)),
    }, null, 1));
  } finally {
    await c.stop();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
