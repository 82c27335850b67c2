// The page around the WebAssembly app: starts it on the full-screen canvas with its data folder
// in IndexedDB, stores each file of that folder there when the app replaces or removes it,
// lets one tab of the origin own the data folder at a time, turns the browser's back gesture
// into the back key and the app's Quit into going back to the page before it (razuvad.leave),
// passes the user's reduced-motion wish on, and offers `window.razuvad` to scripts and tests:
//   razuvad.run("tap SpinButtonDefault")  -> {ok, message}   (one script-driver line)
//   razuvad.run("dump NAME")              -> {ok, message, json}
//   razuvad.storeWheel(n, bytes)                               (puts arrN.bin in place)
// and the app's own Export wheel / Import wheel (exportFile, importFile), Share (share), the
// party board's picture (sharePicture) and the answer to a shared wheel's link (forgetLink).
//   razuvad.ready (a promise: the first frame is drawn), razuvad.saved() (a promise: every
//   change of the data folder so far is confirmed by IndexedDB), razuvad.isStored(path)
//   (whether that file's last change is), razuvad.owner (whether this tab owns the folder)
//   razuvad.flags (a promise: the flag pictures fetched after the first frame, {ok, files,
//   replaced, error})
(function () {
  'use strict';
  var DATA = '/data';
  var LOCK = 'razuvad-data';            // the Web Lock the owning tab holds while it lives
  var TAKE = 'razuvad-use-here';        // session flag: the reload after "Use here" takes the lock
  var RETRY_MS = 500;                   // a failed IndexedDB write is tried again after this
  var readyResolve;
  var ready = new Promise(function (r) { readyResolve = r; });

  // ---- the data folder in IndexedDB --------------------------------------------------------
  // Emscripten's IDBFS keeps one record per path (its database is named after the mount point)
  // and reads them all into memory at start. After that the page never writes the folder as a
  // whole: each save of the app ends in a rename onto the file's name, and that file alone
  // is written (a removal deletes its record), so a tab can never delete or revert a file it
  // did not change. A file's change counts as stored once IndexedDB has completed the write.
  var db = null;
  var owner = true;          // false once another tab took the folder: nothing more is written
  var unconfirmed = {};      // path -> writes of it under way or waiting to be tried again
  var waiters = [];

  function inData(p) { return typeof p === 'string' && p.indexOf(DATA + '/') === 0; }
  // What IDBFS keeps for a path (as its own sync would), or null: nothing to keep, delete it.
  function entryOf(path) {
    var stat;
    try { stat = FS.stat(path); } catch (e) { return null; }
    if (FS.isDir(stat.mode)) return { timestamp: stat.mtime, mode: stat.mode };
    if (FS.isFile(stat.mode)) return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
    return null;
  }
  function settle(path) {
    if (--unconfirmed[path] <= 0) delete unconfirmed[path];
    if (Object.keys(unconfirmed).length) return;
    var w = waiters; waiters = [];
    w.forEach(function (f) { f(true); });
  }
  // Writes the paths as they are now, in one transaction; each is confirmed when it completes,
  // or tried again (as it is by then) when it fails.
  function write(paths) {
    var finished = false;
    function failed(e) {
      if (finished) return;
      finished = true;
      console.warn('razuvad: storing ' + paths.join(', ') + ' failed; trying again', e && (e.name || e));
      setTimeout(function () { if (owner) write(paths); }, RETRY_MS);
    }
    try {
      var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', { durability: 'strict' });
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      paths.forEach(function (p) {
        var entry = entryOf(p);
        if (entry) store.put(entry, p); else store.delete(p);
      });
      tx.oncomplete = function () {
        if (finished) return;
        finished = true;
        paths.forEach(settle);
      };
      tx.onerror = function (e) { if (e && e.preventDefault) e.preventDefault(); failed(tx.error); };
      tx.onabort = function () { failed(tx.error); };
    } catch (e) {
      failed(e);
    }
  }
  function store(paths) {
    paths = paths.filter(function (p) { return inData(p) && !isTemporary(p); });
    if (!owner || !db || !paths.length) return;
    paths.forEach(function (p) { unconfirmed[p] = (unconfirmed[p] || 0) + 1; });
    write(paths);
  }
  function isStored(path) { return !unconfirmed[path]; }

  // ---- the flag pictures, after the first frame ---------------------------------------------
  // No first frame shows a flag, so they come in a package of their own (razuvad-flags.data,
  // made by tools/web/pack-files.py: a 32-bit little-endian length, a JSON index of
  // {path, size} that long, then the files' bytes in index order), fetched once the first
  // frame is drawn so that it never takes bandwidth from the module and the main data. Its
  // files are written where the app reads them, and the app is told: flags drawn as stand-ins
  // until then are drawn from the files. A package that does not come leaves the stand-ins.
  var FLAGS = 'razuvad-flags.data';
  var FLAG_FOLDER = '/assets/built/flags/';
  var flagsResolve;
  var flags = new Promise(function (r) { flagsResolve = r; });
  // The files of a package, checked whole before any is written: [{path, bytes}].
  function unpack(buf) {
    if (buf.byteLength < 4) throw new Error('the package is cut short');
    var length = new DataView(buf).getUint32(0, true);
    if (4 + length > buf.byteLength) throw new Error('the package is cut short');
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buf, 4, length)));
    var at = 4 + length;
    return index.files.map(function (f) {
      var name = typeof f.path === 'string' && f.path.indexOf(FLAG_FOLDER) === 0 ? f.path.slice(FLAG_FOLDER.length) : '';
      if (!/^[A-Za-z0-9_.-]+$/.test(name) || name.indexOf('..') >= 0) throw new Error('no flag file: ' + f.path);
      if (!(f.size >= 0) || at + f.size > buf.byteLength) throw new Error('the package is cut short at ' + f.path);
      var file = { path: FLAG_FOLDER + name, bytes: new Uint8Array(buf, at, f.size) };
      at += f.size;
      return file;
    });
  }
  function fetchFlags() {
    return fetch(FLAGS).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    }).then(function (buf) {
      var files = unpack(buf);
      FS.mkdirTree(FLAG_FOLDER);
      files.forEach(function (f) { FS.writeFile(f.path, f.bytes); });
      var replaced = Module._razuvad_files_arrived();
      flagsResolve({ ok: true, files: files.length, replaced: replaced });
    }).catch(function (e) {
      var why = (e && e.message) || String(e);
      console.warn('razuvad: the flag pictures did not come (' + why + '); stand-ins are shown for them');
      flagsResolve({ ok: false, files: 0, replaced: 0, error: why });
    });
  }
  function saved() {
    if (!Object.keys(unconfirmed).length) return Promise.resolve(true);
    return new Promise(function (r) { waiters.push(r); });
  }

  // A rename onto a name of the folder is the moment a save lands (the app writes a temporary
  // file and renames it over the old one; a file kept aside is renamed too): the new name is
  // stored and the old one's record goes. An unlink removes the record.
  function watchDataFolder() {
    var rename = FS.rename, unlink = FS.unlink;
    FS.rename = function (from, to) {
      var r = rename.apply(FS, arguments);
      store([to, from]);
      return r;
    };
    FS.unlink = function (p) { var r = unlink.apply(FS, arguments); store([p]); return r; };
  }
  // The app's temporary files (".NAME.<16 hex digits>.tmp") are never stored, nor deleted.
  function isTemporary(p) { return /\/\.[^\/]*\.tmp$/.test(p); }

  // ---- one tab owns the data folder --------------------------------------------------------
  // The owning tab holds a Web Lock for as long as it lives. Another tab of the origin does not
  // start the app: it says so and offers "Use here", which reloads it to take the lock from the
  // owner (a stolen lock stops the owner's app and its writes at once), so two tabs never edit
  // at once and the tab that takes over reads what the other saved. Without Web Locks every
  // tab runs, and the per-file writes above still keep each tab's files whole.
  function takeOwnership(start) {
    if (!navigator.locks || !navigator.locks.request) { start(); return; }
    var take = false;
    try { take = sessionStorage.getItem(TAKE) === '1'; sessionStorage.removeItem(TAKE); } catch (e) { /* none */ }
    navigator.locks.request(LOCK, take ? { steal: true } : { ifAvailable: true }, function (lock) {
      if (!lock) { elsewhere(); return; }
      start();
      return new Promise(function () {});  // held until the page goes
    }).catch(function () {
      // the lock was taken by another tab's "Use here"
      owner = false;
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      elsewhere();
    });
  }
  function elsewhere() {
    owner = false;
    window.razuvad.owner = false;
    var s = document.getElementById('status');
    if (s) s.remove();
    var panel = document.getElementById('elsewhere');
    if (panel) panel.hidden = false;
  }
  function useHere() {
    try { sessionStorage.setItem(TAKE, '1'); } catch (e) { /* the lock is asked for as usual */ }
    location.reload();
  }
  // Asked for at once, while the module downloads; the app reads the data folder once it is
  // this tab's (never, while another tab has it).
  var owned = new Promise(takeOwnership);
  var useHereButton = document.getElementById('use-here');
  if (useHereButton) useHereButton.addEventListener('click', useHere);

  // How deep this tab's history was when the app first opened in it (kept across reloads): the
  // pages before that are where Quit goes back to. With none, the app offers no Quit.
  var depth = history.length;
  try {
    depth = Number(sessionStorage.getItem('razuvad-depth')) || depth;
    sessionStorage.setItem('razuvad-depth', String(depth));
  } catch (e) { /* no session storage: this load's depth */ }

  // A shared wheel's link ("#wheel=79,82") is handed to the app, which offers to add it; once
  // answered the app calls forgetLink and the address loses the fragment.
  var openedLink = /^#wheel/.test(location.hash) ? location.hash : '';
  function plainAddress() { return location.pathname + location.search; }
  function forgetLink() {
    openedLink = '';
    history.replaceState(history.state, '', plainAddress());
  }
  // A wheel link opened while the page is already up starts the page again with it.
  window.addEventListener('hashchange', function () {
    if (/^#wheel/.test(location.hash) && location.hash !== openedLink) location.reload();
  });

  function args() {
    var a = ['--data-dir', DATA, '--ads', 'house'];
    var q = new URLSearchParams(location.search);
    if (q.get('seed')) a.push('--seed', q.get('seed'));
    if (q.get('ads')) a[3] = q.get('ads');
    if (window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches) a.push('--reduced-motion');
    if (depth <= 1) a.push('--no-quit');
    if (openedLink) a.push('--link', openedLink);
    return a;
  }

  var canvas = document.getElementById('canvas');
  // The drawing context is made while the module is still on its way: a page's first WebGL
  // context takes long to make (hundreds of milliseconds on a software GPU), and the app's own
  // request later gets this same context back. The attributes are the ones the app's start
  // asks for (its EGL config: no alpha, depth, no stencil, no multisampling); it enables no
  // extension.
  var GL_TYPE = 'webgl', GL_ATTRIBUTES = { alpha: false, depth: true, stencil: false, antialias: false };
  setTimeout(function () {
    if (!canvas.getContext(GL_TYPE, GL_ATTRIBUTES)) cannotDraw();
  }, 0);
  // The app draws with WebGL only: a browser that has it turned off is told so (by the page,
  // and by the app when it cannot make its renderer).
  function cannotDraw() {
    var s = document.getElementById('status');
    if (s) s.textContent = 'razuvad needs WebGL, which this browser has turned off or does not have';
  }
  window.Module = {
    canvas: canvas,
    arguments: args(),
    preRun: [function () {
      FS.mkdir(DATA);
      FS.mount(IDBFS, {}, DATA);
      addRunDependency('razuvad-data');
      owned.then(function () {
        FS.syncfs(true, function (err) {
          if (err) console.error('razuvad: reading the data folder failed', err);
          IDBFS.getDB(DATA, function (e, database) {
            if (e) console.error('razuvad: the data folder cannot be stored', e);
            db = database || null;
            watchDataFolder();
            removeRunDependency('razuvad-data');
          });
        });
      });
    }],
    onFirstFrame: function () {
      var s = document.getElementById('status');
      if (s) s.remove();
      window.razuvad.firstFrameAt = performance.now();
      readyResolve();
      // then the flags, and the offline copy once they are in (its copying of every file
      // would otherwise share the network with them)
      fetchFlags().then(registerOffline);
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
    // The entry below may still hold a forgotten link: the new top entry does not.
    history.pushState({ razuvad: 'top' }, '', openedLink ? undefined : plainAddress());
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

  // A picture of the data folder handed to the user (the party board): the share sheet with the
  // file where the browser can share files (1), else a download (2); 0 when there is no file.
  function sharePicture(file, name, title) {
    var bytes;
    try { bytes = FS.readFile(file); } catch (e) { console.warn('razuvad: no picture in ' + file); return 0; }
    var picture = null;
    try { picture = new File([bytes], name, { type: 'image/png' }); } catch (e) { picture = null; }
    if (picture && navigator.canShare && navigator.share && navigator.canShare({ files: [picture] })) {
      navigator.share({ files: [picture], title: title }).catch(function (e) { console.log('razuvad: share closed', e && e.name); });
      return 1;
    }
    var url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    var a = document.createElement('a');
    a.href = url; a.download = name;
    document.body.appendChild(a); a.click(); a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
    return 2;
  }

  window.razuvad = {
    run: run, ready: ready, saved: saved, isStored: isStored, owner: true, leave: leave,
    storeWheel: storeWheel, share: share, forgetLink: forgetLink, cannotDraw: cannotDraw,
    exportFile: exportFile, importFile: importFile, useHere: useHere, sharePicture: sharePicture,
    firstFrameAt: null, flags: flags
  };

  // Offline after the first visit: the worker is registered after the first frame and the
  // flags, since installing it fetches every file of the site.
  function registerOffline() {
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('razuvad: no offline cache', e); });
  }
})();
