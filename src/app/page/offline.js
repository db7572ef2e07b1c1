// The service worker: it keeps the game's files, so that every start after the first works offline. Each build has a
// cache of its own, named for its files, which it fills whole or not at all, so that a start never mixes two builds.
'use strict';

// Each file of the site with the SHA-256 digest of its bytes, and the build's name, as the build wrote them.
const FILES = @FILES@;
const CACHE = 'pellumar-@BUILD@';

const hex = (bytes) => Array.from(new Uint8Array(bytes), (byte) => byte.toString(16).padStart(2, '0')).join('');

// A file is kept only as this build made it, never a file that a server has half copied over or a cache on the way
// has held back. If one fails, this worker is dropped, and the build that is kept goes on.
async function keepAll() {
  const fetchOne = async ([name, digest]) => {
    const response = await fetch(name, {cache: 'no-cache'});
    const body = await response.arrayBuffer();
    if (!response.ok || hex(await crypto.subtle.digest('SHA-256', body)) !== digest) throw new Error(`${name} differs`);
    return [name, new Response(body, {headers: response.headers})];
  };
  const files = await Promise.all(Object.entries(FILES).map(fetchOne));
  const cache = await caches.open(CACHE);
  await Promise.all(files.map(([name, response]) => cache.put(name, response)));
}

async function dropOtherBuilds() {
  const others = (await caches.keys()).filter((name) => name.startsWith('pellumar-') && name !== CACHE);
  await Promise.all(others.map((name) => caches.delete(name)));
}

addEventListener('install', (event) => event.waitUntil(keepAll()));
addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
// A new build waits until the page asks for it, which it does only before it loads the game.
addEventListener('message', (event) => event.data === 'take over' && skipWaiting());

addEventListener('fetch', (event) => {
  const {origin, pathname} = new URL(event.request.url);
  const address = origin + pathname;
  const name = address === registration.scope ? 'index.html' : address.slice(registration.scope.length);
  if (event.request.method !== 'GET' || !address.startsWith(registration.scope) || !Object.hasOwn(FILES, name)) return;
  event.respondWith(caches.match(name, {cacheName: CACHE}).then((kept) => kept || fetch(event.request)));
});
