// The page side of the browser build (app/WebPage.cpp is the game's side).
(function () {
  // Where the game keeps its store: $HOME/.local/share/fivefold, on IndexedDB.
  var dataDir = '/home/web_user/.local/share/fivefold';
  var syncing = false, again = false;
  Module.fivefoldSyncs = 0;  // copies to IndexedDB finished, read by the browser test

  // A few options may come with the address (fivefold.html?hero=3&tutorial-step=Completed&autoplay);
  // no others.
  var withValue = ['hero', 'seed', 'tutorial-step'], flags = ['autoplay'];
  Module.arguments = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (withValue.indexOf(key) >= 0) Module.arguments.push('--' + key, value);
    else if (flags.indexOf(key) >= 0) Module.arguments.push('--' + key);
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency('fivefold-data');
    FS.syncfs(true, function (err) {
      if (err) console.warn('fivefold: the stored progress could not be read from IndexedDB: ' + err);
      removeRunDependency('fivefold-data');
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
  });

  // After each commit to `file`: one copy at a time, and one more if a commit came in meanwhile. The copy
  // takes only files whose time changed, and two commits in one millisecond would share a time, so each
  // commit moves the file's time on by at least a millisecond.
  var lastStamp = 0;
  Module.fivefoldPersist = function (file) {
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    try { FS.utime(file, lastStamp, lastStamp); } catch (e) { console.warn('fivefold: ' + file + ': ' + e); }
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('fivefold: the store could not be copied to IndexedDB: ' + err);
      else Module.fivefoldSyncs++;
      if (again) { again = false; Module.fivefoldPersist(file); }
    });
  };

  Module.fivefoldFirstFrame = function () {
    Module.fivefoldFirstFrameAt = performance.now();
    document.getElementById('status').classList.add('gone');
  };

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  // The first tap unlocks sound and claims the back gesture (browsers only keep history entries a
  // gesture made).
  var unlocked = false;
  function firstTap() {
    var ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && document.visibilityState === 'visible') ctx.resume();
    if (unlocked) return;
    unlocked = true;
    history.pushState({ fivefold: true }, '');
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, firstTap, { capture: true, passive: true });
  });

  window.addEventListener('popstate', function () {
    if (!Module.calledRun) return;
    history.pushState({ fivefold: true }, '');
    Module._fivefold_back();
  });

  // A hidden tab or a locked phone pauses the run, and the sound stops until the page is back.
  document.addEventListener('visibilitychange', function () {
    var visible = document.visibilityState === 'visible';
    var ctx = audioContext();
    if (ctx) { if (visible && unlocked) ctx.resume(); else if (!visible) ctx.suspend(); }
    if (Module.calledRun) Module._fivefold_visible(visible ? 1 : 0);
  });

  if ('serviceWorker' in navigator && window.isSecureContext)
    window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
})();
