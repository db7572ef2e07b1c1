// Compiled into the game's script: hands the page the parts of the runtime that it needs.
Module.mountStorage = (folder) => {
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
};
Module.syncStorage = (load) =>
  new Promise((resolve, reject) => FS.syncfs(load, (error) => (error ? reject(error) : resolve())));
Module.audioContext = () => AL.currentCtx && AL.currentCtx.audioCtx;
