// Screenshots of the web build at a phone's size, to look at by eye:
// node tests/web/screenshots.js [OUTDIR]
'use strict';
const fs = require('fs');
const path = require('path');
const {Casino} = require('./harness.js');

// Every game's tile, its name and the button that opens its help (or pay
// table); each is taken as it opens and with that page shown.
const GAMES = [
  ['tile1', 'bingo', 'help'], ['tile2', 'baccarat', 'helpBtn'], ['tile3', 'blackjack', 'help'],
  ['tile4', 'roulette', 'help'], ['tile5', 'slot', 'info'], ['tile6', 'videopoker', 'paytable'],
  ['tile7', 'deuceswild', 'paytable'], ['tile8', 'craps', 'info'], ['tile9', 'keno', 'help'],
];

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
    // Buttons are groups: the tree names their parts' listener.
    const tapButton = async (name) => {
      const all = (await c.objects()).filter((o) => o.name === name || o.listener === name);
      if (!all.length) throw new Error(`no button ${name} on screen`);
      const o = all[all.length - 1];
      await c.tapAt(o.x, o.y);
    };
    const shot = async (name) => {
      await c.page.waitForTimeout(800);  // pictures arrive
      await c.frame();
      await c.page.screenshot({path: path.join(out, name + '.png')});
    };
    for (const [tile, name, help] of GAMES) {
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
      // Arriving may bring the house's advert (Bingo counts two turns).
      const hasAdvert = async () => (await c.objects()).some((o) => o.listener === 'houseAd.close');
      for (let i = 0; i < 5 && !(await hasAdvert()); ++i) {
        await c.page.waitForTimeout(200);
        await c.advance(200);
      }
      if (await hasAdvert()) {
        await c.page.waitForTimeout(500);
        await c.frame();
        await c.page.screenshot({path: path.join(out, name + '-advert.png')});
        await tapButton('houseAd.close');
        await c.advance(600);
      }
      await shot(name);
      console.log(name, await c.scene());
      await tapButton(help);
      await c.advance(900);
      await shot(name + '-help');
    }
  } finally {
    await c.stop();
  }
  console.log('screenshots in ' + out);
})();
