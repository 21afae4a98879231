// Blackjack's coach in headless Chromium with the CPU slowed four times, as
// on a slow phone: chosen hands are dealt (the shuffle's draws queued through
// the automation), and for each the time from the deal tap, or from the split
// tap, until the coach's line is on the table, with the longest gap between
// frames meanwhile: in all, and once the cards have come to rest
// ("atRest"), and in one run of the same tap with the coach off
// ("withoutCoach", the page's own frames). The deal's cards take 900 ms to
// come down; "afterDeal" is the time from then. Build the site first
// (scripts/web-build.sh), then:
// node bench/web_coach_blackjack.js [RUNS] [HAND ...]   (THROTTLE=1 unslowed;
// a hand by its name below, e.g. '2-2 v 6, split')
'use strict';
const {Casino} = require('../tests/web/harness.js');
const {closeAd, openGame, timeTap, spread, summary} = require('./web_coach_common.js');

const kDealMs = 900;
// When the deal's last slide (the hole card's) and the split's move end.
const kDealRestsMs = 1200, kSplitRestsMs = 300;
const SUITS = 'SHCD';
const RANKS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
// "S8" -> the table's card number (spades, hearts, clubs, diamonds; ace to king).
function cardNumber(card) {
  return SUITS.indexOf(card[0]) * 13 + RANKS.indexOf(card.slice(1)) + 1;
}

// The shuffle takes each card as an entry (1 to the count left) of the cards
// not yet placed, in table order: these draws lay `cards` on top.
function drawsFor(cards) {
  const left = Array.from({length: 52}, (_, i) => i + 1);
  return cards.map((card) => {
    const at = left.indexOf(cardNumber(card));
    left.splice(at, 1);
    return at + 1;
  });
}

// The deal's order: player, up card, player, hole card; then the cards the
// round goes on with (a split's hand 1 takes the fifth).
const CASES = [
  {name: '10-6 v 10', cards: ['S10', 'H10', 'C6', 'D7']},
  {name: 'A-7 v 9', cards: ['SA', 'H9', 'C7', 'D8']},
  {name: '5-6 v 6', cards: ['S5', 'H6', 'C6', 'D9']},
  {name: '2-2 v 6', cards: ['S2', 'H6', 'C2', 'D9']},
  {name: '8-8 v 10', cards: ['S8', 'H10', 'C8', 'D7']},
  {name: 'A-A v 6', cards: ['SA', 'H6', 'CA', 'D9']},
  {name: '2-2 v 6, split', cards: ['S2', 'H6', 'C2', 'D9', 'S9'], split: true},
  {name: '8-8 v 10, split', cards: ['S8', 'H10', 'C8', 'D7', 'S3'], split: true},
  {name: 'A-A v 6, split', cards: ['SA', 'H6', 'CA', 'D9', 'S6'], split: true},
  // Split hand 1 after a hit: the slowest decision still worked out live.
  {name: 'A-A v 2, split, hit', cards: ['SA', 'H2', 'CA', 'D9', 'S3', 'S2', 'C2'], split: true, hit: true},
  {name: '2-2 v 6, split, hit', cards: ['S2', 'H6', 'C2', 'D9', 'S3', 'H2', 'C3'], split: true, hit: true},
  // The same for a quick player on the page's clock, who looks at each
  // decision for 1 s: before the coach has worked the split hands through.
  {name: 'A-A v 2, split, quick hit', cards: ['SA', 'H2', 'CA', 'D9', 'S3', 'S2', 'C2'], split: true, hit: true, lookMs: 1000},
  {name: '2-2 v 6, split, quick hit', cards: ['S2', 'H6', 'C2', 'D9', 'S3', 'H2', 'C3'], split: true, hit: true, lookMs: 1000},
];

const isAdvice = (t) => /^(HIT|STAND|DOUBLE|SPLIT) /.test(t);

async function shown(c, name) {
  return (await c.objects()).some((o) => o.answers && (o.name === name || o.listener === name));
}

// Stands on every hand on virtual time until the next round takes chips.
async function finishRound(c) {
  for (let i = 0; i < 40 && !(await shown(c, 'chip25')); ++i) {
    for (const name of ['stand', 'splitStand']) {
      if (await shown(c, name)) await c.cmd('tapname ' + name, {allowError: true});
    }
    await c.advance(500);
  }
  await closeAd(c);  // every third round may ask for an interstitial
  if (!(await shown(c, 'chip25'))) {
    const names = (await c.objects()).filter((o) => o.answers).map((o) => o.name + '/' + (o.listener || ''));
    throw new Error('the round did not end: ' + (await c.scene()) + ' ' + names.join(' '));
  }
}

// One timed tap; with coach false, the page's frames for 1.5 s with the coach off.
async function playCase(c, hand, coach = true) {
  await closeAd(c);
  await c.cmd('tapname chip25');
  await c.cmd('draws ' + drawsFor(hand.cards).join(' '));
  const timing = {settledMs: hand.split ? kSplitRestsMs : kDealRestsMs, forMs: coach ? 0 : 1500};
  let run;
  if (!hand.split) {
    await c.cmd('set coach ' + coach);
    await c.cmd('clock real');
    run = await timeTap(c.page, 'deal', coach && isAdvice, timing);
    run.afterDealMs = run.ms - kDealMs;
  } else if (hand.lookMs) {
    // A quick player on the page's clock: the opening looked at for lookMs
    // once the cards are down, then the split, then the hit lookMs later.
    await c.cmd('set coach ' + coach);
    await c.cmd('clock real');
    await c.cmd('tapname deal');
    await c.page.waitForTimeout(kDealRestsMs + hand.lookMs);
    await c.cmd('tapname split');
    await c.page.waitForTimeout(kSplitRestsMs + hand.lookMs);
    run = await timeTap(c.page, 'splitHit', coach && isAdvice, timing);
  } else {
    // The deal's own advice is not waited for: the split's is measured.
    await c.cmd('set coach false');
    await c.cmd('tapname deal');
    await c.advance(1500);
    await c.cmd('set coach ' + coach);
    if (hand.hit) {
      // On virtual time the coach's work is done by the next frame: a player
      // who looked at the split hand for a while.
      await c.cmd('tapname split');
      await c.advance(1500);
    }
    await c.cmd('clock real');
    run = await timeTap(c.page, hand.hit ? 'splitHit' : 'split', coach && isAdvice, timing);
  }
  await c.cmd('clock virtual');
  await c.cmd('set coach true');
  await finishRound(c);
  return run;
}

(async () => {
  const runs = Number(process.argv[2] || 5);
  const only = process.argv.slice(3);
  const rate = Number(process.env.THROTTLE || 4);
  const c = await Casino.start();
  try {
    await c.open();
    await openGame(c, 'tile3', 'Blackjack.blackjack');
    await c.cmd('set coach true');
    const cdp = await c.cdp();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    const report = {throttle: rate, runs, hands: []};
    for (const hand of CASES.filter((h) => !only.length || only.includes(h.name))) {
      const timed = [];
      for (let i = 0; i < runs; ++i) timed.push(await playCase(c, hand));
      const s = summary(timed);
      if (!hand.split) s.afterDealMs = spread(timed.map((r) => r.afterDealMs));
      s.worstFrameAtRestMs = spread(timed.map((r) => r.worstSettledFrameMs));
      const without = await playCase(c, hand, false);
      s.withoutCoach = {worstFrameMs: Math.round(without.worstFrameMs), atRestMs: without.worstSettledFrameMs === null ? null : Math.round(without.worstSettledFrameMs)};
      report.hands.push({hand: hand.name, from: hand.hit ? 'hit tap' : hand.split ? 'split tap' : 'deal tap', coach: timed[0].text, ...s});
    }
    // One line a hand.
    const lines = report.hands.map((h) => '  ' + JSON.stringify(h));
    console.log(`{"throttle": ${rate}, "runs": ${runs}, "hands": [\n${lines.join(',\n')}\n]}`);
  } finally {
    await c.stop();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
