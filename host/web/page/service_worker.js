// Keeps every file of the page in the browser, so that Handory starts and runs with no network.
// The build writes the cache's name, from a digest of the files, and the list of files: a new
// build is a new cache, filled whole before it takes over, and the old caches go.
'use strict';

const cacheName = 'handory-@HANDORY_BUILD@';
const files = [@HANDORY_FILES@];

// Straight from the server: a copy in the browser's HTTP cache could be of an older build.
async function fill() {
  const cache = await caches.open(cacheName);
  await cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })));
}

async function dropOldCaches() {
  const names = await caches.keys();
  const old = names.filter((name) => name.startsWith('handory-') && name !== cacheName);
  await Promise.all(old.map((name) => caches.delete(name)));
  await self.clients.claim();
}

// The page itself is asked for by its folder's address as often as by its file name.
async function answer(request) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' && await cache.match('index.html'));
  return kept || fetch(request);
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => event.waitUntil(dropOldCaches()));
self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET') event.respondWith(answer(event.request));
});
