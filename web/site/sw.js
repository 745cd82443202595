// Keeps one build of the page for use offline. Installing copies every file
// of the build into a cache named after it (the data only once its digest
// holds), and takes over at once; from then on every request of the page is
// answered from that cache, and the network only for what it lacks. A new
// build's worker takes the place of this one when the browser finds it, on
// a visit, and removes the caches of every other build, so that a later
// visit reads the new files only, never a mix of two builds.
'use strict';

const BUILD = '@BUILD@';
// Files whose names carry their digest, which no other build shares, and the
// others (the page itself, the manifest, the icons, the notices).
const NAMED_BY_CONTENT = @NAMED_BY_CONTENT@;
const OTHERS = @OTHERS@;
const DATA = {url: '@DATA@', sha256: '@DATA_SHA256@'};
const CACHE = `vantrel-${BUILD}`;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, byte => byte.toString(16).padStart(2, '0')).join('');
}

// What the page kept already (the core, the data) is not fetched again, nor
// what the browser's own cache holds of a file named by its content; the
// others are fetched whole, past any copy of an earlier build's there (a
// server may well answer "not modified" for a file that a deployment
// changed).
async function precache() {
  const cache = await caches.open(CACHE);
  for (const file of [...NAMED_BY_CONTENT, ...OTHERS]) {
    if (await cache.match(file)) continue;
    const response = await fetch(file, {cache: OTHERS.includes(file) ? 'reload' : 'default'});
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    if (file === DATA.url && await sha256(await response.clone().arrayBuffer()) !== DATA.sha256) {
      throw new Error(`${file}: not this build's data`);
    }
    await cache.put(file, response);
  }
}

self.addEventListener('install', event => {
  event.waitUntil(precache().then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('vantrel-') && name !== CACHE) await caches.delete(name);
    }
  })());
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  const isPage = event.request.mode === 'navigate' && url.pathname === scope.pathname;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(isPage ? 'index.html' : event.request);
    return kept || fetch(event.request);
  })());
});
