// The service worker: it keeps the game's files, so that every start after the first works offline. Each build has a
// cache of its own, named for its files and its folder, which it fills whole or not at all, so that a start never mixes
// two builds.
'use strict';

// Each file of the site with the SHA-256 digest of its bytes, and the build's name, as the build wrote them. The
// browser keeps caches for a host, not for a folder, and another copy of the game may be in another folder of the host.
const FILES = @FILES@;
const CACHE = `pellumar-@BUILD@ ${registration.scope}`;

const [ROOM_TRIES, ROOM_WAIT_MS] = [45, 2000];

const hex = (bytes) => Array.from(new Uint8Array(bytes), (byte) => byte.toString(16).padStart(2, '0')).join('');

// The files that only the home screen shows. They are kept when they come whole, and a host that has lost one costs no
// offline start.
const HOME_SCREEN = ['manifest.webmanifest', 'icon.png', 'icon_192.png', 'icon_512.png'];

// A file is kept only as this build made it, never a file that a server has half copied over or a cache on the way
// has held back. If a file that the game needs fails, this worker is dropped, and the build that is kept goes on. What
// the page of a first start has downloaded already waits in this build's cache, and is checked like the rest.
async function keepAll() {
  const isOfBuild = async (body, digest) => hex(await crypto.subtle.digest('SHA-256', body)) === digest;
  const fetchOne = async ([name, digest]) => {
    const brought = await caches.match(name, {cacheName: CACHE});
    const broughtBody = await brought?.arrayBuffer();
    if (broughtBody && (await isOfBuild(broughtBody, digest)))
      return {name, body: broughtBody, type: brought.headers.get('content-type'), kept: true};
    try {
      const response = await fetch(name, {cache: 'no-cache'});
      const body = await response.arrayBuffer();
      if (!response.ok || !(await isOfBuild(body, digest))) throw new Error(`${name} differs`);
      return {name, body, type: response.headers.get('content-type'), kept: false};
    } catch (error) {
      if (HOME_SCREEN.includes(name)) return null;
      throw error;
    }
  };
  const files = (await Promise.all(Object.entries(FILES).map(fetchOne))).filter(Boolean);
  try {
    await fill(files);
  } catch (error) {
    if (error.name !== 'QuotaExceededError') throw error;
    // A phone with room for one build and not two: the kept build makes room for this one, which then takes over at
    // once, since the kept one has nothing left to start from. A page that is loading it starts again. Without room
    // even for this one alone, this worker is dropped, and the pages load every file from the network, through the
    // older worker that has nothing kept; each online start then tries again to keep this build.
    await dropOlderBuilds();
    for (const page of await clients.matchAll({includeUncontrolled: true}))
      if (new URL('.', page.url).href === registration.scope) page.postMessage('kept build dropped');
    // The browser frees a dropped cache's room only once the worker that read it has stopped, which it does after
    // half a minute without requests.
    for (let tries = 1; ; tries++) {
      try {
        await fill(files);
        break;
      } catch (error) {
        if (error.name !== 'QuotaExceededError' || tries === ROOM_TRIES) throw error;
        await new Promise((resolve) => setTimeout(resolve, ROOM_WAIT_MS));
      }
    }
    skipWaiting();
  }
}

// Fills this build's cache whole, or leaves none. Only the type of a file is kept of what the host said of it: the
// length that a host that compresses gives is not the length of the bytes kept.
async function fill(files) {
  const cache = await caches.open(CACHE);
  const put = ({name, body, type}) =>
    cache.put(name, new Response(body, {headers: type ? {'Content-Type': type} : {}}));
  const failed = (await Promise.allSettled(files.filter((file) => !file.kept).map(put))).find(
    ({status}) => status === 'rejected',
  );
  if (!failed) return;
  await caches.delete(CACHE);
  for (const file of files) file.kept = false;
  throw failed.reason;
}

// A cache holds a build of this copy if the files that it keeps lie in this copy's folder itself, whatever its name: so
// the caches of older workers, whose names gave no folder, are this copy's too, while another copy's, even one in a
// folder inside this one, are left to it.
async function isOlderBuild(name) {
  if (!name.startsWith('pellumar-') || name === CACHE) return false;
  const [file] = await (await caches.open(name)).keys();
  return Boolean(file?.url.startsWith(registration.scope) && !file.url.slice(registration.scope.length).includes('/'));
}

async function dropOlderBuilds() {
  const names = await caches.keys();
  const older = await Promise.all(names.map(isOlderBuild));
  await Promise.all(names.filter((_, i) => older[i]).map((name) => caches.delete(name)));
}

addEventListener('install', (event) => event.waitUntil(keepAll()));
addEventListener('activate', (event) => event.waitUntil(dropOlderBuilds()));
// A new build waits until the page asks for it, which it does only before it loads the game.
addEventListener('message', (event) => event.data === 'take over' && skipWaiting());

addEventListener('fetch', (event) => {
  const {origin, pathname} = new URL(event.request.url);
  const address = origin + pathname;
  const name = address === registration.scope ? 'index.html' : address.slice(registration.scope.length);
  if (event.request.method !== 'GET' || !address.startsWith(registration.scope) || !Object.hasOwn(FILES, name)) return;
  event.respondWith(caches.match(name, {cacheName: CACHE}).then((kept) => kept || fetch(event.request)));
});
