// What the browser tests and the browser benchmark share: a static server for a folder on
// 127.0.0.1 (gzip-compressing what compresses), Debian's chromium (found on PATH) driven by playwright-core in a phone-sized touch
// viewport, and the app's own script driver reached through the page (razuvad.run).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.cjs': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.css': 'text/css' };

// Files sent gzip-compressed to a browser that takes it, as a web server of the site would
// (pictures are compressed already); each compressed once.
const COMPRESSIBLE = new Set(['.html', '.js', '.cjs', '.wasm', '.data', '.json', '.webmanifest', '.svg', '.css']);
const gzipped = new Map();
function gzipOf(file) {
  const key = file + ':' + fs.statSync(file).mtimeMs;
  if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  return gzipped.get(key);
}

// Serves `roots` (url prefix -> folder) on an unused port of 127.0.0.1.
function serve(roots) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    for (const [prefix, dir] of Object.entries(roots)) {
      if (!url.startsWith(prefix)) continue;
      const root = path.resolve(dir);
      let file = path.join(root, url.slice(prefix.length));
      if (!file.startsWith(root)) break;
      if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
      if (!fs.existsSync(file)) break;
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
      if (COMPRESSIBLE.has(path.extname(file)) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        const body = gzipOf(file);
        res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length, Vary: 'Accept-Encoding' });
        res.end(body);
        return;
      }
      res.writeHead(200, headers);
      fs.createReadStream(file).pipe(res);
      return;
    }
    res.writeHead(404);
    res.end('not found');
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ server, url: 'http://127.0.0.1:' + server.address().port, close: () => new Promise((r) => server.close(r)) });
  }));
}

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

module.exports = { serve, launch, PHONE, openApp, waitReady, run, dump, centreOf, touch, frames, until, find };
