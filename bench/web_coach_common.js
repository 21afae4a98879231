// What the coach measures in headless Chromium share: reaching a game's
// table, clearing the adverts, and timing one tap on the page's real clock
// until the coach's line is shown, with the longest gap between animation
// frames meanwhile (the page must keep drawing while the coach works).
'use strict';

async function closeAd(c) {
  for (const name of ['houseAd.close', 'dailyAppBanner.close']) {
    if ((await c.objects()).some((o) => o.name === name || o.listener === name)) {
      await c.cmd('tapname ' + name);
      await c.advance(800);
    }
  }
}

// From the home screen to a game's table, swiping the tiles until its own
// is in reach.
async function openGame(c, tile, scene) {
  await c.advance(2500);
  for (let i = 0; i < 12; ++i) {
    const t = (await c.objects()).find((o) => o.name === tile);
    if (t && t.x > 0 && t.x < 480) break;
    await c.swipe(560, 700, 260, 700);
    await c.advance(600);
  }
  await c.tapObject(tile);
  await c.advance(2000);
  await closeAd(c);
  if ((await c.scene()) !== scene) throw new Error('not at the table: ' + (await c.scene()));
}

// On the real clock: taps the named object and waits for the first frame
// whose coach line passes `ready` (with no `ready`, for `forMs`), with the
// longest gap between frames meanwhile and the longest from `settledMs` on
// (once what the tap set moving has come to rest).
function timeTap(page, name, ready, {settledMs = 0, forMs = 0} = {}) {
  return page.evaluate(([tapped, test, settled, span]) => new Promise((resolve, reject) => {
    const isReady = test ? new Function('text', 'return (' + test + ')(text);') : () => false;
    const cmd = (l) => JSON.parse(Module.ccall('casino_automation', 'string', ['string'], [l]));
    const t0 = performance.now();
    const tap = cmd('tapname ' + tapped);
    if (!tap.ok) return reject(new Error('cannot tap ' + tapped + ': ' + JSON.stringify(tap) + ' in ' + JSON.stringify(cmd('scene'))));
    let last = t0, worst = 0, worstSettled = null;
    const tick = (t) => {
      worst = Math.max(worst, t - last);
      if (last - t0 >= settled) worstSettled = Math.max(worstSettled || 0, t - last);
      last = t;
      const line = cmd('text coach');
      const done = span ? t - t0 >= span : line.ok && isReady(line.text);
      if (done) return resolve({ms: performance.now() - t0, worstFrameMs: worst, worstSettledFrameMs: worstSettled, text: line.text});
      if (t - t0 > 120000) return reject(new Error('no coach 120 s after ' + tapped));
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }), [name, ready ? ready.toString() : '', settledMs, forMs]);
}

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// Median and worst of the runs' times and frame gaps, in whole ms.
// Values that are null (nothing to measure) are left out.
function spread(xs) {
  xs = xs.filter((x) => x !== null && x !== undefined);
  if (!xs.length) return null;
  return {median: Math.round(median(xs)), worst: Math.round(Math.max(...xs))};
}
function summary(runs) {
  return {
    coachMs: spread(runs.map((r) => r.ms)),
    worstFrameMs: spread(runs.map((r) => r.worstFrameMs)),
    each: runs.map((r) => Math.round(r.ms)),
  };
}

module.exports = {closeAd, openGame, timeTap, spread, summary};
