// The page around the game: it downloads it, runs its frames, and passes on touches and the back gesture.
'use strict';

// The mark of the page's build, which the build writes into each of the page's own files.
const PAGE = 'pellumar-page-0000000000000000';
// As `InputEvent::Kind`.
const Input = {touchDown: 0, touchUp: 1, touchCancel: 2, backKey: 3};
const DATA_FOLDER = '/data';
// Weak phones keep their frame rate by not drawing every pixel of a dense screen.
const MOST_PIXELS = 1920 * 900;

const element = (id) => document.getElementById(id);
// This copy of the game's folder: the address that it gives, and what its worker and kept builds are named for.
const folder = new URL('.', document.baseURI).href;
const canvas = element('screen');
const upright = matchMedia('(orientation: portrait)');

let game = null;
let running = false;
let contextLost = false;
// When the game's first frame was drawn, in milliseconds from the page's start.
let shownAt = null;

// From here on, whatever goes wrong ends in a message, never in a cover that stays up.
addEventListener('error', () => stop(words.crashed));

// Ends the game with a message, so that the screen is never just black. Starting again cannot mend a
// browser without WebGL 2, nor a frame that may not download the game, so those messages offer no button; the frame's
// shows the game's own address instead.
function stop(message, {canStartAgain = true, address = null, again = () => location.reload()} = {}) {
  running = false;
  followVisibility();
  element('message').textContent = message;
  element('progress').hidden = true;
  element('cover').hidden = false;
  Object.assign(element('again'), {hidden: !canStartAgain, textContent: words.again, onclick: again});
  Object.assign(element('address'), {href: address ?? '', textContent: address ?? '', hidden: !address});
}

async function stopForDownload(error) {
  if (error?.reason === 'otherPage') return startAfresh(error.build);
  const reason = await whyNotDownloaded(error);
  if (reason !== 'inFrame') return stop(words[reason]);
  stop(words.inFrame, {canStartAgain: false, address: folder});
}

// Downloading

// Why a download failed, as the words that say so.
const failure = (reason) => Object.assign(new Error(reason), {reason});
// A download that nothing has come of for this long has stopped, as on a phone whose signal has faded.
const STALL_MS = 10000;
// What the page hands the game, of the files of the build's list that are the game's.
const GAME = {script: 'pellumar.js', binary: 'pellumar.wasm', data: 'pellumar.data'};

// The build's list of its files, with the role, size and digest of each, is asked for again at each start, and the
// game's files by that build's name: so no cache on the way, however long it keeps files, can pair two builds. Each
// file is checked against the list, and the bar counts the bytes that have come against the build's own sizes, since a
// host that compresses gives other lengths, or none. Gives the game's files by their names.
async function download() {
  const progress = Object.assign(element('progress'), {hidden: false, value: 0});
  const watch = new AbortController();
  let lastNews = performance.now();
  const news = () => (lastNews = performance.now());
  const watchdog = setInterval(() => performance.now() - lastNews > STALL_MS && watch.abort(failure('stalled')), 500);

  const fetchBuild = async () => {
    const response = await fetch('build.json', {cache: 'no-cache', signal: watch.signal});
    if (!response.ok) throw failure('incomplete');
    return response.json().catch(() => Promise.reject(failure('incomplete')));
  };
  const fetchOne = async (build, name) => {
    const brought = await broughtBefore(build, name);
    if (brought) {
      progress.value += brought.byteLength;
      return brought;
    }
    let counted = 0;
    const onBytes = (length) => {
      news();
      progress.value += length - counted;
      counted = length;
    };
    const fetched = await fetchOfBuild(build, name, `${name}?build=${build.build}`, {signal: watch.signal, onBytes});
    if (!fetched) throw failure('incomplete');
    handOver(build, name, fetched);
    return fetched.body;
  };

  try {
    const build = await fetchBuild();
    if (!ownWorker && !isPageOf(build)) throw Object.assign(failure('otherPage'), {build});
    forgetAfresh();
    const names = build.files ? namesOf(build, 'game') : [];
    if (!Object.values(GAME).every((name) => names.includes(name))) throw failure('incomplete');
    progress.max = names.reduce((sum, name) => sum + build.files[name].bytes, 0);
    news();
    const bodies = await Promise.all(names.map((name) => fetchOne(build, name)));
    return Object.fromEntries(names.map((name, i) => [name, bodies[i]]));
  } catch (error) {
    // One file that fails ends the others' downloads too.
    if (!watch.signal.aborted) watch.abort(error);
    throw watch.signal.reason;
  } finally {
    clearInterval(watchdog);
  }
}

// The page's own files

// The mark of the page's build in each of its files, as the build wrote it. Where this copy's worker serves the page,
// all of them come from the cache of one build, which also keeps the build's list. Elsewhere, as on plain http from
// another host, in a frame without an origin, or at a first visit that ended before the game, the browser's cache may
// hold any of them from a build before the host's own, for a year where the host says so.
function isPageOf(build) {
  const marks = [
    document.querySelector('meta[name=page]')?.content,
    getComputedStyle(document.documentElement).getPropertyValue('--page').replace(/['"\s]/g, ''),
    typeof PAGE_OF_BUILDS === 'string' && PAGE_OF_BUILDS,
    typeof PAGE_OF_WORDS === 'string' && PAGE_OF_WORDS,
    PAGE,
  ];
  return marks.every((mark) => mark === build.page);
}

// The page asks for its own files again past the caches, which keeps them there in place of those of the build before,
// and starts again at an address that none has held, once for each build that the host names. Its files still of two
// builds, the host is in the middle of taking a new build, which a start again looks for afresh in the same way.
const AFRESH = 'page';

// The page itself is asked for at the address that it was opened at, so that the next start there, as from the home
// screen, finds the new one and need not start again.
const fetchPageAfresh = (build) => {
  const names = namesOf(build, 'page').filter((name) => name !== 'index.html');
  const refresh = (name) =>
    fetch(name, {cache: 'reload', signal: AbortSignal.timeout(STALL_MS)})
      .then((response) => response.arrayBuffer())
      .catch(() => {});
  return Promise.all([location.pathname, ...names].map(refresh));
};

// Once the page is of the host's build, the address that it started again at is no longer needed.
function forgetAfresh() {
  const address = new URL(location.href);
  if (!address.searchParams.has(AFRESH)) return;
  address.searchParams.delete(AFRESH);
  history.replaceState(history.state, '', address);
}

// Where the page's own files failed, a start again takes them afresh past the browser's cache, which may keep the
// host's answer for one that it had lost, for a year where the host says so.
const startAgainAfresh = () =>
  fetch('build.json', {cache: 'no-cache', signal: AbortSignal.timeout(STALL_MS)})
    .then((response) => response.json())
    .then(fetchPageAfresh)
    .catch(() => {})
    .then(() => location.reload());

async function startAfresh(build) {
  const address = new URL(location.href);
  if (address.searchParams.get(AFRESH) === build.page) {
    return stop(words.incomplete, {again: () => fetchPageAfresh(build).then(() => location.reload())});
  }
  await fetchPageAfresh(build);
  address.searchParams.set(AFRESH, build.page);
  location.replace(address);
}

// Whether the host answers a plain request for the file at all, which even a frame without an origin may make.
const hostAnswers = (name) => fetch(name, {mode: 'no-cors', cache: 'no-store'}).then(() => true, () => false);

// Why the game could not be downloaded, in the player's words. A frame without an origin may read the host's files
// only where the host lets any origin read them: where a plain request still reaches the host, the network is not to
// blame.
async function whyNotDownloaded(error) {
  if (error?.reason) return error.reason;
  return self.origin === 'null' && (await hostAnswers('build.json')) ? 'inFrame' : 'noDownload';
}

function loadScript(src) {
  return new Promise((onload, onerror) => {
    document.body.append(Object.assign(document.createElement('script'), {src, onload, onerror}));
  });
}

// Offline starts

// Each start runs the files of one build. Where a service worker keeps them (from the second start on, since the first
// registers it only once the game runs), a newer build is looked for before the game is loaded: one that has been kept
// whole takes over, and the page starts again from its files. The look is brief, so that a network that is off, slow
// or stalls holds back no start: the kept build runs, and a newer one that comes later takes over at a later start.
const LONGEST_WAIT_MS = 1000;

const stateOf = (worker, states) =>
  new Promise((resolve) => {
    const check = () => states.includes(worker.state) && resolve(worker.state);
    worker.addEventListener('statechange', check);
    check();
  });

// Where no worker can run, the browser gives none; in a frame that is sandboxed, reading it throws.
const workers = (() => {
  try {
    return navigator.serviceWorker;
  } catch {
    return undefined;
  }
})();

// A copy of the game in a folder inside another's is served by the other's worker, which lets its requests through,
// until a worker of its own keeps it.
const ownWorker = workers?.controller?.scriptURL === `${folder}offline.js`;

async function newerBuildTookOver() {
  if (!ownWorker) return false;
  const late = new Promise((resolve) => setTimeout(resolve, LONGEST_WAIT_MS, 'late'));
  const registration = await workers.getRegistration();
  // A newer build that an earlier start kept whole is taken whatever the network does now.
  if (!registration.waiting && (await Promise.race([registration.update().catch(() => {}), late])) === 'late') {
    return false;
  }
  const newer = registration.installing || registration.waiting;
  if (!newer) return false;
  const state = await Promise.race([stateOf(newer, ['installed', 'activated', 'redundant']), late]);
  if (state !== 'installed') return state === 'activated';
  // Once asked, the newer build takes over this page as well, so no file of the game may be loaded until it has.
  newer.postMessage('take over');
  return (await stateOf(newer, ['activated', 'redundant'])) === 'activated';
}

// Another tab may let a newer build take over while this one still loads the kept build, and the files still to come
// would then be the newer build's: the page starts again, from that build alone. A game that has loaded needs no more.
let loaded = false;
workers?.addEventListener('controllerchange', () => loaded || location.reload());
// So too when a newer build drops the kept one to make room for itself.
workers?.addEventListener('message', (event) => event.data === 'kept build dropped' && !loaded && location.reload());

// A first start hands what it has downloaded to the worker, which keeps the build for later starts: it finds the files
// in the cache of that build, checks each one and downloads only what is not there, so that each byte comes once. A
// start that ended before the game, as when the download stalled, finds there what came whole. A page that this copy's
// worker serves has nothing to hand over.
const handsOver = Boolean(workers && !ownWorker && self.caches);
const handedOver = [];

function handOver(build, name, {body, type}) {
  if (!handsOver) return;
  const response = new Response(body, {headers: type ? {'Content-Type': type} : {}});
  handedOver.push(caches.open(cacheOf(build, folder)).then((cache) => cache.put(name, response)).catch(() => {}));
}

async function broughtBefore(build, name) {
  if (!handsOver) return null;
  const brought = await keptOfBuild(build, name, cacheOf(build, folder)).catch(() => null);
  return brought?.body ?? null;
}

// There is no worker on plain http from another host, in a sandboxed frame, or where storage is blocked: the page goes
// on without.
async function keepForOffline() {
  await Promise.all(handedOver);
  workers?.register('offline.js', {updateViaCache: 'none'}).catch(() => {});
}

// Storage

let stored = Promise.resolve();
let storeIsQueued = false;
let storageWorks = true;

function report(message) {
  const notice = Object.assign(element('notice'), {textContent: message, hidden: false});
  setTimeout(() => (notice.hidden = true), 10000);
}

// What could not be read must not be overwritten, so without a load nothing is stored either.
async function loadStorage() {
  try {
    game.mountStorage(DATA_FOLDER);
    if (others) await game.takeStorage(me);
    await game.syncStorage(true);
  } catch {
    storageWorks = false;
    report(words.noStorage);
  }
}

function storeFailed(error) {
  if (error?.turnTaken) return turnTaken();
  // The browser closes the database under the game when the site's data is cleared, and no store can reach it after:
  // the save starts anew at the next start.
  if (error?.name === 'InvalidStateError') {
    storageWorks = false;
    return report(words.cleared);
  }
  report(words.noStorage);
}

// One transaction at a time, and one for all the writes of a frame.
function queueStore() {
  if (!storageWorks || storeIsQueued) return;
  storeIsQueued = true;
  const store = () => {
    storeIsQueued = false;
    return game.syncStorage(false);
  };
  stored = stored.then(store).catch(storeFailed);
}

// One window at a time

// Every copy of the game on a host keeps its save in the same database, whatever its folder, so two windows (two tabs,
// or the installed app beside a tab) would each overwrite what the other stored. The lock is the database's, and the
// window that holds it plays. Another says so and offers to play there; asked, the one playing stores what it has,
// stops and says the same, and only then lets go, and the one that asked loads the save.
const TURN = `pellumar ${DATA_FOLDER}`;
// A window that asks waits this long for the one playing to give way, and then takes the turn from it: a phone freezes
// a window in the background, and a window may hang, and neither may hold the game. One that gives way says so each
// second until it has stored what it has; it says so from a timer, which a frozen window does not run, though it may
// still hear the others.
const ANSWER_MS = 3000;
const ASK_EVERY_MS = 1000;
// Kept for the tab's next start: a window that gave way starts again from the save that the other wrote.
const ASKS_AT_START = 'pellumar asks to play';
// This window, in what the windows say to each other: `{took}` when one takes the turn, `{holds}` in answer to
// `{ask, of}`, which asks the window named to give way, or any that holds the turn to say who it is, and `{storing}`
// from one that gives way.
const me = `${Date.now()} ${Math.random()}`;
// What the windows of builds before these words said, and still say: it asks the window that plays to give way. A
// window that has not yet taken an update, as the installed app left open, plays beside those of a newer build.
const OLDER_ASK = 'play here';
let others = null;
let letGo = null;

// True once this window holds the lock; false at once, with `ifAvailable`, if another window holds it, or once the
// request is called off. A turn taken from this window ends its game.
const takeTurn = (options) =>
  new Promise((resolve, reject) => {
    let held = false;
    const hold = (lock) => {
      resolve(Boolean(lock));
      if (!lock) return;
      held = true;
      others?.postMessage({took: me});
      return new Promise((done) => (letGo = done));
    };
    navigator.locks.request(TURN, options, hold).catch((error) => {
      if (held) turnTaken();
      else if (error?.name === 'AbortError') resolve(false);
      else reject(error);
    });
  });

function askedAtStart() {
  try {
    const asked = sessionStorage.getItem(ASKS_AT_START) !== null;
    sessionStorage.removeItem(ASKS_AT_START);
    return asked;
  } catch {
    return false;
  }
}

function offerToPlayHere(play) {
  stop(words.elsewhere);
  const button = element('again');
  Object.assign(button, {
    textContent: words.playHere,
    onclick: () => {
      button.hidden = true;
      play();
    },
  });
}

// Asks the window that plays to give way, and waits: true once this window has the turn, false once another window
// has taken it first, as when two ask at once. One that does not answer has its turn taken.
function askForTurn() {
  return new Promise((resolve) => {
    const queue = new AbortController();
    const queued = takeTurn({signal: queue.signal});
    let holder = null;
    let heard = performance.now();
    let timer;
    let ended = false;
    // A turn that came while this window was calling off its request is taken all the same.
    const end = async (steal) => {
      if (ended) return;
      ended = true;
      clearInterval(timer);
      others.onmessage = null;
      queue.abort();
      resolve((await queued) || (steal && (await takeTurn({steal: true}))));
    };
    const ask = () => others.postMessage({ask: me, of: holder});
    // A window that plays and says nothing of itself may be of an older build, which gives way when asked in its own
    // words: with its store unchecked, a turn taken from it would let it write over the save.
    const askAgain = () => {
      if (performance.now() - heard >= ANSWER_MS) return end(true);
      ask();
      if (!holder) others.postMessage(OLDER_ASK);
    };
    timer = setInterval(askAgain, ASK_EVERY_MS);
    queued.then((took) => took && end(false));
    others.onmessage = ({data}) => {
      if (data.took && data.took !== me) return end(false);
      if (data.storing && data.storing === holder) heard = performance.now();
      if (!data.holds || holder) return;
      holder = data.holds;
      ask();
    };
    ask();
  });
}

// Loads the save once this window has its turn: at once if no other window plays, or else once the player has asked to
// play here (or did so before the page started again) and the other has let go.
async function loadStorageInTurn() {
  let asked = askedAtStart();
  let first;
  try {
    others = new BroadcastChannel(TURN);
    first = await takeTurn({ifAvailable: true});
  } catch {
    // Without locks, as on plain http from another host or in a frame without an origin, where storage is blocked
    // anyway, the window plays as if alone.
    others?.close();
    others = null;
    return loadStorage();
  }
  while (!first) {
    if (!asked) await new Promise(offerToPlayHere);
    asked = false;
    stop(words.elsewhere, {canStartAgain: false});
    first = await askForTurn();
  }
  const loading = loadStorage();
  // Asked while it loads, the window first starts the game, which takes no task, and gives way after.
  // A window of this build asks in both words where it hears nothing, as from this one while it was frozen or hung;
  // its turn has then been taken, and only the window of an older build asks in the older words alone.
  let askedInTheseWords = -Infinity;
  others.onmessage = ({data}) => {
    if (data.ask) askedInTheseWords = performance.now();
    const olderAsks = data === OLDER_ASK && performance.now() - askedInTheseWords > 2 * ANSWER_MS;
    if (!data.ask && !olderAsks) return;
    others.postMessage({holds: me});
    if (data.of === me || olderAsks) loading.then(() => setTimeout(giveWay));
  };
  await loading;
}

function offerToPlayAgain() {
  offerToPlayHere(() => {
    try {
      sessionStorage.setItem(ASKS_AT_START, '');
    } catch {}
    location.reload();
  });
}

// What is being stored is finished before the window lets go, and before it offers to start again, which would cut a
// store short: the other window would load what came before.
async function giveWay() {
  const release = letGo;
  if (!release) return;
  letGo = null;
  givingWay = true;
  stop(words.elsewhere, {canStartAgain: false});
  const storing = () => others.postMessage({storing: me});
  storing();
  const beat = setInterval(storing, ASK_EVERY_MS);
  await stored;
  clearInterval(beat);
  offerToPlayAgain();
  others.onmessage = null;
  release();
}

// Another window took the turn while this one was frozen or hung: whatever this one still had to store stays unstored,
// and the save is the other's. One that was loading the save then never starts the game, and one that was giving way,
// as when it was asked just before it froze, offers its button at once, since the store that it waits for is refused.
let turnWasTaken = false;
let givingWay = false;

function turnTaken() {
  storageWorks = false;
  turnWasTaken = true;
  if (!letGo && !givingWay) return;
  letGo = null;
  others.onmessage = null;
  offerToPlayAgain();
}

// Input

const inForeground = () => running && !document.hidden && !upright.matches && !contextLost;

function passOn(type, kind) {
  canvas.addEventListener(type, (event) => {
    event.preventDefault();
    if (!running || event.button > 0) return;
    if (kind === Input.touchDown) canvas.setPointerCapture(event.pointerId);
    const scale = canvas.width / canvas.clientWidth;
    game._SendInput(kind, event.pointerId, event.clientX * scale, event.clientY * scale);
  });
}

// The back gesture pops this entry in place of leaving the page.
function catchBackGesture() {
  if (running && history.state !== 'playing') history.pushState('playing', '');
}

function listenForInput() {
  passOn('pointerdown', Input.touchDown);
  passOn('pointerup', Input.touchUp);
  passOn('pointercancel', Input.touchCancel);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('touchstart', (event) => event.preventDefault(), {passive: false});

  // Browsers allow sound, history entries and the full screen only once a touch has ended.
  canvas.addEventListener('pointerup', () => {
    followVisibility();
    catchBackGesture();
  });
  const enterFullScreen = () => document.documentElement.requestFullscreen?.().catch(() => {});
  canvas.addEventListener('touchend', enterFullScreen, {once: true});

  const pressBack = () => running && game._SendInput(Input.backKey, 0, 0, 0);
  addEventListener('popstate', () => {
    pressBack();
    catchBackGesture();
  });
  addEventListener('keyup', (event) => event.key === 'Escape' && pressBack());
}

// Frames

function fitCanvas() {
  // While the phone is upright, the game is laid out for how it will be held.
  const long = Math.max(canvas.clientWidth, canvas.clientHeight, 1);
  const short = Math.max(Math.min(canvas.clientWidth, canvas.clientHeight), 1);
  const density = Math.min(devicePixelRatio, Math.sqrt(MOST_PIXELS / (long * short)));
  const [width, height] = [Math.round(long * density), Math.round(short * density)];
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
}

function followVisibility() {
  const audio = game?.audioContext();
  if (!audio) return;
  // A resume that is still under way may finish after a later suspend, so each change of state is checked.
  audio.onstatechange = followVisibility;
  const wanted = inForeground() ? 'running' : 'suspended';
  if (audio.state === wanted) return;
  (wanted === 'running' ? audio.resume() : audio.suspend()).catch(() => {});
}

function runFrames() {
  const SLACK_MS = 2;
  let last = performance.now();
  let due = last;
  const frame = (now) => {
    if (!running) return;
    requestAnimationFrame(frame);
    // A screen may refresh faster than the game wants to run.
    if (!inForeground() || now < due - SLACK_MS) return;
    due = Math.max(due + 1000 / game._FrameRate(), now);
    fitCanvas();
    const goesOn = game._RunFrame(Math.max(now - last, 0) / 1000);
    last = now;
    element('cover').hidden = true;
    shownAt ??= performance.now();
    if (goesOn) return;
    running = false;
    stored.then(() => stop(words.goodbye));
  };
  requestAnimationFrame(frame);
}

function watchForInterruptions() {
  document.addEventListener('visibilitychange', followVisibility);
  upright.addEventListener('change', followVisibility);
  // A phone may take the graphics away from a page in the background.
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    contextLost = true;
    followVisibility();
    game._ForgetGraphics();
  });
  canvas.addEventListener('webglcontextrestored', () => {
    contextLost = false;
    followVisibility();
  });
}

async function start() {
  // Without its style, the logo is larger than the screen and the words for holding the phone upright always show: the
  // page says what went wrong, alone.
  if (getComputedStyle(element('cover')).position !== 'fixed') {
    for (const part of [canvas, element('upright'), element('cover').querySelector('img')]) part.hidden = true;
    return stop((await hostAnswers('page.css')) ? words.incomplete : words.noDownload, {again: startAgainAfresh});
  }
  if (!document.createElement('canvas').getContext('webgl2')) return stop(words.noWebGl, {canStartAgain: false});
  if (await newerBuildTookOver().catch(() => false)) return location.reload();
  let files;
  try {
    files = await download();
  } catch (error) {
    return stopForDownload(error);
  }
  try {
    await loadScript(URL.createObjectURL(new Blob([files[GAME.script]], {type: 'text/javascript'})));
    game = await loadPellumar({
      wasmBinary: files[GAME.binary],
      getPreloadedPackage: () => files[GAME.data],
      onDataWritten: queueStore,
    });
    loaded = true;
  } catch {
    return stop(words.crashed);
  }
  await loadStorageInTurn();
  if (turnWasTaken) return;
  fitCanvas();
  game._StartGame();
  running = true;
  listenForInput();
  watchForInterruptions();
  runFrames();
  keepForOffline();
}

element('turn').textContent = words.turn;
start().catch(() => stop(words.crashed));
