// The service worker: a second visit starts without the network. The page's
// own files are asked of the network first (so a new build shows at once)
// and kept for when it is away; art, sound and fonts come from the cache
// once fetched. A new build has a new version and drops the old caches.
'use strict';
var VERSION = '@VERSION@';
// Caches belong to the whole host; the folder in the name keeps copies of the
// site in two folders of one host from dropping each other's.
var SCOPE = self.registration.scope;
var CACHE = 'casino-' + VERSION + ' ' + SCOPE;
var SHELL = ['./', 'index.html', 'casino.js', 'casino.wasm', 'manifest.webmanifest', 'res/files.txt',
             'fonts/Comfortaa-Bold.ttf', 'fonts/Lato-Bold.ttf', 'fonts/Lato-Regular.ttf'];

self.addEventListener('install', function(e) {
  e.waitUntil(caches.open(CACHE).then(function(c) { return c.addAll(SHELL); }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(e) {
  e.waitUntil(caches.keys().then(function(keys) {
    return Promise.all(keys.filter(function(k) {
      var ours = k.indexOf(' ') < 0 || k.substring(k.indexOf(' ') + 1) === SCOPE;
      return k.indexOf('casino-') === 0 && ours && k !== CACHE;
    }).map(function(k) { return caches.delete(k); }));
  }).then(function() { return self.clients.claim(); }));
});

function isShell(url) {
  var path = url.pathname.substring(SCOPE.length - url.origin.length);
  return path === '' || SHELL.indexOf(path) >= 0 && path.indexOf('fonts/') !== 0;
}

self.addEventListener('fetch', function(e) {
  var req = e.request;
  var url = new URL(req.url);
  if (req.method !== 'GET' || url.origin !== self.location.origin) return;
  if (req.mode === 'navigate' || isShell(url)) {
    e.respondWith(fetch(req).then(function(res) {
      if (res.ok) {
        var copy = res.clone();
        caches.open(CACHE).then(function(c) { c.put(req, copy); });
      }
      return res;
    }).catch(function() {
      return caches.match(req, {ignoreSearch: req.mode === 'navigate'}).then(function(hit) {
        return hit || caches.match('index.html');
      });
    }));
    return;
  }
  e.respondWith(caches.match(req).then(function(hit) {
    return hit || fetch(req).then(function(res) {
      if (res.ok) {
        var copy = res.clone();
        caches.open(CACHE).then(function(c) { c.put(req, copy); });
      }
      return res;
    });
  }));
});
