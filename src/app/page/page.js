// The page around the game: it downloads it, runs its frames, and passes on touches and the back gesture.
'use strict';

// As `InputEvent::Kind`.
const Input = {touchDown: 0, touchUp: 1, touchCancel: 2, backKey: 3};
const DATA_FOLDER = '/data';
// Weak phones keep their frame rate by not drawing every pixel of a dense screen.
const MOST_PIXELS = 1920 * 900;

const element = (id) => document.getElementById(id);
const canvas = element('screen');
const upright = matchMedia('(orientation: portrait)');

let game = null;
let running = false;
let contextLost = false;

// From here on, whatever goes wrong ends in a message, never in a cover that stays up.
addEventListener('error', () => stop(words.crashed));

// Ends the game with a message, so that the screen is never just black. Starting again cannot mend a
// browser without WebGL 2, so that message offers no button.
function stop(message, canStartAgain = true) {
  running = false;
  followVisibility();
  element('message').textContent = message;
  element('progress').hidden = true;
  element('cover').hidden = false;
  element('again').hidden = !canStartAgain;
}

// Downloading

async function download(names) {
  const responses = await Promise.all(names.map((name) => fetch(name)));
  if (!responses.every((response) => response.ok)) throw new Error('a file is missing');
  const progress = element('progress');
  progress.max = responses.reduce((sum, response) => sum + Number(response.headers.get('content-length')), 1);

  const read = async (response) => {
    const chunks = [];
    for (const reader = response.body.getReader(); ; ) {
      const {done, value} = await reader.read();
      if (done) return new Blob(chunks).arrayBuffer();
      chunks.push(value);
      progress.value += value.length;
    }
  };
  return Promise.all(responses.map(read));
}

function loadScript(name) {
  return new Promise((onload, onerror) => {
    document.body.append(Object.assign(document.createElement('script'), {src: name, onload, onerror}));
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

async function newerBuildTookOver() {
  if (!workers?.controller) return false;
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

// There is no worker on plain http from another host, in a sandboxed frame, or where storage is blocked: the page goes
// on without.
function keepForOffline() {
  workers?.register('offline.js', {updateViaCache: 'none'}).catch(() => {});
}

// Storage

let stored = Promise.resolve();
let storeIsQueued = false;
let storageWorks = true;

function reportBlockedStorage() {
  const notice = Object.assign(element('notice'), {textContent: words.noStorage, hidden: false});
  setTimeout(() => (notice.hidden = true), 10000);
}

// What could not be read must not be overwritten, so without a load nothing is stored either.
async function loadStorage() {
  try {
    game.mountStorage(DATA_FOLDER);
    await game.syncStorage(true);
  } catch {
    storageWorks = false;
    reportBlockedStorage();
  }
}

// One transaction at a time, and one for all the writes of a frame.
function queueStore() {
  if (!storageWorks || storeIsQueued) return;
  storeIsQueued = true;
  const store = () => {
    storeIsQueued = false;
    return game.syncStorage(false);
  };
  stored = stored.then(store).catch(reportBlockedStorage);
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
    return stop(words.noDownload);
  }
  if (!document.createElement('canvas').getContext('webgl2')) return stop(words.noWebGl, false);
  if (await newerBuildTookOver().catch(() => false)) return location.reload();
  try {
    const [[wasmBinary, assets]] = await Promise.all([
      download(['pellumar.wasm', 'pellumar.data']),
      loadScript('pellumar.js'),
    ]);
    game = await loadPellumar({wasmBinary, getPreloadedPackage: () => assets, onDataWritten: queueStore});
    loaded = true;
  } catch {
    return stop(words.noDownload);
  }
  await loadStorage();
  fitCanvas();
  game._StartGame();
  running = true;
  listenForInput();
  watchForInterruptions();
  runFrames();
  keepForOffline();
}

element('turn').textContent = words.turn;
Object.assign(element('again'), {textContent: words.again, onclick: () => location.reload()});
start().catch(() => stop(words.crashed));
