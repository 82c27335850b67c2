// Browser benchmark: the browser build against the spin-wheel npm library with 436 items, in the
// same headless Chromium and phone viewport, load after load in turn:
//  - the frame cost of a spinning 436-team custom wheel. A frame's cost is the time its
//    animation-frame callback takes on the page's main thread (the app's whole frame: input,
//    physics, behaviours and its WebGL drawing; the library's canvas drawing) up to a read of one
//    pixel of the canvas, which makes the browser finish that drawing first. Measured the same
//    way for both by wrapping requestAnimationFrame before the page's own scripts run;
//  - a first visit's page load to the first drawn frame (a fresh browser context: no cache, no
//    offline worker), on loopback and over a throttled phone network;
//  - the app's first custom frame at 5 and 436 teams after a cold load with the wheel saved.
// Writes the frame-cost report to stdout and the first-visit tables to FIRST_VISIT_MD.
// Usage: node frame-bench.cjs SITE SPIN_WHEEL_DIST RAZUVAD_WHEEL_TOOL FIRST_VISIT_MD > browser.md
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const t = require('../../tests/browser/support.cjs');

const [site, wheelDist, tool, firstVisitFile] = process.argv.slice(2);
const ROUNDS = 5;        // page loads per side and kind
const SAMPLE_MS = 3000;  // frames sampled per load, while the wheel spins
const TAP_AFTER = 30;    // frames after the first one before the tap on Custom, as on the desktop
const TEAMS = [5, 436];  // the first custom frame's wheel sizes (the first team numbers)
// The throttled first visit's network: 9 Mbit/s down, 1.5 Mbit/s up, 150 ms added to each request.
const FAST_4G = { latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };

const TIMING = () => {
  const raf = window.requestAnimationFrame.bind(window);
  const pixel = new Uint8Array(4);
  window.frameCosts = [];
  window.timingOn = false;
  window.afterFrame = null;  // called after each animation frame, its drawing finished
  // Drawing is finished later, off the main thread; reading one pixel back makes the frame's
  // drawing complete inside the measured time, for WebGL and for a 2D canvas alike.
  window.finishDrawing = () => {
    const c = document.querySelector('canvas');
    if (!c) return;
    const g = c.getContext('webgl2') || c.getContext('webgl');
    if (g) g.readPixels(0, 0, 1, 1, g.RGBA, g.UNSIGNED_BYTE, pixel);
    else c.getContext('2d').getImageData(0, 0, 1, 1);
  };
  window.requestAnimationFrame = (cb) => raf((ts) => {
    if (!window.timingOn) {
      cb(ts);
      if (window.afterFrame) { window.finishDrawing(); window.afterFrame(); }
      return;
    }
    const s = performance.now();
    cb(ts);
    if (window.timingFinish) window.finishDrawing();
    window.frameCosts.push(performance.now() - s);
  });
};

// The first custom frame, measured in the page: from just before razuvad.run('tap
// CustomButtonScenes') (which runs the tap's frame at once) to the end of the first frame,
// its drawing finished, after which the custom wheel's team logos are shown (their pictures
// may come in later frames).
const FIRST_CUSTOM_FRAME = () => new Promise((resolve, reject) => {
  const shown = () => window.razuvad.run('expect-active SliceLogo true').ok;
  const start = performance.now();
  const r = window.razuvad.run('tap CustomButtonScenes');
  if (!r.ok) { reject(new Error(r.message)); return; }
  window.finishDrawing();
  let frames = 1;
  if (shown()) { resolve({ ms: performance.now() - start, frames }); return; }
  window.afterFrame = () => {
    ++frames;
    if (shown()) {
      window.afterFrame = null;
      resolve({ ms: performance.now() - start, frames });
    } else if (frames >= 120) {
      window.afterFrame = null;
      reject(new Error('no team logo shown 120 frames after the tap'));
    }
  };
});

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const p = (xs, q) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * q))]; };
const ms = (x) => x.toFixed(0) + ' ms';
const verdict = (ok) => (ok ? 'met' : '**NOT met**');
const list = (xs) => xs.map((x) => x.toFixed(0)).join(', ');

// Frame costs over SAMPLE_MS: [main thread only, with the drawing finished], half the time each.
async function sample(page) {
  const part = async (finish) => {
    await page.evaluate((f) => { window.frameCosts = []; window.timingFinish = f; window.timingOn = true; }, finish);
    await page.waitForTimeout(SAMPLE_MS / 2);
    return page.evaluate(() => { window.timingOn = false; return window.frameCosts.slice(); });
  };
  return [await part(false), await part(true)];
}

// The catalogue's teams in the order of their numbers: [number, name].
function catalogueTeams() {
  const catalogue = path.join(__dirname, '..', '..', 'assets', 'catalogue');
  const teams = new Map();
  for (const f of fs.readdirSync(catalogue).filter((n) => n.endsWith('.jsonl'))) {
    for (const line of fs.readFileSync(path.join(catalogue, f), 'utf8').split('\n')) {
      if (!line.trim()) continue;
      const o = JSON.parse(line);
      if (typeof o.number === 'number' && typeof o.name === 'string') teams.set(o.number, o.name);
    }
  }
  return [...teams.entries()].sort((a, b) => a[0] - b[0]);
}

(async () => {
  const byNumber = catalogueTeams();
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'razuvad-bench-'));
  fs.writeFileSync(path.join(scratch, 'teams.json'), JSON.stringify(byNumber.map((e) => e[1])));
  fs.copyFileSync(path.join(__dirname, 'spin-wheel.html'), path.join(scratch, 'spin-wheel.html'));
  const wheelOf = (n) => t.wheelBytes(tool, byNumber.slice(0, n).map((e) => e[0]));
  const allTeams = wheelOf(byNumber.length);
  const customWheels = new Map(TEAMS.map((n) => [n, wheelOf(n)]));

  const server = await t.serve({ '/spin-wheel/': wheelDist, '/bench/': scratch, '/': site });
  const browser = await t.launch();
  const appUrl = server.url + '/index.html?ads=none', libUrl = server.url + '/bench/spin-wheel.html';
  const appReady = () => window.razuvad && window.razuvad.firstFrameAt;
  const libReady = () => window.benchWheel && window.firstFrameAt;
  const fresh = async (initScript) => {
    const context = await browser.newContext(t.PHONE);
    if (initScript) await context.addInitScript(initScript);
    return context;
  };

  // Spinning frames, and each side's first visit on loopback (the same loads).
  const app = { main: [], costs: [], loads: [] }, lib = { main: [], costs: [], loads: [] };
  const spinApp = async () => {
    const context = await fresh(TIMING);
    const page = await t.openApp(context, server.url, '?ads=none');
    app.loads.push(await page.evaluate(appReady));
    await t.reloadWithWheel(page, allTeams);
    await t.run(page, 'tap CustomButtonScenes');
    await t.frames(page, 10);
    await t.run(page, 'tap buttonSave1');
    await t.frames(page, 30);
    // one slice label per team (at this many slices the labels are too small to be shown)
    const labels = t.find(await t.dump(page, 'WheelControllerCustom'), (o) => o.name === 'SliceName').length;
    if (labels !== byNumber.length) throw new Error('the app shows ' + labels + ' slices, not ' + byNumber.length);
    await t.run(page, 'tap SpinButtonCustom');
    const [am, ac] = await sample(page);
    app.main.push(...am);
    app.costs.push(...ac);
    const turning = (await t.dump(page, 'WheelControllerCustom')).angularVelocity;
    if (!(turning > 0)) throw new Error('the app wheel stopped during the sample');
    await context.close();
  };
  const spinLib = async () => {
    const context = await fresh(TIMING);
    const page = await context.newPage();
    await page.goto(libUrl);
    await page.waitForFunction(libReady, null, { timeout: 60000 });
    lib.loads.push(await page.evaluate(libReady));
    await page.evaluate(() => window.benchWheel.spin(900));
    const [lm, lc] = await sample(page);
    lib.main.push(...lm);
    lib.costs.push(...lc);
    await context.close();
  };
  // A first visit over a throttled phone network, the files served gzip-compressed.
  const throttled = { app: [], lib: [] };
  const throttledVisit = async (url, ready) => {
    const context = await fresh();
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, ...FAST_4G });
    await page.goto(url);
    await page.waitForFunction(ready, null, { timeout: 120000 });
    const at = await page.evaluate(ready);
    await context.close();
    return at;
  };
  // The first custom frame after a cold load with a wheel of n teams saved in slot 1.
  const custom = new Map(TEAMS.map((n) => [n, { ms: [], frames: [] }]));
  const firstCustomFrame = async (n) => {
    const context = await fresh(TIMING);
    const page = await t.openApp(context, server.url, '?ads=none');
    await t.reloadWithWheel(page, customWheels.get(n));
    await t.frames(page, TAP_AFTER);
    const r = await page.evaluate(FIRST_CUSTOM_FRAME);
    const logos = t.find(await t.dump(page, 'WheelControllerCustom'), (o) => o.name === 'SliceLogo').length;
    if (logos !== n) throw new Error('the first custom wheel shows ' + logos + ' logos, not ' + n);
    custom.get(n).ms.push(r.ms);
    custom.get(n).frames.push(r.frames);
    await context.close();
  };

  for (let round = 0; round < ROUNDS; ++round) {
    // the two sides in turn, the first one changing from round to round
    const even = round % 2 === 0;
    for (const run of even ? [spinApp, spinLib] : [spinLib, spinApp]) await run();
    const visits = [[throttled.app, appUrl, appReady], [throttled.lib, libUrl, libReady]];
    for (const [into, url, ready] of even ? visits : visits.reverse()) into.push(await throttledVisit(url, ready));
    for (const n of even ? TEAMS : [...TEAMS].reverse()) await firstCustomFrame(n);
  }
  const version = browser.version();
  await browser.close();
  await server.close();
  fs.rmSync(scratch, { recursive: true, force: true });

  const ma = median(app.costs), ml = median(lib.costs);
  const row = (name, x) => '| ' + name + ' | ' + x.costs.length + ' | ' + median(x.costs).toFixed(2) + ' ms | ' +
    p(x.costs, 0.9).toFixed(2) + ' ms | ' + p(x.costs, 0.99).toFixed(2) + ' ms | ' + median(x.main).toFixed(2) + ' ms (' +
    x.main.length + ' frames) | ' + median(x.loads).toFixed(0) + ' ms |';
  const libVersion = JSON.parse(fs.readFileSync(path.resolve(wheelDist, '..', 'package.json'))).version;
  const setting = 'Chromium ' + version + ' (headless, SwiftShader WebGL and canvas), viewport 390 x 844 with touch';
  const out = [];
  out.push('Frame cost of a spinning wheel of all 436 teams, in ' + setting + ', ' + ROUNDS + ' page loads per side, ' +
           SAMPLE_MS / 1000 + ' s of frames each. Frame cost = one animation-frame callback plus a one-pixel read of the ' +
           'canvas, so the frame\'s drawing is finished inside the time; "main thread only" leaves the read out (drawing ' +
           'then finishes later, off the main thread). Page load: a first visit on loopback (see the first-visit section).');
  out.push('');
  out.push('| | frames | frame cost, median | 90th percentile | 99th percentile | main thread only, median | ' +
           'page load to first frame (median) |');
  out.push('|---|---|---|---|---|---|---|');
  out.push(row('razuvad (WebAssembly)', app));
  out.push(row('spin-wheel ' + libVersion + ' (436 items)', lib));
  out.push('');
  out.push('Ratio of the frame-cost medians (spin-wheel / razuvad): ' + (ml / ma).toFixed(1) + ' x; main thread only: ' +
           (median(lib.main) / median(app.main)).toFixed(1) + ' x. Targets: razuvad\'s median frame cost at 5 ms or less (' +
           verdict(ma <= 5) + '); its page load under 1 s (' + verdict(median(app.loads) < 1000) + ').');
  console.log(out.join('\n'));

  // The first-visit tables.
  const loadRow = (what, a, l, target, ok) => '| ' + what + ' | ' + ms(median(a)) + ' | ' + ms(median(l)) + ' | ' +
    (median(a) / median(l)).toFixed(2) + ' x | ' + target + ' | ' + verdict(ok) + ' | ' + list(a) + ' / ' + list(l) + ' |';
  const la = median(app.loads), ll = median(lib.loads), ta = median(throttled.app);
  const c5 = custom.get(TEAMS[0]), c436 = custom.get(TEAMS[1]);
  const customRatio = median(c436.ms) / median(c5.ms);
  const first = [];
  first.push('### Page load to the first drawn frame, in the browser');
  first.push('');
  first.push('A first visit: each load in a fresh browser context (no cache, no offline worker), in ' + setting + '; ' +
             'the app (`index.html?ads=none`) and the spin-wheel ' + libVersion + ' page with 436 items loaded in turn, ' +
             ROUNDS + ' loads each; the time is `performance.now()` at the end of the first animation frame that drew ' +
             '(the page\'s `razuvad.firstFrameAt`). Throttled: ' + FAST_4G.downloadThroughput * 8 / 1e6 + ' Mbit/s down, ' +
             FAST_4G.uploadThroughput * 8 / 1e6 + ' Mbit/s up, ' + FAST_4G.latency + ' ms added to each request, ' +
             'the files served gzip-compressed (tools/web/serve.cjs).');
  first.push('');
  first.push('| network | razuvad (median) | spin-wheel (median) | razuvad / spin-wheel | target | | each load (ms), ' +
             'razuvad / spin-wheel |');
  first.push('|---|---|---|---|---|---|---|');
  first.push(loadRow('loopback', app.loads, lib.loads, 'razuvad at most 1.5 x spin-wheel', la <= 1.5 * ll));
  first.push(loadRow('throttled', throttled.app, throttled.lib, 'razuvad at most 1200 ms', ta <= 1200));
  first.push('');
  first.push('### First custom frame, in the browser');
  first.push('');
  first.push('Each a cold load in a fresh context with a wheel of the first n team numbers saved in slot 1 (stored, ' +
             'then the page loaded again), ' + TAP_AFTER + ' frames after the first one, then in the page: from just ' +
             'before `razuvad.run(\'tap CustomButtonScenes\')` (the tap\'s frame runs inside that call) to the end of ' +
             'the first frame after which the custom wheel\'s team logos (`SliceLogo` objects) are shown, each frame\'s ' +
             'drawing finished by a one-pixel read of the canvas; the wheel then has n logos (their pictures may ' +
             'follow in later frames). 5 and 436 teams in turn, ' + ROUNDS + ' loads each.');
  first.push('');
  first.push('| teams | first custom frame (median) | each load | frames (median) |');
  first.push('|---|---|---|---|');
  for (const n of TEAMS) {
    const c = custom.get(n);
    first.push('| ' + n + ' | ' + median(c.ms).toFixed(1) + ' ms | ' + list(c.ms) + ' ms | ' + median(c.frames) + ' |');
  }
  first.push('| **436 / 5** | **' + customRatio.toFixed(2) + ' x** | target: at most 2 x | ' + verdict(customRatio <= 2) + ' |');
  if (firstVisitFile) fs.writeFileSync(firstVisitFile, first.join('\n') + '\n');
})().catch((e) => { console.error(e); process.exit(1); });
