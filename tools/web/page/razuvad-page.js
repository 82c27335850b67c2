// The page around the WebAssembly app: starts it on the full-screen canvas with its data folder
// in IndexedDB, keeps that folder saved after every change, turns the browser's back gesture
// into the back key and the app's Quit into going back to the page before it (razuvad.leave),
// passes the user's reduced-motion wish on, and offers `window.razuvad` to scripts and tests:
//   razuvad.run("tap SpinButtonDefault")  -> {ok, message}   (one script-driver line)
//   razuvad.run("dump NAME")              -> {ok, message, json}
//   razuvad.storeWheel(n, bytes)                               (puts arrN.bin in place)
// and the app's own Export wheel / Import wheel (exportFile, importFile) and Share (share).
//   razuvad.ready (a promise: the first frame is drawn), razuvad.saved() (a promise: the
//   data folder is written to IndexedDB)
(function () {
  'use strict';
  var DATA = '/data';
  var readyResolve;
  var ready = new Promise(function (r) { readyResolve = r; });
  var syncing = false, again = false, waiters = [];

  // One write of the data folder to IndexedDB at a time; changes made meanwhile are written by
  // one more pass when it ends.
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('razuvad: saving the data folder failed', err);
      if (again) { again = false; persist(); return; }
      var w = waiters; waiters = [];
      w.forEach(function (f) { f(!err); });
    });
  }
  function saved() {
    if (!syncing && !again) return Promise.resolve(true);
    return new Promise(function (r) { waiters.push(r); });
  }

  // Every save of the app replaces its file by renaming a finished temporary file over it, and
  // a file moved aside is renamed too: a rename in the data folder is the moment to persist.
  function watchDataFolder() {
    var rename = FS.rename, unlink = FS.unlink;
    function inData(p) { return typeof p === 'string' && (p === DATA || p.indexOf(DATA + '/') === 0); }
    FS.rename = function (from, to) { var r = rename.apply(FS, arguments); if (inData(to)) persist(); return r; };
    FS.unlink = function (p) { var r = unlink.apply(FS, arguments); if (inData(p)) persist(); return r; };
  }

  // How deep this tab's history was when the app first opened in it (kept across reloads): the
  // pages before that are where Quit goes back to. With none, the app offers no Quit.
  var depth = history.length;
  try {
    depth = Number(sessionStorage.getItem('razuvad-depth')) || depth;
    sessionStorage.setItem('razuvad-depth', String(depth));
  } catch (e) { /* no session storage: this load's depth */ }

  function args() {
    var a = ['--data-dir', DATA, '--ads', 'house'];
    var q = new URLSearchParams(location.search);
    if (q.get('seed')) a.push('--seed', q.get('seed'));
    if (q.get('ads')) a[3] = q.get('ads');
    if (window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches) a.push('--reduced-motion');
    if (depth <= 1) a.push('--no-quit');
    return a;
  }

  var canvas = document.getElementById('canvas');
  window.Module = {
    canvas: canvas,
    arguments: args(),
    preRun: [function () {
      FS.mkdir(DATA);
      FS.mount(IDBFS, {}, DATA);
      addRunDependency('razuvad-data');
      FS.syncfs(true, function (err) {
        if (err) console.error('razuvad: reading the data folder failed', err);
        watchDataFolder();
        removeRunDependency('razuvad-data');
      });
    }],
    onFirstFrame: function () {
      var s = document.getElementById('status');
      if (s) s.remove();
      window.razuvad.firstFrameAt = performance.now();
      readyResolve();
    },
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); }
  };

  // The back gesture: one history entry of our own is kept on top; going back from it presses
  // the app's back key and puts the entry back.
  history.replaceState({ razuvad: 'base' }, '');
  history.pushState({ razuvad: 'top' }, '');
  var leaving = false;
  window.addEventListener('popstate', function () {
    if (leaving) return;
    if (Module._razuvad_back) Module._razuvad_back();
    history.pushState({ razuvad: 'top' }, '');
  });
  // Quit: back past the app's own entries to the page before it (the app is always on its top
  // entry, which is the last of the tab's history).
  function leave() {
    if (depth <= 1) return;
    leaving = true;
    history.go(-(history.length - depth + 1));
  }

  function run(line) {
    var r = JSON.parse(Module.UTF8ToString(Module.ccall('razuvad_run', 'number', ['string'], [line])));
    if (r.ok && /^\s*dump\b/.test(line)) r.json = JSON.parse(r.message);
    return r;
  }

  function wheelFile(n) { return DATA + '/arr' + n + '.bin'; }
  // Writes bytes as wheel n the way the app saves (a temporary file renamed over the old); the
  // benchmark puts its wheel in place with it.
  function storeWheel(n, bytes) {
    var tmp = wheelFile(n) + '.import';
    FS.writeFile(tmp, bytes);
    FS.rename(tmp, wheelFile(n));
  }
  // The app's Export wheel / Import wheel: a file of the data folder downloaded as it is, or
  // replaced by a picked one (a temporary file renamed over it, as the app saves); after an
  // import the page starts again once the data folder is stored, so the app reads the file as
  // at any start (and keeps a file it cannot read aside, as it does on the desktop).
  function exportFile(file, name) {
    var bytes;
    try { bytes = FS.readFile(file); } catch (e) { console.warn('razuvad: nothing to export in ' + file); return; }
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    var a = document.createElement('a');
    a.href = url; a.download = name;
    document.body.appendChild(a); a.click(); a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
  }
  function importFile(file) {
    var input = document.createElement('input');
    input.type = 'file'; input.accept = '.bin,application/octet-stream';
    input.onchange = function () {
      var f = input.files && input.files[0];
      if (!f) return;
      f.arrayBuffer().then(function (buf) {
        FS.writeFile(file + '.import', new Uint8Array(buf));
        FS.rename(file + '.import', file);
        return saved();
      }).then(function () { location.reload(); }, function (e) { console.error('razuvad: import failed', e); });
    };
    input.click();
  }

  // The browser's share sheet, where it has one: 1 when the text was handed to it.
  function share(subject, text) {
    if (!navigator.share) return 0;
    navigator.share({ title: subject, text: text }).catch(function (e) { console.log('razuvad: share closed', e && e.name); });
    return 1;
  }

  window.razuvad = {
    run: run, ready: ready, saved: saved, persist: persist, leave: leave,
    storeWheel: storeWheel, share: share,
    exportFile: exportFile, importFile: importFile,
    firstFrameAt: null
  };

  // Offline after the first visit.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('razuvad: no offline cache', e); });
})();
