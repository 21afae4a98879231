// The poker coach in headless Chromium with the CPU slowed four times, as on
// a slow phone: for each hand, the time from the deal tap until the coach's
// line is on the table, and the longest frame meanwhile (the page's frames
// must not wait for it). Build the site first (scripts/web-build.sh), then:
// node bench/web_coach.js [HANDS]   (THROTTLE=1 measures unslowed)
'use strict';
const {Casino} = require('../tests/web/harness.js');
const {closeAd, openGame, timeTap, summary} = require('./web_coach_common.js');

(async () => {
  const hands = Number(process.argv[2] || 12);
  const rate = Number(process.env.THROTTLE || 4);
  const c = await Casino.start();
  try {
    await c.open();
    await openGame(c, 'tile6', 'VideoPoker.gamedeal');
    await c.cmd('set coach true');
    const cdp = await c.cdp();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    const runs = [];
    for (let i = 0; i < hands; ++i) {
      await closeAd(c);
      await c.cmd('tapname betbtn');
      await c.cmd('clock real');
      runs.push(await timeTap(c.page, 'dealbtn', (t) => t.startsWith('HOLD ')));
      await c.cmd('clock virtual');
      if (!(await c.cmd('tapname drawbtn', {allowError: true})).ok) {
        throw new Error('no draw: ' + (await c.objects()).filter((o) => o.answers).map((o) => o.name + '/' + (o.listener || '')).join(' ') + ' ' + (await c.text('msg')) + ' ' + JSON.stringify(await c.cmd('alert')));
      }
      await c.advance(3000);
      if ((await c.objects()).some((o) => o.listener === 'no')) await c.cmd('tapname no');
      await c.advance(5000);
      await closeAd(c);  // every third hand asks for an interstitial
    }
    console.log(JSON.stringify({throttle: rate, hands, ...summary(runs)}, null, 1));
  } finally {
    await c.stop();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
