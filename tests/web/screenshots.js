// Screenshots of the web build at a phone's size, to look at by eye:
// node tests/web/screenshots.js [OUTDIR]
'use strict';
const fs = require('fs');
const path = require('path');
const {Casino} = require('./harness.js');

const GAMES = [['tile3', 'blackjack'], ['tile4', 'roulette'], ['tile2', 'baccarat'], ['tile9', 'keno']];

(async () => {
  const out = path.resolve(process.argv[2] || 'build/web/screenshots');
  fs.mkdirSync(out, {recursive: true});
  const c = await Casino.start();
  try {
    await c.open();
    await c.advance(1700);
    await c.drawnAt(320, 300);
    await c.page.waitForTimeout(500);
    await c.page.screenshot({path: path.join(out, 'home.png')});
    for (const [tile, name] of GAMES) {
      await c.reload();
      await c.advance(1700);
      for (let i = 0; i < 14; ++i) {
        const t = (await c.objects()).find((o) => o.name === tile);
        if (t && t.x < 480) break;
        await c.swipe(560, 700, 260, 700);
        await c.advance(600);
      }
      await c.tapObject(tile);
      await c.advance(2000);
      await c.page.waitForTimeout(800);  // pictures arrive
      await c.frame();
      await c.page.screenshot({path: path.join(out, name + '.png')});
      console.log(name, await c.scene());
    }
  } finally {
    await c.stop();
  }
  console.log('screenshots in ' + out);
})();
