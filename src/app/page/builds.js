// What the page and its worker both know of a build: the cache that keeps it, the check of a file against the build's
// list, and how a file is asked for again where that check fails. The worker's source begins with this file.
'use strict';

// The mark of the page's build, as in each of the page's own files.
const PAGE_OF_BUILDS = 'pellumar-page-0000000000000000';

// The browser keeps caches for a host, not for a folder, and another copy of the game may be in another folder of the
// host: a cache is named for its build and its copy's folder.
const KEPT_BUILD = 'pellumar-';
const cacheOf = (build, folder) => `${KEPT_BUILD}${build.build} ${folder}`;

const namesOf = (build, role) => Object.keys(build.files).filter((name) => build.files[name].role === role);

const hex = (bytes) => Array.from(new Uint8Array(bytes), (byte) => byte.toString(16).padStart(2, '0')).join('');

// Only a secure page has digests; on plain http from another host the size has to do.
async function isOfBuild(build, name, body) {
  const {bytes, sha256} = build.files[name];
  return body.byteLength === bytes && (!crypto.subtle || hex(await crypto.subtle.digest('SHA-256', body)) === sha256);
}

// A file of the build as the cache of that name keeps it, checked: its body and type, or null.
async function keptOfBuild(build, name, cacheName) {
  const kept = await caches.match(name, {cacheName});
  const body = await kept?.arrayBuffer();
  return body && (await isOfBuild(build, name, body)) ? {body, type: kept.headers.get('content-type')} : null;
}

// An address that no cache, in the browser or on the way, can have kept an answer for.
const unheard = (address) => `${address}${address.includes('?') ? '&' : '?'}fresh=${Date.now()}${Math.random()}`;

// A file of the build, checked. A host takes a new build file by file, and a start in between may get the file of the
// build before under the new one's name, which the browser's cache and any cache on the way then keep (for a year,
// where the host says so): a file that fails its check is asked for once more, past the browser's cache and at an
// address that no cache can hold, so that once the host is whole, the file comes whole. An answer that runs past the
// file's size is cut short. Gives the body and its type, or null.
async function fetchOfBuild(build, name, address, {cache = 'default', signal, onBytes = () => {}} = {}) {
  const {bytes} = build.files[name];
  const once = async (address, cache) => {
    const response = await fetch(address, {cache, signal});
    const reader = response.body?.getReader();
    const giveUp = () => (reader?.cancel().catch(() => {}), null);
    if (!response.ok || !reader) return giveUp();
    const chunks = [];
    for (let length = 0; ; ) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      onBytes(length);
      if (length > bytes) return giveUp();
    }
    const body = await new Blob(chunks).arrayBuffer();
    return (await isOfBuild(build, name, body)) ? {body, type: response.headers.get('content-type')} : null;
  };
  return (await once(address, cache)) ?? (await once(unheard(address), 'reload'));
}
