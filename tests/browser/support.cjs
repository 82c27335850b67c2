// What the browser tests and the browser benchmark share: the site's local server
// (tools/web/serve.cjs, as `make web-run` runs it), Debian's chromium (found on PATH) driven by
// playwright-core in a phone-sized touch viewport, the app's own script driver reached through
// the page (razuvad.run), and a saved wheel put in place before a load.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serve } = require('../../tools/web/serve.cjs');

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (make web installs Debian\'s chromium)');
}

async function launch() {
  return chromium.launch({ executablePath: chromiumPath(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'] });
}

const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, acceptDownloads: true };

// Opens the app and waits for its first drawn frame.
async function openApp(context, baseUrl, query) {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(baseUrl + '/index.html' + (query || ''));
  await waitReady(page);
  return page;
}
async function waitReady(page) {
  await page.waitForFunction(() => window.razuvad && window.razuvad.firstFrameAt !== null, null, { timeout: 60000 });
}

// The bytes of a saved wheel of these team numbers, written by the desktop's razuvad-wheel.
function wheelBytes(tool, numbers) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'razuvad-wheel-'));
  const file = path.join(scratch, 'arr1.bin');
  try {
    execFileSync(tool, ['write', file, ...numbers.map(String)]);
    return [...fs.readFileSync(file)];
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}
// Stores `bytes` as saved wheel 1 of the open app and loads the page again, so the app starts
// with that wheel as a returning visitor's would; waits for the first drawn frame.
async function reloadWithWheel(page, bytes) {
  await page.evaluate((b) => { window.razuvad.storeWheel(1, new Uint8Array(b)); return window.razuvad.saved(); }, bytes);
  await page.reload();
  await waitReady(page);
}

// One script-driver line in the page; throws with the driver's message when it fails.
async function run(page, line) {
  const r = await page.evaluate((l) => window.razuvad.run(l), line);
  if (!r.ok) throw new Error(line + ': ' + r.message);
  return r;
}
async function dump(page, name) { return (await run(page, 'dump ' + JSON.stringify(name))).json; }

// The page point (CSS pixels) at the centre of an object's dumped screenRect.
async function centreOf(page, name) {
  const o = await dump(page, name);
  if (!o.screenRect) throw new Error(name + ' has no screenRect');
  if (!o.active) throw new Error(name + ' is not shown');
  const c = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, sx: r.width / Module.canvas.width, sy: r.height / Module.canvas.height };
  });
  const s = o.screenRect;
  return { x: c.left + (s.x + s.width / 2) * c.sx, y: c.top + (s.y + s.height / 2) * c.sy };
}
// A real touch (touchstart, touchend) where the object is drawn; then a few frames pass.
async function touch(page, name) {
  const p = await centreOf(page, name);
  await page.touchscreen.tap(p.x, p.y);
  await frames(page, 3);
}
// Waits for n more frames of the running app (real animation frames, not script frames).
async function frames(page, n) {
  await page.evaluate((k) => new Promise((resolve) => {
    let left = k;
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}
// Waits (in real frames) until fn(page) gives a truthy value.
async function until(page, what, fn, seconds) {
  const end = Date.now() + (seconds || 60) * 1000;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await frames(page, 5);
  }
}
function find(tree, pred, out) {
  out = out || [];
  if (pred(tree)) out.push(tree);
  for (const c of tree.children || []) find(c, pred, out);
  return out;
}

module.exports = { serve, launch, PHONE, openApp, waitReady, wheelBytes, reloadWithWheel, run, dump, centreOf, touch, frames, until, find };
