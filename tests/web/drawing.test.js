// The page's faster ways of drawing a moving screen (pictures from copies at
// their drawn size, the still back kept on a canvas of its own) must look as
// the plain way does: every picture from its original, every frame from the
// bottom up (?plain).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {Casino} = require('./harness.js');

// Blackjack's cards on their way to the table, on virtual time: the same
// moment in either way of drawing. Answers the canvas as a PNG and how it
// was drawn.
async function midDeal(query) {
  const c = await Casino.start();
  try {
    await c.open(query);
    await c.advance(1700);
    for (let i = 0; i < 12; ++i) {
      const t = (await c.objects()).find((o) => o.name === 'tile3');
      if (t && t.x > 0 && t.x < 480) break;
      await c.swipe(560, 700, 260, 700);
      await c.advance(600);
    }
    await c.tapObject('tile3');
    await c.advance(2000);
    await c.page.waitForTimeout(800);  // pictures arrive
    await c.cmd('tapname chip25');
    await c.cmd('tapname deal');
    for (let i = 0; i < 12; ++i) {
      await c.cmd('advance 16');
      await c.frame();
    }
    await c.page.waitForTimeout(500);  // the copies are made
    for (let i = 0; i < 4; ++i) {
      await c.cmd('advance 16');
      await c.frame();
    }
    const view = await c.cmd('view');
    const png = await c.page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    return {c, view, png};
  } catch (e) {
    await c.stop();
    throw e;
  }
}

test('a moving screen drawn the faster ways looks as drawn plainly', {timeout: 120000}, async () => {
  const plain = await midDeal('plain');
  await plain.c.stop();
  assert.equal(plain.view.backdropItems, 0);
  assert.equal(plain.view.pictureCopies, 0);
  const fast = await midDeal('');
  try {
    assert.ok(fast.view.backdropItems > 0, 'the still back is kept');
    assert.ok(fast.view.pictureCopies > 10, `${fast.view.pictureCopies} pictures drawn from copies`);
    // Copies sit on whole device pixels: edges may move by half of one.
    const diff = await fast.c.page.evaluate(async (reference) => {
      const img = new Image();
      img.src = reference;
      await img.decode();
      const canvas = document.getElementById('canvas');
      const ref = document.createElement('canvas');
      ref.width = canvas.width;
      ref.height = canvas.height;
      ref.getContext('2d').drawImage(img, 0, 0);
      const a = ref.getContext('2d').getImageData(0, 0, ref.width, ref.height).data;
      const b = canvas.getContext('2d').getImageData(0, 0, ref.width, ref.height).data;
      let off = 0, far = 0;
      for (let i = 0; i < a.length; i += 4) {
        const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
        if (d > 24) ++off;
        if (d > 128) ++far;
      }
      return {off: off / (a.length / 4), far: far / (a.length / 4), size: [ref.width, ref.height]};
    }, plain.png);
    console.log(`pixels off by more than 24: ${(100 * diff.off).toFixed(3)}%, by more than 128: ${(100 * diff.far).toFixed(3)}% of ${diff.size}`);
    assert.ok(diff.off < 0.002, `${(100 * diff.off).toFixed(2)}% of the pixels differ`);
    assert.ok(diff.far < 0.0005, `${(100 * diff.far).toFixed(2)}% of the pixels differ far`);
  } finally {
    await fast.c.stop();
  }
});
