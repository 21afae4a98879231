// The browser side of the web backend: the canvas, pictures, texts, sound,
// storage, fetch and links, called from C++ (js_api.h).

var LibraryCasino = {
  $CASINO__postset: 'CASINO.init();',
  $CASINO: {
    canvas: null,
    ctx: null,
    images: [null],  // handle n is images[n]
    imageByPath: {},
    imageGeneration: 0,
    tinted: {},
    fonts: {},
    audio: null,
    sounds: [null],
    soundByPath: {},
    channels: [],
    unlocked: false,
    fetches: {},
    init: function() {
      CASINO.canvas = Module['canvas'] || document.getElementById('canvas');
      if (CASINO.canvas) CASINO.ctx = CASINO.canvas.getContext('2d', {alpha: false});
      // ?plain draws every picture from its original and every frame from
      // the bottom up: the reference the tests hold the faster ways to.
      CASINO.plain = /[?&]plain(&|=|$)/.test(window.location.search);
      // For the tests: whether Web Audio runs (it does after the first touch).
      Module['casinoAudioState'] = function() { return CASINO.audio ? CASINO.audio.state : 'none'; };
      Module['casinoPictureBytes'] = function() { return CASINO.imageBytes; };
      // The sounds that are sounding now (their files).
      Module['casinoSounding'] = function() {
        return CASINO.channels.filter(function(ch) { return ch.source; }).map(function(ch) {
          return CASINO.sounds[ch.sound].url;
        });
      };
      for (var i = 0; i < 16; ++i) CASINO.channels.push({source: null, gain: null, volume: 1, sound: 0, loops: 0, wanted: false});
      // The app starts once it knows whether this tab plays the store.
      // Another tab's save reaches this one's copy of the storage a moment
      // later; what it saved is read again.
      window.addEventListener('storage', function(e) {
        if ((e.key === null || e.key === CASINO.storeLock) && Module['_casino_store_changed']) Module['_casino_store_changed']();
      });
      // A reload may ask before the page it replaces has let go: a refusal
      // is asked once more, a moment later.
      addRunDependency('store');
      var settle = function(owned) {
        CASINO.storeOwned = owned;
        removeRunDependency('store');
      };
      CASINO.lockStore(false, function(owned) {
        if (owned) settle(true);
        else setTimeout(function() { CASINO.lockStore(false, settle); }, 250);
      });
    },
    // Only one tab plays the store: it holds this lock for as long as it
    // plays, and a tab told to play instead takes it away. Without Web Locks
    // (an insecure address, an old browser) every tab plays, and the store's
    // own re-reading keeps their saves apart.
    storeLock: 'casino-collection/store',  // the lock has the store's own name
    storeOwned: true,
    lockStore: function(steal, answer) {
      var answered = false;
      var once = function(owned) {
        if (answered) return;
        answered = true;
        answer(owned);
      };
      if (!(navigator.locks && navigator.locks.request)) {
        once(true);
        return;
      }
      navigator.locks.request(CASINO.storeLock, steal ? {steal: true} : {ifAvailable: true}, function(lock) {
        once(!!lock);
        if (!lock) return;
        return new Promise(function() {});  // held until the page goes or the lock is taken
      }).catch(function(e) {
        if (!answered) {
          console.warn('store: cannot ask the other tabs (' + e + ')');
          once(true);
          return;
        }
        // Another tab was told to play here.
        CASINO.storeOwned = false;
        if (Module['_casino_store_lost']) Module['_casino_store_lost']();
      });
    },
    str: function(ptr) { return ptr ? UTF8ToString(ptr) : ''; },
    // Resource files live on the server beside the page; the store's own
    // files (downloaded pictures) live in the in-memory file system.
    urlFor: function(path) {
      if (path.indexOf('/res/') === 0) return 'res/' + path.substring(5).split('/').map(encodeURIComponent).join('/');
      return null;
    },
    cssColor: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    fontFamily: function(name) {
      if (name === 'berlin-sans-fb-demi' || name === 'Berlin Sans FB Demi') return 'CasinoDisplay, CasinoBold, sans-serif';
      if (name === 'system-bold') return 'CasinoBold, sans-serif';
      return 'CasinoText, sans-serif';
    },
    fontFor: function(name, px) {
      var key = name + '\x1f' + px;
      var f = CASINO.fonts[key];
      if (!f) {
        var weight = name === 'system-bold' || name.indexOf('erlin') >= 0 ? 'bold ' : '';
        f = CASINO.fonts[key] = weight + px + 'px ' + CASINO.fontFamily(name);
      }
      return f;
    },
    // A tinted picture is made once into a bitmap: a canvas drawn from is
    // copied by the browser each time.
    tint: function(img, r, g, b) {
      var key = img.handle + ':' + r + ',' + g + ',' + b;
      var c = CASINO.tinted[key];
      if (c) return c;
      var off = new OffscreenCanvas(img.el.width, img.el.height);
      var x = off.getContext('2d');
      x.drawImage(img.el, 0, 0);
      x.globalCompositeOperation = 'multiply';
      x.fillStyle = CASINO.cssColor(r, g, b, 1);
      x.fillRect(0, 0, off.width, off.height);
      x.globalCompositeOperation = 'destination-in';
      x.drawImage(img.el, 0, 0);
      c = CASINO.tinted[key] = off.transferToImageBitmap();
      CASINO.imageBytes += c.width * c.height * 4;
      return c;
    },
    // Web Audio may start only after a gesture; the page calls this on the
    // first touch or key. A browser that lets the page play at once (a site
    // the player uses often) runs the context from the start.
    unlock: function() {
      var made = !CASINO.audio;
      var ctx = CASINO.audioContext();
      if (ctx && ctx.state !== 'running') ctx.resume();
      if (made && ctx) CASINO.wake();
    },
    audioContext: function() {
      if (!CASINO.audio) {
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return null;
        var ctx = CASINO.audio = new Ctx();
        var running = function() {
          if (ctx.state !== 'running' || CASINO.unlocked) return;
          CASINO.unlocked = true;
          // Loops asked for while sound was locked (the home music) begin now.
          CASINO.channels.forEach(function(ch, i) {
            if (ch.wanted && !ch.source && ch.loops !== 0) CASINO.start(i);
          });
        };
        ctx.onstatechange = running;
        running();
      }
      return CASINO.audio;
    },
    // Making the audio context takes a while in some browsers; it waits for
    // the first picture to be up (or for a touch, which needs it at once).
    later: function() {
      if (CASINO.audio || CASINO.audioTimer) return;
      CASINO.audioTimer = setTimeout(function() { CASINO.audioContext(); CASINO.wake(); }, 300);
    },
    // Sounds fetched before the context existed are decoded now.
    wake: function() {
      CASINO.sounds.forEach(function(sound) { if (sound && !sound.promise) CASINO.decode(sound); });
      CASINO.channels.forEach(function(ch, i) { if (ch.wanted && !ch.source) CASINO.start(i); });
    },
    decode: function(sound) {
      if (sound.promise) return sound.promise;
      if (!sound.bytes) {
        sound.bytes = fetch(sound.url).then(function(r) {
          if (!r.ok) throw 'HTTP ' + r.status;
          return r.arrayBuffer();
        });
      }
      var ctx = CASINO.audio;
      if (!ctx) {
        CASINO.later();
        return sound.bytes;
      }
      sound.promise = sound.bytes.then(function(bytes) {
        return new Promise(function(ok, fail) { ctx.decodeAudioData(bytes, ok, fail); });
      }).then(function(buffer) {
        sound.buffer = buffer;
        return buffer;
      }, function(e) {
        console.warn('sound: cannot load ' + sound.url + ' (' + e + ')');
        sound.failed = true;
      });
      return sound.promise;
    },
    start: function(channel) {
      var ch = CASINO.channels[channel];
      var sound = CASINO.sounds[ch.sound];
      if (!sound || !CASINO.unlocked || sound.failed) return;
      if (!sound.buffer) {
        if (!CASINO.audio) return;  // wake() starts it
        CASINO.decode(sound).then(function() {
          if (ch.wanted && !ch.source && sound.buffer) CASINO.start(channel);
          else if (!sound.buffer) ch.wanted = false;
        });
        return;
      }
      var ctx = CASINO.audio;
      var src = ctx.createBufferSource();
      src.buffer = sound.buffer;
      src.loop = ch.loops !== 0;
      var gain = ctx.createGain();
      gain.gain.value = ch.volume;
      src.connect(gain);
      gain.connect(ctx.destination);
      var plays = ch.loops > 0 ? ch.loops + 1 : 1;
      src.onended = function() {
        if (ch.source !== src) return;
        ch.source = null;
        ch.gain = null;
        ch.wanted = false;
      };
      if (ch.loops > 0) {
        src.start(0, 0, sound.buffer.duration * plays);
      } else {
        src.start();
      }
      ch.source = src;
      ch.gain = gain;
    },
    // Pictures are decoded once into bitmaps the page owns, so that they
    // can be let go at once (an <img> keeps the browser's own decoded copy).
    // A picture whose original was let go (its copies stayed) comes back
    // quietly: the frames meanwhile drew a copy, so nothing needs redrawing
    // unless a draw found nothing to show.
    //
    // With a size (pw x ph device pixels), the file is decoded straight to
    // that size as the picture's copy, and no original is kept: a picture
    // first drawn upright is usually drawn so from then on, and this way its
    // copy comes with the decoding (see scaled), not from the original
    // scaled on the page's thread once that has come.
    loadImage: function(img, quiet, pw, ph) {
      var token = {};
      img.el = null;
      img.token = token;
      img.state = 0;
      img.missed = !quiet;
      var url = CASINO.urlFor(img.path);
      var fit = null, fits = null;
      if (pw) {
        fit = CASINO.fitEntry(img, pw + 'x' + ph, pw, ph, '');
        fit.asked = true;
        fits = img.fits;
      }
      var options = fit ? CASINO.resizeTo(pw, ph) : null;
      // The file stays at hand: a copy at another size is decoded from it.
      var keep = function(blob) {
        if (img.token === token) img.blob = blob;
      };
      var inPage = function() {
        var bytes;
        if (img.blob) {
          bytes = Promise.resolve(img.blob);
        } else if (url) {
          bytes = fetch(url).then(function(r) {
            if (!r.ok) throw new Error('HTTP ' + r.status);
            return r.blob();
          });
        } else {
          bytes = new Promise(function(ok) {
            var type = /\.jpe?g$/i.test(img.path) ? 'image/jpeg' : 'image/png';
            ok(new Blob([FS.readFile(img.path)], {type: type}));
          });
        }
        return bytes.then(function(blob) {
          keep(blob);
          return fit ? CASINO.scaled(blob, pw, ph) : createImageBitmap(blob);
        });
      };
      // Fetched and decoded in the worker where it can be: asking the page
      // to fetch costs its thread a few milliseconds a picture on a slow
      // phone. A fetch the worker cannot make (offline, where the page's
      // own cache answers) is made by the page.
      var worker = !img.blob && url && CASINO.decoder();
      var decoded = !worker ? inPage() : CASINO.inWorker({url: new URL(url, document.baseURI).href, options: options}, [], inPage)
          .then(function(answer) {
            if (!answer.bitmap) return answer;  // the page's own (inPage)
            keep(answer.blob);
            return answer.bitmap;
          });
      decoded.then(function(bitmap) {
        if (img.token !== token || (fit && (img.fits !== fits || fits[fit.key] !== fit))) {
          if (fit) fit.asked = false;
          if (fit && img.token === token) img.state = 2;  // its copy went meanwhile
          return bitmap.close();
        }
        if (fit) {
          fit.bitmap = bitmap;
          CASINO.imageBytes += pw * ph * 4;
          img.state = 3;  // copies only
        } else {
          img.el = bitmap;
          img.state = 1;
          img.direct = CASINO.frame;
          img.bytes = bitmap.width * bitmap.height * 4;
          CASINO.imageBytes += img.bytes;
        }
        if (img.missed) ++CASINO.imageGeneration;
      }).catch(function(e) {
        if (img.token !== token) return;
        if (fit) fit.asked = false;
        img.state = -1;
        ++CASINO.imageGeneration;
        console.warn('picture: cannot load ' + img.path + ' (' + (e && e.message || e) + ')');
      });
    },
    // A picture (its file or a bitmap) scaled to pw x ph device pixels. In a
    // worker of its own when there can be one: in the page the browser
    // decodes off the page's thread but scales on it, a frame's time for a
    // large picture on a slow phone.
    scaled: function(source, pw, ph) {
      var options = CASINO.resizeTo(pw, ph);
      var inPage = function() { return createImageBitmap(source, options); };
      if (!CASINO.decoder()) return inPage();
      // A bitmap goes to the worker as a copy of its own: the page keeps
      // drawing the original meanwhile.
      var sent = source instanceof Blob ? Promise.resolve(source) : createImageBitmap(source);
      return sent.then(function(picture) {
        var transfer = picture instanceof Blob ? [] : [picture];
        return CASINO.inWorker({picture: picture, options: options}, transfer, inPage);
      }).then(function(answer) {
        return answer.bitmap || answer;  // the worker's, or the page's own
      });
    },
    // One job for the worker: a picture (or the file at url) decoded, with
    // options. Answers {bitmap, blob}; inPage does it in the page instead
    // (the worker could not run, or could not fetch).
    inWorker: function(job, transfer, inPage) {
      var worker = CASINO.decoder();
      if (!worker) return inPage();
      return new Promise(function(ok, fail) {
        job.id = ++CASINO.decodeCount;
        CASINO.decodes[job.id] = {ok: ok, fail: fail, inPage: inPage};
        worker.postMessage(job, transfer);
      });
    },
    decodes: {},
    decodeCount: 0,
    decoder: function() {
      if (CASINO.decoderWorker !== undefined) return CASINO.decoderWorker;
      CASINO.decoderWorker = null;
      if (typeof Worker === 'undefined' || typeof URL.createObjectURL !== 'function') return null;
      var code = 'onmessage = function(e) {\n' +
          '  var d = e.data, blob = null, fetched = !d.url;\n' +
          '  var got = d.url ? fetch(d.url).then(function(r) {\n' +
          '    if (!r.ok) throw new Error(\'HTTP \' + r.status);\n' +
          '    return r.blob();\n' +
          '  }) : Promise.resolve(d.picture);\n' +
          '  got.then(function(p) {\n' +
          '    fetched = true;\n' +
          '    if (d.url) blob = p;\n' +
          '    return d.options ? createImageBitmap(p, d.options) : createImageBitmap(p);\n' +
          '  }).then(function(bitmap) {\n' +
          '    if (d.picture && d.picture.close) d.picture.close();\n' +
          '    postMessage({id: d.id, bitmap: bitmap, blob: blob}, [bitmap]);\n' +
          '  }, function(err) {\n' +
          '    if (d.picture && d.picture.close) d.picture.close();\n' +
          '    postMessage({id: d.id, error: String(err && err.message || err), unfetched: !fetched});\n' +
          '  });\n' +
          '};\n';
      try {
        var worker = new Worker(URL.createObjectURL(new Blob([code], {type: 'text/javascript'})));
      } catch (e) {
        return null;
      }
      worker.onmessage = function(e) {
        var job = CASINO.decodes[e.data.id];
        delete CASINO.decodes[e.data.id];
        if (!job) return;
        if (e.data.bitmap) job.ok({bitmap: e.data.bitmap, blob: e.data.blob});
        else if (e.data.unfetched) job.inPage().then(job.ok, job.fail);
        else job.fail(new Error(e.data.error));
      };
      // A worker that cannot run (a page that forbids them): the page
      // decodes, the ones on their way included.
      worker.onerror = function(e) {
        if (e && e.preventDefault) e.preventDefault();
        CASINO.decoderWorker = null;
        var jobs = CASINO.decodes;
        CASINO.decodes = {};
        Object.keys(jobs).forEach(function(id) { jobs[id].inPage().then(jobs[id].ok, jobs[id].fail); });
      };
      return (CASINO.decoderWorker = worker);
    },
    // Loads a picture that is not loaded, as it is about to be drawn: at
    // the size it is drawn at when upright (see loadImage), else whole.
    request: function(img, upright, pw, ph) {
      pw = Math.round(pw), ph = Math.round(ph);
      if (!CASINO.plain && upright && CASINO.copyable(pw, ph)) CASINO.loadImage(img, false, pw, ph);
      else CASINO.loadImage(img);
    },
    // Drawn unturned, unmirrored and untinted: what a sized copy can stand for.
    upright: function(a, b, c, d, tinted) {
      return !tinted && b === 0 && c === 0 && a > 0 && d > 0;
    },
    // Whether a copy of pw x ph device pixels is worth its memory.
    copyable: function(pw, ph) {
      return pw >= 1 && ph >= 1 && pw * ph <= 4194304;
    },
    // How a picture is decoded or scaled to pw x ph device pixels.
    resizeTo: function(pw, ph) {
      return {resizeWidth: pw, resizeHeight: ph, resizeQuality: 'low'};
    },
    // A picture's copy entry at about pw x ph device pixels, if it has one.
    fitOf: function(img, pw, ph) {
      return img.fits && img.fits[Math.round(pw) + 'x' + Math.round(ph)];
    },
    // A picture drawn upright at one size frame after frame gets a copy at
    // that size in device pixels: a canvas without a GPU scales every
    // picture it draws, and that filtering is most of a moving frame's time.
    // Returns the bitmap to draw as it is, or null while there is none.
    fitted: function(img, pw, ph) {
      if (CASINO.plain) return null;
      pw = Math.round(pw), ph = Math.round(ph);
      if (img.el && pw === img.el.width && ph === img.el.height) {
        img.direct = CASINO.frame;
        return img.el;
      }
      if (!CASINO.copyable(pw, ph)) return null;
      var key = pw + 'x' + ph;
      var fit = CASINO.fitEntry(img, key, pw, ph, '');
      if (fit.bitmap) return fit.bitmap;
      var fits = img.fits;
      // Just after the canvas changed size every picture wants a new copy
      // at once: drawn scaled meanwhile, each costs a frame's time.
      var resized = CASINO.frame - CASINO.resizedAt < 3;
      if ((fit.seen < 1 && !resized) || fit.asked) return null;
      // Made from the picture's file when it is at hand (decoded in the
      // worker, at the size); else from the original, or without it from a
      // larger copy (the canvas lost resolution); a larger size waits for
      // the original.
      var larger = img.blob || img.el ? null : CASINO.anyFit(img, '');
      if (!img.blob && !img.el && (!larger || larger.width < pw || larger.height < ph)) return null;
      fit.asked = true;
      var token = img.token;
      CASINO.scaled(img.blob || img.el || larger, pw, ph).then(function(bm) {
        if (img.token !== token || img.fits !== fits || fits[key] !== fit) {
          fit.asked = false;  // asked again if still wanted
          return bm.close();
        }
        fit.bitmap = bm;
        CASINO.imageBytes += pw * ph * 4;
        if (img.missed && !img.el && img.state === 3) ++CASINO.imageGeneration;  // drawn as nothing meanwhile
      }).catch(function() { fit.asked = false; });
      return null;
    },
    // The picture's upright copy at this size, kept as drawn now; or null.
    fitAt: function(img, pw, ph) {
      var fit = CASINO.fitOf(img, pw, ph);
      if (!fit || !fit.bitmap || fit.turn !== '') return null;
      fit.frame = CASINO.frame;
      return fit.bitmap;
    },
    // Whether a copy of the picture at this size is being made.
    copyComing: function(img, pw, ph) {
      var fit = CASINO.fitOf(img, pw, ph);
      return !!(fit && fit.asked && !fit.bitmap);
    },
    // A picture drawn a quarter turn round (a table composed sideways on a
    // portrait screen) at one size frame after frame gets a copy turned and
    // sized as drawn, made once on a canvas of its own: filtering it through
    // the turn at every frame is most of such a screen's time. b and c are
    // the turn's terms, w and h the picture's size in its own units.
    // Returns the bitmap to draw at the turned box's corner, or null.
    turnedFit: function(img, b, c, w, h) {
      if (CASINO.plain) return null;
      var pw = Math.round(Math.abs(c) * h), ph = Math.round(Math.abs(b) * w);
      if (!CASINO.copyable(pw, ph)) return null;
      var turn = CASINO.turnOf(b, c);
      var fit = CASINO.fitEntry(img, pw + 'x' + ph + turn, pw, ph, turn);
      if (fit.bitmap) return fit.bitmap;
      // A few a frame: a screen that turns many pictures at once spreads
      // their making over its first frames.
      if (!img.el || fit.seen < 1 || CASINO.turnedThisFrame >= 8) return null;
      ++CASINO.turnedThisFrame;
      var off = new OffscreenCanvas(pw, ph), x = off.getContext('2d');
      x.imageSmoothingEnabled = true;
      x.imageSmoothingQuality = 'low';
      x.setTransform(0, ph / w * (b > 0 ? 1 : -1), pw / h * (c > 0 ? 1 : -1), 0, c > 0 ? 0 : pw, b > 0 ? 0 : ph);
      x.drawImage(img.el, 0, 0, w, h);
      fit.bitmap = off.transferToImageBitmap();
      CASINO.imageBytes += pw * ph * 4;
      return fit.bitmap;
    },
    // Which way round a quarter turn with terms b and c goes ('' upright).
    turnOf: function(b, c) {
      return (b > 0 ? '+' : '-') + (c > 0 ? '+' : '-');
    },
    // A picture's copy under key, made the first time it is asked for. A
    // few sizes per picture (a symbol on the reels and in the table), the
    // least recently drawn going; `seen` counts the frames it was asked in,
    // so one that changes every frame (a zoom) never gets a copy.
    fitEntry: function(img, key, pw, ph, turn) {
      var fits = img.fits || (img.fits = {});
      var fit = fits[key];
      if (!fit) {
        var keys = Object.keys(fits);
        if (keys.length >= 4) {
          keys.sort(function(p, q) { return fits[p].frame - fits[q].frame; });
          CASINO.dropFit(img, keys[0]);
        }
        fit = fits[key] = {key: key, w: pw, h: ph, bitmap: null, frame: CASINO.frame, seen: 0, asked: false, turn: turn};
      } else if (fit.frame !== CASINO.frame) {
        ++fit.seen;
      }
      fit.frame = CASINO.frame;
      return fit;
    },
    // Lets go of one sized copy of a picture, or of all of them.
    dropFit: function(img, key) {
      var fits = img.fits || {};
      (key ? [key] : Object.keys(fits)).forEach(function(k) {
        if (fits[k].bitmap) {
          CASINO.imageBytes -= fits[k].w * fits[k].h * 4;
          fits[k].bitmap.close();
        }
        delete fits[k];
      });
      if (!key) img.fits = null;
    },
    // The picture's tinted versions, made again from it when drawn.
    dropTinted: function(img) {
      Object.keys(CASINO.tinted).forEach(function(k) {
        if (k.indexOf(img.handle + ':') !== 0) return;
        CASINO.imageBytes -= CASINO.tinted[k].width * CASINO.tinted[k].height * 4;
        CASINO.tinted[k].close();
        delete CASINO.tinted[k];
      });
    },
    // Any copy of a picture the given way round ('' upright), the largest
    // first: it stands in, scaled, while the original loads again.
    anyFit: function(img, turn) {
      var best = null;
      Object.keys(img.fits || {}).forEach(function(k) {
        var fit = img.fits[k];
        if (fit.bitmap && fit.turn === turn && (!best || fit.w * fit.h > best.width * best.height)) best = fit.bitmap;
      });
      return best;
    },
    // The original of a picture drawn only through its copies for a while
    // goes, so that a picture on screen is held once (at its drawn size),
    // not twice; drawn at another size, tinted or turned, it loads again.
    releaseOriginals: function() {
      CASINO.images.forEach(function(img) {
        if (!img || img.state !== 1 || !img.fits || img.direct >= CASINO.frame - 90) return;
        var copies = 0, pending = false;
        Object.keys(img.fits).forEach(function(k) {
          var fit = img.fits[k];
          if (fit.bitmap) ++copies;
          else if (fit.frame >= CASINO.frame - 90) pending = true;
        });
        if (!copies || pending) return;
        CASINO.dropOriginal(img, 3);  // copies only
      });
    },
    // Lets go of a picture's decoded file; `state` says what is left of it.
    dropOriginal: function(img, state) {
      CASINO.imageBytes -= img.bytes;
      img.bytes = 0;
      if (img.el) img.el.close();
      img.el = null;
      img.token = null;
      img.state = state;
      if (state === 2) img.blob = null;  // gone: fetched again when drawn
    },
    // Decoded pictures past the budget go, the least recently drawn first
    // (never one on screen in the last second and a half); they load again
    // when drawn. The budget holds a screen or two: the browser keeps the
    // files, and decoding one again is quick.
    imageBudget: 16 * 1048576,
    imageBytes: 0,
    frame: 0,
    resizedAt: -1e9,
    turnedThisFrame: 0,
    evict: function() {
      // Copies at a size not drawn for a while (a resolution left behind) go.
      CASINO.images.forEach(function(img) {
        if (!img || !img.fits) return;
        Object.keys(img.fits).forEach(function(k) {
          if (img.fits[k].frame < CASINO.frame - 90) CASINO.dropFit(img, k);
        });
        if (img.state === 3 && !img.fits) img.state = 2, img.blob = null;
      });
      CASINO.releaseOriginals();
      if (CASINO.imageBytes <= CASINO.imageBudget) return;
      var loaded = CASINO.images.filter(function(img) {
        return img && (img.state === 1 || img.state === 3) && img.lastFrame < CASINO.frame - 90 &&
            CASINO.urlFor(img.path);
      }).sort(function(a, b) { return a.lastFrame - b.lastFrame; });
      for (var i = 0; i < loaded.length && CASINO.imageBytes > CASINO.imageBudget * 0.75; ++i) {
        var img = loaded[i];
        CASINO.dropFit(img);
        CASINO.dropOriginal(img, 2);  // gone until drawn again
        CASINO.dropTinted(img);
      }
    },
    stop: function(channel) {
      var ch = CASINO.channels[channel];
      ch.wanted = false;
      if (ch.source) {
        var s = ch.source;
        ch.source = null;
        ch.gain = null;
        try { s.stop(); } catch (e) {}
      }
    }
  },

  // Measured once from the decoded picture (pictures larger than a
  // million pixels are not measured: their box stays their square's).
  casino_image_reach__deps: ['$CASINO'],
  casino_image_reach: function(handle) {
    var img = CASINO.images[handle];
    if (!img) return -1;
    if (img.reach !== undefined) return img.reach;
    var el = img.el || CASINO.anyFit(img, '');
    if (!el || typeof OffscreenCanvas === 'undefined') return -1;
    var w = el.width, h = el.height;
    if (w < 1 || h < 1 || w * h > 1048576) return (img.reach = -1);
    var x = new OffscreenCanvas(w, h).getContext('2d', {willReadFrequently: true});
    x.drawImage(el, 0, 0);
    var data = x.getImageData(0, 0, w, h).data, far = 0, cx = w / 2, cy = h / 2;
    // In a row the farthest pixel from the centre is its first or its last
    // visible one: each row is read from both ends only as far as those.
    var reach = function(px, py) {
      // The pixel's farthest corner from the centre.
      var dx = Math.max(Math.abs(px - cx), Math.abs(px + 1 - cx));
      var dy = Math.max(Math.abs(py - cy), Math.abs(py + 1 - cy));
      far = Math.max(far, dx * dx + dy * dy);
    };
    for (var py = 0; py < h; ++py) {
      var row = py * w * 4 + 3, first = 0, last = w - 1;
      while (first < w && data[row + first * 4] === 0) ++first;
      if (first === w) continue;
      while (data[row + last * 4] === 0) --last;
      reach(first, py);
      reach(last, py);
    }
    return (img.reach = Math.sqrt(far) / w);
  },

  // Counts the app's frames, drawn or not.
  casino_frame_tick__deps: ['$CASINO'],
  casino_frame_tick: function() {
    // A still screen draws nothing, and still lets go of what it no longer shows.
    if (++CASINO.frame % 60 === 0) CASINO.evict();
    return CASINO.frame;
  },

  casino_canvas_begin__deps: ['$CASINO'],
  casino_canvas_begin: function(width, height, whole) {
    var c = CASINO.canvas, ctx = CASINO.ctx;
    if (!ctx) return 0;
    CASINO.turnedThisFrame = 0;
    if (c.width !== width || c.height !== height) {
      c.width = width;
      c.height = height;
      CASINO.resizedAt = CASINO.frame;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    if (whole) ctx.fillRect(0, 0, width, height);
    CASINO.cleared = !!whole;  // the first area need not be cleared again
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    // Outer state: the area being drawn; each object's own clip nests inside.
    ctx.save();
    ctx.save();
    return 1;
  },

  casino_canvas_area__deps: ['$CASINO'],
  casino_canvas_area: function(x, y, w, h) {
    var ctx = CASINO.ctx;
    ctx.restore();
    ctx.restore();
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    if (!CASINO.cleared) ctx.fillRect(x, y, w, h);
    CASINO.cleared = false;
    ctx.save();
  },

  // The back canvas, drawn like the page's own (its state stack as
  // casino_canvas_begin leaves it) while begin..end sends drawing there.
  casino_backdrop_begin__deps: ['$CASINO'],
  casino_backdrop_begin: function(width, height) {
    if (CASINO.plain || typeof OffscreenCanvas === 'undefined') return 0;
    var b = CASINO.backdrop;
    if (!b || b.width !== width || b.height !== height) {
      b = CASINO.backdrop = new OffscreenCanvas(width, height);
      CASINO.backdropCtx = b.getContext('2d', {alpha: false});
    }
    CASINO.mainCtx = CASINO.ctx;
    var ctx = CASINO.ctx = CASINO.backdropCtx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, width, height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    ctx.save();
    ctx.save();
    return 1;
  },

  // The back is kept as a bitmap: drawn from, it is not copied each frame
  // as a canvas would be.
  casino_backdrop_end__deps: ['$CASINO'],
  casino_backdrop_end: function() {
    CASINO.ctx.restore();
    CASINO.ctx.restore();
    CASINO.ctx = CASINO.mainCtx;
    if (CASINO.backBitmap) CASINO.backBitmap.close();
    CASINO.backBitmap = CASINO.backdrop.transferToImageBitmap();
  },

  casino_backdrop_draw__deps: ['$CASINO'],
  casino_backdrop_draw: function() {
    var ctx = CASINO.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    if (CASINO.backBitmap) ctx.drawImage(CASINO.backBitmap, 0, 0);
  },

  casino_backdrop_drop__deps: ['$CASINO'],
  casino_backdrop_drop: function() {
    if (CASINO.backBitmap) CASINO.backBitmap.close();
    CASINO.backBitmap = null;
  },

  // A picture at 0.6 of the size, drawn up to the whole canvas; reading one
  // pixel back makes the browser draw it now rather than at the frame's end
  // (taking a bitmap or a copy of the canvas instead costs a new buffer of
  // its size, which would be measured too).
  casino_raster_probe__deps: ['$CASINO'],
  casino_raster_probe: function(w, h) {
    if (typeof OffscreenCanvas === 'undefined') return 0;
    var p = CASINO.probe;
    if (!p || p.w !== w || p.h !== h) {
      CASINO.probe = p = {w: w, h: h};
      var src = new OffscreenCanvas(Math.ceil(w * 0.6), Math.ceil(h * 0.6)), s = src.getContext('2d');
      var grad = s.createLinearGradient(0, 0, src.width, src.height);
      grad.addColorStop(0, '#2a0845');
      grad.addColorStop(1, '#d4af37');
      s.fillStyle = grad;
      s.fillRect(0, 0, src.width, src.height);
      p.src = src.transferToImageBitmap();
      p.ctx = new OffscreenCanvas(w, h).getContext('2d', {alpha: false});
      p.ctx.imageSmoothingQuality = 'low';
    }
    var t0 = performance.now();
    p.ctx.drawImage(p.src, 0, 0, w, h);
    p.ctx.getImageData(0, 0, 1, 1);
    return performance.now() - t0;
  },

  casino_raster_probe_end__deps: ['$CASINO'],
  casino_raster_probe_end: function() {
    if (CASINO.probe && CASINO.probe.src) CASINO.probe.src.close();
    CASINO.probe = null;
  },

  casino_picture_copies__deps: ['$CASINO'],
  casino_picture_copies: function() {
    return CASINO.images.filter(function(img) {
      return img && Object.keys(img.fits || {}).some(function(k) { return img.fits[k].bitmap; });
    }).length;
  },

  casino_canvas_clip__deps: ['$CASINO'],
  casino_canvas_clip: function(x, y, w, h) {
    var ctx = CASINO.ctx;
    ctx.restore();
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  casino_canvas_end__deps: ['$CASINO'],
  casino_canvas_end: function() {
    CASINO.ctx.restore();
    CASINO.ctx.restore();
  },

  casino_canvas_size__deps: ['$CASINO'],
  // The drawing buffer: the page's size in device pixels, times a share the
  // app lowers when the browser cannot keep up at full resolution.
  // The page's size is read again only when it may have changed: asked of
  // the page at every frame, it costs a share of a slow phone's frame.
  casino_canvas_size: function(out, share) {
    var dpr = (window.devicePixelRatio || 1) * share;
    var el = CASINO.canvas;
    if (!CASINO.cssSize) {
      if (!CASINO.watchingSize) {
        CASINO.watchingSize = true;
        var changed = function() { CASINO.cssSize = null; };
        window.addEventListener('resize', changed);
        if (el && typeof ResizeObserver !== 'undefined') new ResizeObserver(changed).observe(el);
      }
      CASINO.cssSize = el ? [el.clientWidth, el.clientHeight] : [window.innerWidth, window.innerHeight];
    }
    var w = CASINO.cssSize[0], h = CASINO.cssSize[1];
    HEAP32[out >> 2] = Math.max(1, Math.round(w * dpr));
    HEAP32[(out >> 2) + 1] = Math.max(1, Math.round(h * dpr));
  },

  casino_device_ratio: function() {
    return window.devicePixelRatio || 1;
  },

  casino_pixel_ratio: function() {
    var el = CASINO.canvas;
    return el && el.clientWidth ? el.width / el.clientWidth : window.devicePixelRatio || 1;
  },

  casino_image_get__deps: ['$CASINO'],
  casino_image_get: function(pathPtr) {
    var path = CASINO.str(pathPtr);
    var known = CASINO.imageByPath[path];
    if (known) return known;
    var handle = CASINO.images.length;
    // Loaded when first drawn (state 2), at the size it is drawn at.
    var img = {handle: handle, path: path, el: null, state: 2, bytes: 0, lastFrame: 0};
    CASINO.images.push(img);
    CASINO.imageByPath[path] = handle;
    return handle;
  },

  // A file of the in-memory file system changed: read it again next time.
  casino_image_forget__deps: ['$CASINO'],
  casino_image_forget: function(pathPtr) {
    var path = CASINO.str(pathPtr);
    var handle = CASINO.imageByPath[path];
    if (!handle) return;
    delete CASINO.imageByPath[path];
    var img = CASINO.images[handle];
    CASINO.dropFit(img);
    CASINO.dropTinted(img);
    CASINO.dropOriginal(img, -1);
    CASINO.images[handle] = {handle: handle, path: path, el: null, state: -1, bytes: 0, lastFrame: 0};
  },

  // The picture is on screen (the canvas may not need it drawn this frame).
  casino_image_touch__deps: ['$CASINO'],
  casino_image_touch: function(handle) {
    var img = CASINO.images[handle];
    if (!img) return;
    img.lastFrame = CASINO.frame;
    // Its latest copy stays with it (a picture in the back canvas is not
    // drawn every frame).
    var latest = null;
    Object.keys(img.fits || {}).forEach(function(k) {
      if (!latest || img.fits[k].frame > latest.frame) latest = img.fits[k];
    });
    if (latest) latest.frame = CASINO.frame;
  },

  casino_image_prepare__deps: ['$CASINO'],
  casino_image_prepare: function(handle, a, b, c, d, w, h, tinted) {
    var img = CASINO.images[handle];
    if (img && img.state === 2) CASINO.request(img, CASINO.upright(a, b, c, d, tinted), a * w, d * h);
  },

  casino_image_generation__deps: ['$CASINO'],
  casino_image_generation: function() {
    return CASINO.imageGeneration;
  },

  casino_draw_image__deps: ['$CASINO'],
  casino_draw_image: function(handle, a, b, c, d, e, f, x, y, w, h, alpha, r, g, bl, tinted) {
    var img = CASINO.images[handle];
    if (!img) return -1;
    img.lastFrame = CASINO.frame;
    var ctx = CASINO.ctx;
    ctx.globalAlpha = alpha;
    var upright = CASINO.upright(a, b, c, d, tinted);
    if (img.state === 2) CASINO.request(img, upright, a * w, d * h);
    var fit = upright && img.state !== -1 && CASINO.fitted(img, a * w, d * h);
    if (fit) {
      // Whole device pixels, unscaled: the canvas copies rather than filters.
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.drawImage(fit, Math.round(e + a * x), Math.round(f + d * y));
      return 1;
    }
    var quarter = !tinted && b !== 0 && c !== 0 && Math.abs(a) < 1e-9 * Math.abs(b) &&
        Math.abs(d) < 1e-9 * Math.abs(c) && img.state !== -1;
    if (quarter) {
      // The picture's box on the canvas: x runs down (b) and y across (c).
      var left = e + Math.min(c * y, c * (y + h)), top = f + Math.min(b * x, b * (x + w));
      var turned = CASINO.turnedFit(img, b, c, w, h);
      var standIn = !turned && !img.el && CASINO.anyFit(img, CASINO.turnOf(b, c));
      if (turned || standIn) {
        if (standIn && img.state === 3) CASINO.loadImage(img, true);
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        if (turned) ctx.drawImage(turned, Math.round(left), Math.round(top));
        else ctx.drawImage(standIn, left, top, Math.abs(c) * h, Math.abs(b) * w);
        return 1;
      }
    }
    // Turned at a slant at the size of its upright copy (a wheel): drawn
    // from the copy, filtered through the turn as the original would be,
    // which then need not come back.
    if (!tinted && !upright && !quarter) {
      var unit = Math.sqrt(Math.abs(a * d - b * c));
      var same = CASINO.fitAt(img, unit * w, unit * h);
      if (same) {
        ctx.setTransform(a, b, c, d, e, f);
        ctx.drawImage(same, x, y, w, h);
        return 1;
      }
    }
    // Copies only: the original comes back, unless a copy at this size is
    // on its way (the canvas changed size); a copy at another size stands in
    // meanwhile.
    var coming = upright && CASINO.copyComing(img, a * w, d * h);
    if (img.state === 3 && !coming) CASINO.loadImage(img, true);
    ctx.setTransform(a, b, c, d, e, f);
    if (!img.el) {
      var stand = !tinted && (img.state === 0 || img.state === 3) && CASINO.anyFit(img, '');
      if (!stand) {
        img.missed = true;
        return img.state === 3 ? 0 : img.state;
      }
      ctx.drawImage(stand, x, y, w, h);
      return 1;
    }
    img.direct = CASINO.frame;
    ctx.drawImage(tinted ? CASINO.tint(img, r, g, bl) : img.el, x, y, w, h);
    return 1;
  },

  casino_fill_rect__deps: ['$CASINO'],
  casino_fill_rect: function(a, b, c, d, e, f, x, y, w, h, radius, r, g, bl, al, sr, sg, sb, sa, sw) {
    var ctx = CASINO.ctx;
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = 1;
    ctx.beginPath();
    if (radius > 0) {
      var k = Math.min(radius, w / 2, h / 2);
      ctx.moveTo(x + k, y);
      ctx.arcTo(x + w, y, x + w, y + h, k);
      ctx.arcTo(x + w, y + h, x, y + h, k);
      ctx.arcTo(x, y + h, x, y, k);
      ctx.arcTo(x, y, x + w, y, k);
      ctx.closePath();
    } else {
      ctx.rect(x, y, w, h);
    }
    if (al > 0) {
      ctx.fillStyle = CASINO.cssColor(r, g, bl, al);
      ctx.fill();
    }
    if (sw > 0 && sa > 0) {
      ctx.strokeStyle = CASINO.cssColor(sr, sg, sb, sa);
      ctx.lineWidth = sw;
      ctx.stroke();
    }
  },

  casino_text_width__deps: ['$CASINO'],
  casino_text_width: function(fontPtr, px, textPtr) {
    var ctx = CASINO.ctx;
    ctx.font = CASINO.fontFor(CASINO.str(fontPtr), px);
    return ctx.measureText(CASINO.str(textPtr)).width;
  },

  // The face's ascent and descent at px, from a measure of capitals and
  // descenders, as the font reports them.
  casino_font_metrics__deps: ['$CASINO'],
  casino_font_metrics: function(fontPtr, px, out) {
    var ctx = CASINO.ctx;
    ctx.font = CASINO.fontFor(CASINO.str(fontPtr), px);
    var m = ctx.measureText('Hg');
    var ascent = m.fontBoundingBoxAscent || px * 0.9, descent = m.fontBoundingBoxDescent || px * 0.25;
    HEAPF64[out >> 3] = ascent;
    HEAPF64[(out >> 3) + 1] = descent;
  },

  casino_draw_text__deps: ['$CASINO'],
  casino_draw_text: function(a, b, c, d, e, f, fontPtr, px, textPtr, x, y, alpha, r, g, bl) {
    var ctx = CASINO.ctx;
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = alpha;
    ctx.font = CASINO.fontFor(CASINO.str(fontPtr), px);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.fillStyle = CASINO.cssColor(r, g, bl, 1);
    ctx.fillText(CASINO.str(textPtr), x, y);
  },

  casino_audio_load__deps: ['$CASINO'],
  casino_audio_load: function(pathPtr) {
    var path = CASINO.str(pathPtr);
    var url = CASINO.urlFor(path);
    if (!url) return 0;
    var known = CASINO.soundByPath[path];
    if (known) return known;
    var id = CASINO.sounds.length;
    CASINO.sounds.push({url: url, buffer: null, promise: null, failed: false});
    CASINO.soundByPath[path] = id;
    // Decoding needs no gesture; playing does.
    CASINO.decode(CASINO.sounds[id]);
    return id;
  },

  casino_audio_play__deps: ['$CASINO'],
  casino_audio_play: function(sound, loops, channel) {
    var ch = CASINO.channels[channel];
    CASINO.stop(channel);
    ch.sound = sound;
    ch.loops = loops;
    // A single play asked for while sound is still locked is dropped; a
    // loop waits for the unlock.
    ch.wanted = CASINO.unlocked || loops !== 0;
    if (ch.wanted) CASINO.start(channel);
  },

  casino_audio_stop__deps: ['$CASINO'],
  casino_audio_stop: function(channel) {
    CASINO.stop(channel);
  },

  casino_audio_volume__deps: ['$CASINO'],
  casino_audio_volume: function(channel, v) {
    var ch = CASINO.channels[channel];
    ch.volume = v;
    if (ch.gain) ch.gain.gain.value = v;
  },

  casino_audio_playing__deps: ['$CASINO'],
  casino_audio_playing: function(channel) {
    return CASINO.channels[channel].wanted ? 1 : 0;
  },

  casino_audio_suspend__deps: ['$CASINO'],
  casino_audio_suspend: function(hidden) {
    if (!CASINO.audio || !CASINO.unlocked) return;
    if (hidden) CASINO.audio.suspend(); else CASINO.audio.resume();
  },

  casino_storage_get: function(keyPtr) {
    var v = null;
    try {
      v = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      console.warn('store: cannot read (' + e + ')');
    }
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  },

  casino_storage_set: function(keyPtr, valuePtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(valuePtr));
      return 1;
    } catch (e) {
      console.warn('store: cannot write (' + e + ')');
      return 0;
    }
  },

  casino_store_owned__deps: ['$CASINO'],
  casino_store_owned: function() {
    return CASINO.storeOwned ? 1 : 0;
  },

  casino_store_claim__deps: ['$CASINO'],
  casino_store_claim: function() {
    CASINO.lockStore(true, function() {
      CASINO.storeOwned = true;
      Module['_casino_store_claimed']();
    });
  },

  casino_storage_remove: function(keyPtr) {
    try {
      window.localStorage.removeItem(UTF8ToString(keyPtr));
    } catch (e) {}
  },

  // A GET within the limits; the answer goes to casino_fetch_done. Redirects
  // are the browser's to follow.
  casino_fetch__deps: ['$CASINO'],
  casino_fetch: function(id, urlPtr, maxBytes, timeoutMs) {
    var url = UTF8ToString(urlPtr);
    var abort = new AbortController();
    var timer = setTimeout(function() { abort.abort(); }, timeoutMs);
    CASINO.fetches[id] = abort;
    var finish = function(status, error, bytes) {
      clearTimeout(timer);
      if (!CASINO.fetches[id]) return;  // cancelled
      delete CASINO.fetches[id];
      var errN = lengthBytesUTF8(error) + 1, errP = _malloc(errN);
      stringToUTF8(error, errP, errN);
      var len = bytes ? bytes.length : 0, dataP = _malloc(Math.max(1, len));
      if (bytes) HEAPU8.set(bytes, dataP);
      Module['_casino_fetch_done'](id, status, errP, dataP, len);
    };
    fetch(url, {redirect: 'follow', credentials: 'omit', cache: 'no-store', signal: abort.signal}).then(function(r) {
      var declared = Number(r.headers.get('Content-Length') || 0);
      if (declared > maxBytes) {
        abort.abort();
        return finish(r.status, 'answer larger than the limit', null);
      }
      if (!r.body || !r.body.getReader) {
        return r.arrayBuffer().then(function(b) {
          if (b.byteLength > maxBytes) return finish(r.status, 'answer larger than the limit', null);
          finish(r.status, '', new Uint8Array(b));
        });
      }
      var reader = r.body.getReader(), parts = [], got = 0;
      var pump = function() {
        return reader.read().then(function(step) {
          if (step.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function(p) { all.set(p, at); at += p.length; });
            return finish(r.status, '', all);
          }
          got += step.value.length;
          if (got > maxBytes) {
            abort.abort();
            return finish(r.status, 'answer larger than the limit', null);
          }
          parts.push(step.value);
          return pump();
        });
      };
      return pump();
    }).catch(function(e) {
      finish(0, abort.signal.aborted ? 'timed out' : String(e && e.message || e), null);
    });
  },

  // A downloaded picture was written: the documents folder goes back to
  // IndexedDB once the app has checked and renamed it.
  casino_documents_changed__deps: ['$CASINO'],
  casino_documents_changed: function() {
    if (CASINO.syncTimer || typeof IDBFS === 'undefined') return;
    CASINO.syncTimer = setTimeout(function() {
      CASINO.syncTimer = 0;
      FS.syncfs(false, function(err) {
        if (err) console.warn('documents: cannot save the pictures (' + err + ')');
      });
    }, 500);
  },

  casino_fetch_cancel__deps: ['$CASINO'],
  casino_fetch_cancel: function(id) {
    var abort = CASINO.fetches[id];
    if (!abort) return;
    delete CASINO.fetches[id];
    abort.abort();
  },

  casino_open_url: function(urlPtr) {
    var w = window.open(UTF8ToString(urlPtr), '_blank', 'noopener,noreferrer');
    return w === null ? 0 : 1;
  },

  // Touches, keys, the back gesture and the page's visibility, into the
  // exported entry points of web_main.cpp.
  casino_input_attach__deps: ['$CASINO'],
  casino_input_attach: function() {
    var canvas = CASINO.canvas;
    var dpr = function() { return canvas.clientWidth ? canvas.width / canvas.clientWidth : 1; };
    var pointer = function(phase) {
      return function(e) {
        if (phase === 0) {
          CASINO.unlock();
          if (e.pointerType === 'mouse' && e.button !== 0) return;
          try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        }
        var r = canvas.getBoundingClientRect();
        Module['_casino_pointer'](phase, e.pointerId, (e.clientX - r.left) * dpr(), (e.clientY - r.top) * dpr());
        e.preventDefault();
      };
    };
    canvas.addEventListener('pointerdown', pointer(0));
    canvas.addEventListener('pointermove', pointer(1));
    canvas.addEventListener('pointerup', pointer(2));
    canvas.addEventListener('pointercancel', pointer(3));
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    var keyName = function(e) {
      if (e.key === 'Escape' || e.key === 'Backspace' || e.key === 'BrowserBack') return 'back';
      if (e.key === 'ContextMenu' || e.key === 'F10') return 'menu';
      return e.key && e.key.length === 1 ? e.key.toLowerCase() : '';
    };
    var key = function(down) {
      return function(e) {
        CASINO.unlock();
        if (e.repeat) return;
        var name = keyName(e);
        if (!name) return;
        var consumed = ccall('casino_key', 'number', ['string', 'number'], [name, down ? 1 : 0]);
        if (consumed || name === 'back' || name === 'menu') e.preventDefault();
      };
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    // The browser's back button or gesture acts as the phone's back key: one
    // extra history entry stands in front of the page and is put back
    // whenever a screen takes the key.
    if (window.history && history.pushState) {
      history.replaceState({casino: 'page'}, '');
      history.pushState({casino: 'app'}, '');
      window.addEventListener('popstate', function() {
        if (CASINO.leaving) return;
        var down = ccall('casino_key', 'number', ['string', 'number'], ['back', 1]);
        var consumed = ccall('casino_key', 'number', ['string', 'number'], ['back', 0]) || down;
        if (consumed) {
          history.pushState({casino: 'app'}, '');
        } else {
          CASINO.leaving = true;
          history.back();
        }
      });
    }
    document.addEventListener('visibilitychange', function() {
      var hidden = document.visibilityState === 'hidden';
      ccall('casino_visibility', null, ['number'], [hidden ? 1 : 0]);
    });
  },

  // The app asked to end: leave the page the way the player came.
  casino_exit_page__deps: ['$CASINO'],
  casino_exit_page: function() {
    CASINO.leaving = true;
    if (history.state && history.state.casino === 'app' && history.length > 2) {
      history.go(-2);
    } else {
      window.close();
    }
  },

  casino_mark: function(namePtr) {
    if (performance.mark) performance.mark(UTF8ToString(namePtr));
  },

  casino_now_ms: function() {
    return performance.now();
  },

  // The page's idle time after its frames, for the background work: the
  // answer comes once per ask, with the ms left before the next frame is
  // due. 0 when the browser has no idle callbacks.
  casino_idle_wanted__deps: ['$CASINO'],
  casino_idle_wanted: function() {
    if (typeof requestIdleCallback !== 'function') return 0;
    if (CASINO.idleAsked) return 1;
    CASINO.idleAsked = true;
    requestIdleCallback(function(deadline) {
      CASINO.idleAsked = false;
      if (Module['_casino_idle']) Module['_casino_idle'](deadline.timeRemaining());
    });
    return 1;
  },

  casino_page_flag: function(namePtr) {
    var params = new URLSearchParams(window.location.search);
    return params.has(UTF8ToString(namePtr)) ? 1 : 0;
  },

  casino_page_value: function(namePtr) {
    var params = new URLSearchParams(window.location.search);
    var v = params.get(UTF8ToString(namePtr));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  },

  // The system's facts: a user agent that names an iPhone or iPad is taken
  // as that device, anything else as an Android phone; the screen's size in
  // device pixels, portrait.
  casino_system_info: function(out) {
    var ua = navigator.userAgent || '';
    var model = /iPad/.test(ua) ? 'iPad' : /iPhone|iPod/.test(ua) ? 'iPhone' : 'Android Browser';
    var dpr = window.devicePixelRatio || 1;
    var w = Math.round(Math.min(screen.width, screen.height) * dpr);
    var h = Math.round(Math.max(screen.width, screen.height) * dpr);
    var text = model + '\n' + w + '\n' + h;
    var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
    stringToUTF8(text, p, n);
    HEAP32[out >> 2] = p;
  }
};

autoAddDeps(LibraryCasino, '$CASINO');
mergeInto(LibraryManager.library, LibraryCasino);
