// Compiled into the game's script: hands the page the parts of the runtime that it needs.

// Beside its files, the save's database names the window whose turn it is to play, in a record that the file system
// never reads, since it has no time. A store checks that record in the very transaction that writes, so a window whose
// turn was taken while it was frozen or hung writes nothing over the save of the window that plays now.
const TURN_RECORD = 'turn';
let turn = null;
let storage = null;

Module.mountStorage = (folder) => {
  FS.mkdir(folder);
  storage = FS.mount(IDBFS, {}, folder).mount;
};

Module.takeStorage = (window) =>
  new Promise((resolve, reject) =>
    IDBFS.getDB(storage.mountpoint, (error, database) => {
      if (error) return reject(error);
      try {
        const writes = database.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        writes.objectStore(IDBFS.DB_STORE_NAME).put(window, TURN_RECORD);
        writes.oncomplete = () => resolve((turn = window));
        writes.onabort = () => reject(writes.error);
      } catch (error) {
        reject(error);
      }
    }),
  );

const turnTaken = () => Object.assign(new Error('another window has taken the turn'), {turnTaken: true});

// As the file system's own store: what is new or changed since the last is written, and what is gone is deleted.
function store(resolve, reject) {
  IDBFS.getLocalSet(storage, (error, local) => {
    if (error) return reject(error);
    IDBFS.getRemoteSet(storage, (error, remote) => {
      if (error) return reject(error);
      const time = (entry) => entry && entry.timestamp.getTime();
      const isChanged = (path) => time(local.entries[path]) !== time(remote.entries[path]);
      const changed = Object.keys(local.entries).filter(isChanged);
      const gone = Object.keys(remote.entries).filter((path) => !local.entries[path]);
      let writes;
      try {
        writes = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (error) {
        return reject(error);
      }
      const files = writes.objectStore(IDBFS.DB_STORE_NAME);
      let taken = false;
      if (turn !== null) {
        files.get(TURN_RECORD).onsuccess = ({target}) => target.result === turn || ((taken = true), writes.abort());
      }
      // Folders before the files in them, and files before the folders that held them.
      for (const path of changed.sort()) {
        IDBFS.loadLocalEntry(path, (error, entry) => (error ? writes.abort() : files.put(entry, path)));
      }
      for (const path of gone.sort().reverse()) files.delete(path);
      writes.oncomplete = () => resolve();
      writes.onabort = () => reject(taken ? turnTaken() : writes.error || new Error('the store was cut short'));
    });
  });
}

Module.syncStorage = (load) =>
  new Promise((resolve, reject) =>
    load ? FS.syncfs(true, (error) => (error ? reject(error) : resolve())) : store(resolve, reject),
  );
Module.audioContext = () => AL.currentCtx && AL.currentCtx.audioCtx;
