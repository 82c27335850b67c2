// Browser benchmark: the frame cost of a spinning 436-team custom wheel in the browser build
// against the spin-wheel npm library with 436 items, in the same headless Chromium and phone
// viewport, and page load to the first drawn frame for both. A frame's cost is the time its
// animation-frame callback takes on the page's main thread (the app's whole frame: input,
// physics, behaviours and its WebGL drawing; the library's canvas drawing) up to a read of one
// pixel of the canvas, which makes the browser finish that drawing first. Measured the same way
// for both by wrapping requestAnimationFrame before the page's own scripts run.
// Usage: node frame-bench.cjs SITE SPIN_WHEEL_DIST RAZUVAD_WHEEL_TOOL > browser.md
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const t = require('../../tests/browser/support.cjs');

const [site, wheelDist, tool] = process.argv.slice(2);
const ROUNDS = 3;        // page loads per side
const SAMPLE_MS = 3000;  // frames sampled per load, while the wheel spins
// The throttled first visit's network: 9 Mbit/s down, 1.5 Mbit/s up, 150 ms added to each request.
const FAST_4G = { latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };

const TIMING = () => {
  const raf = window.requestAnimationFrame.bind(window);
  const pixel = new Uint8Array(4);
  window.frameCosts = [];
  window.timingOn = false;
  // Drawing is finished later, off the main thread; reading one pixel back makes the frame's
  // drawing complete inside the measured time, for WebGL and for a 2D canvas alike.
  const finish = () => {
    const c = document.querySelector('canvas');
    if (!c) return;
    const g = c.getContext('webgl2') || c.getContext('webgl');
    if (g) g.readPixels(0, 0, 1, 1, g.RGBA, g.UNSIGNED_BYTE, pixel);
    else c.getContext('2d').getImageData(0, 0, 1, 1);
  };
  window.requestAnimationFrame = (cb) => raf((ts) => {
    if (!window.timingOn) { cb(ts); return; }
    const s = performance.now();
    cb(ts);
    if (window.timingFinish) finish();
    window.frameCosts.push(performance.now() - s);
  });
};
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const p = (xs, q) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * q))]; };

// Frame costs over SAMPLE_MS: [main thread only, with the drawing finished], half the time each.
async function sample(page) {
  const part = async (finish) => {
    await page.evaluate((f) => { window.frameCosts = []; window.timingFinish = f; window.timingOn = true; }, finish);
    await page.waitForTimeout(SAMPLE_MS / 2);
    return page.evaluate(() => { window.timingOn = false; return window.frameCosts.slice(); });
  };
  return [await part(false), await part(true)];
}

(async () => {
  const catalogue = path.join(__dirname, '..', '..', 'assets', 'catalogue');
  const teams = [];
  for (const f of fs.readdirSync(catalogue).filter((n) => n.endsWith('.jsonl'))) {
    for (const line of fs.readFileSync(path.join(catalogue, f), 'utf8').split('\n')) {
      if (!line.trim()) continue;
      const o = JSON.parse(line);
      if (typeof o.number === 'number' && typeof o.name === 'string') teams.push(o);
    }
  }
  const byNumber = [...new Map(teams.map((o) => [o.number, o.name])).entries()].sort((a, b) => a[0] - b[0]);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'razuvad-bench-'));
  fs.writeFileSync(path.join(scratch, 'teams.json'), JSON.stringify(byNumber.map((e) => e[1])));
  const wheelFile = path.join(scratch, 'arr1.bin');
  execFileSync(tool, ['write', wheelFile, ...byNumber.map((e) => String(e[0]))]);
  const wheelBytes = [...fs.readFileSync(wheelFile)];
  fs.copyFileSync(path.join(__dirname, 'spin-wheel.html'), path.join(scratch, 'spin-wheel.html'));

  const server = await t.serve({ '/spin-wheel/': wheelDist, '/bench/': scratch, '/': site });
  const browser = await t.launch();
  const app = { main: [], costs: [], loads: [] }, lib = { main: [], costs: [], loads: [] };
  for (let round = 0; round < ROUNDS; ++round) {
    // the app: a 436-team wheel in slot 1, custom mode, one spin
    let context = await browser.newContext(t.PHONE);
    await context.addInitScript(TIMING);
    let page = await t.openApp(context, server.url, '?ads=none');
    await page.evaluate((b) => { window.razuvad.storeWheel(1, new Uint8Array(b)); return window.razuvad.saved(); }, wheelBytes);
    await page.reload();
    await t.waitReady(page);
    app.loads.push(await page.evaluate(() => window.razuvad.firstFrameAt));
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

    // the library: the same items, spinning at a steady speed
    context = await browser.newContext(t.PHONE);
    await context.addInitScript(TIMING);
    page = await context.newPage();
    await page.goto(server.url + '/bench/spin-wheel.html');
    await page.waitForFunction(() => window.benchWheel && window.firstFrameAt, null, { timeout: 60000 });
    lib.loads.push(await page.evaluate(() => window.firstFrameAt));
    await page.evaluate(() => window.benchWheel.spin(900));
    const [lm, lc] = await sample(page);
    lib.main.push(...lm);
    lib.costs.push(...lc);
    await context.close();
  }
  // A first visit over a throttled phone network: a fresh context (no cache, no offline
  // worker), the files served gzip-compressed, page load to the first drawn frame.
  const throttled = { app: [], lib: [] };
  const firstVisit = async (url, ready) => {
    const context = await browser.newContext(t.PHONE);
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
  for (let round = 0; round < ROUNDS; ++round) {
    throttled.app.push(await firstVisit(server.url + '/?ads=none', () => window.razuvad && window.razuvad.firstFrameAt));
    throttled.lib.push(await firstVisit(server.url + '/bench/spin-wheel.html', () => window.firstFrameAt));
  }
  const version = browser.version();
  await browser.close();
  await server.close();

  const ma = median(app.costs), ml = median(lib.costs);
  const row = (name, x) => '| ' + name + ' | ' + x.costs.length + ' | ' + median(x.costs).toFixed(2) + ' ms | ' +
    p(x.costs, 0.9).toFixed(2) + ' ms | ' + p(x.costs, 0.99).toFixed(2) + ' ms | ' + median(x.main).toFixed(2) + ' ms (' +
    x.main.length + ' frames) | ' + median(x.loads).toFixed(0) + ' ms |';
  const libVersion = JSON.parse(fs.readFileSync(path.resolve(wheelDist, '..', 'package.json'))).version;
  const out = [];
  out.push('Frame cost of a spinning wheel of all 436 teams, in Chromium ' + version + ' (headless, SwiftShader ' +
           'WebGL and canvas), viewport 390 x 844 with touch, ' + ROUNDS + ' page loads per side, ' + SAMPLE_MS / 1000 +
           ' s of frames each. Frame cost = one animation-frame callback plus a one-pixel read of the canvas, so the ' +
           'frame\'s drawing is finished inside the time; "main thread only" leaves the read out (drawing then finishes ' +
           'later, off the main thread).');
  out.push('');
  out.push('| | frames | frame cost, median | 90th percentile | 99th percentile | main thread only, median | ' +
           'page load to first frame (median) |');
  out.push('|---|---|---|---|---|---|---|');
  out.push(row('razuvad (WebAssembly)', app));
  out.push(row('spin-wheel ' + libVersion + ' (436 items)', lib));
  out.push('');
  out.push('Ratio of the frame-cost medians (spin-wheel / razuvad): ' + (ml / ma).toFixed(1) + ' x; main thread only: ' +
           (median(lib.main) / median(app.main)).toFixed(1) + ' x. Targets: razuvad\'s median frame cost at 5 ms or less (' +
           (ma <= 5 ? 'met' : 'NOT met') + '); its page load under 1 s (' + (median(app.loads) < 1000 ? 'met' : 'NOT met') + ').');
  out.push('');
  out.push('First visit over a throttled network (' + FAST_4G.downloadThroughput * 8 / 1e6 + ' Mbit/s down, ' +
           FAST_4G.uploadThroughput * 8 / 1e6 + ' Mbit/s up, ' + FAST_4G.latency + ' ms latency; no cache; files served ' +
           'gzip-compressed), page load to the first drawn frame, median of ' + ROUNDS + ': razuvad ' +
           median(throttled.app).toFixed(0) + ' ms, spin-wheel ' + median(throttled.lib).toFixed(0) + ' ms (' +
           (median(throttled.app) / median(throttled.lib)).toFixed(1) + ' x). Target: razuvad at most 1200 ms (' +
           (median(throttled.app) <= 1200 ? 'met' : 'NOT met') + ').');
  console.log(out.join('\n'));
})().catch((e) => { console.error(e); process.exit(1); });
