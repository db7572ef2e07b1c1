// The service worker: it keeps the game's files, so that every start after the first works offline. Each build has a
// cache of its own, named for its files and its folder, which it fills whole or not at all, so that a start never mixes
// two builds.
'use strict';

// The build's list of its files, as the build wrote it into build.json, which is kept with them.
const BUILD = @LIST@;
const FILES = {...BUILD.files, 'build.json': {bytes: @LIST_BYTES@, sha256: '@LIST_SHA256@'}};
const CACHE = cacheOf(BUILD, registration.scope);
// They are kept when they come whole, and a host that has lost one costs no offline start.
const HOME_SCREEN = namesOf(BUILD, 'homeScreen');

const [ROOM_TRIES, ROOM_WAIT_MS] = [45, 2000];

// A file is kept only as this build made it, never a file that a server has half copied over or a cache on the way
// has held back. If a file that the game needs fails, this worker is dropped, and the build that is kept goes on. What
// the page of a first start has downloaded already waits in this build's cache, and what the kept build has of this
// one in its own, and each is checked like the rest.
async function keepAll() {
  const build = {files: FILES};
  const older = await olderBuilds();
  const fetchOne = async (name) => {
    const brought = await keptOfBuild(build, name, CACHE);
    if (brought) return {name, ...brought, kept: true};
    // An update downloads only what changed: a file that an older build of this copy keeps as this one has it is
    // taken from there.
    for (const cacheName of older) {
      const same = await keptOfBuild(build, name, cacheName);
      if (same) return {name, ...same, kept: false};
    }
    const fetched = await fetchOfBuild(build, name, name, {cache: 'no-cache'}).catch(() => null);
    if (fetched) return {name, ...fetched, kept: false};
    if (HOME_SCREEN.includes(name)) return null;
    throw new Error(`${name} differs`);
  };
  const files = (await Promise.all(Object.keys(FILES).map(fetchOne))).filter(Boolean);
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
  if (!name.startsWith(KEPT_BUILD) || name === CACHE) return false;
  const [file] = await (await caches.open(name)).keys();
  return Boolean(file?.url.startsWith(registration.scope) && !file.url.slice(registration.scope.length).includes('/'));
}

async function olderBuilds() {
  const names = await caches.keys();
  const older = await Promise.all(names.map(isOlderBuild));
  return names.filter((_, i) => older[i]);
}

async function dropOlderBuilds() {
  await Promise.all((await olderBuilds()).map((name) => caches.delete(name)));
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
