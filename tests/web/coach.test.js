// Blackjack's coach in the page on its own clock: without threads, the
// analysis runs in the time the page's frames leave, and must end in the very
// line the native build gives for the same hand.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {Casino, native} = require('./harness.js');

// Eights against a 10 (a split round to work out), then the hole card: the
// shuffle's picks, each an entry of the cards not yet placed.
const EIGHTS = 'draws 8 22 32 43';
const SWIPE = [560, 700, 260, 700];

// The page's swipe (harness.js) as automation lines for the native build.
function nativeSwipe([x0, y0, x1, y1], steps = 20) {
  const out = [`touch began ${x0} ${y0}`];
  for (let i = 1; i <= steps; ++i) {
    out.push('advance 16', `touch moved ${x0 + (x1 - x0) * i / steps} ${y0 + (y1 - y0) * i / steps}`);
  }
  out.push('advance 200', `touch ended ${x1} ${y1}`, 'advance 600');
  return out;
}

test('the Blackjack coach works out a pair on the page\'s own clock as the native build does', {timeout: 120000}, async (t) => {
  const c = await Casino.start();
  t.after(() => c.stop());
  await c.open();
  await c.advance(2500);
  const lines = ['advance 2500'];
  for (let i = 0; i < 12 && (await c.object('tile3')).x > 480; ++i) {
    await c.swipe(...SWIPE);
    await c.advance(600);
    lines.push(...nativeSwipe(SWIPE));
  }
  const tile = await c.object('tile3');
  await c.tapAt(tile.x, tile.y);
  await c.advance(2000);
  const atTable = ['tapname houseAd.close', 'advance 800', 'set coach true', 'tapname chip25', EIGHTS];
  lines.push(`touch began ${tile.x} ${tile.y}`, 'advance 50', `touch ended ${tile.x} ${tile.y}`, 'advance 50',
             'advance 2000', ...atTable);
  for (const line of atTable) {
    if (line.startsWith('advance')) await c.advance(Number(line.split(' ')[1]));
    else await c.cmd(line, {allowError: line.includes('houseAd')});
  }
  assert.equal(await c.scene(), 'Blackjack.blackjack');
  await c.cmd('clock real');
  await c.cmd('tapname deal');
  await c.page.waitForFunction(() => {
    const line = JSON.parse(Module.ccall('casino_automation', 'string', ['string'], ['text coach']));
    return line.ok && line.text !== '';
  }, null, {timeout: 60000, polling: 'raf'});
  await c.cmd('clock virtual');
  const line = await c.text('coach');
  assert.match(line, /^SPLIT [+-]\d\.\d{3} · /);

  const answers = native([...lines, 'tapname deal', 'advance 1500', 'text coach']);
  assert.equal(line, answers[answers.length - 2].text);
  assert.deepEqual(c.errors, []);
});
