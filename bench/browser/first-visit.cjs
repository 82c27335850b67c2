// Browser benchmark: first visits of two builds of the site, in turn, over the throttled phone
// network of frame-bench.cjs (9 Mbit/s down, 1.5 Mbit/s up, 150 ms added to each request; no
// cache, no offline worker yet; files served gzip-compressed). Per visit: page load to the
// first drawn frame, the bytes over the wire before it (the page and every response finished
// by then) and in all once the flag pictures are in (where the build fetches them later).
// Usage: NODE_PATH=build/web-node/node_modules node first-visit.cjs NAME=SITE NAME=SITE [ROUNDS]
'use strict';
const t = require('../../tests/browser/support.cjs');

const sites = process.argv.slice(2, 4).map((a) => { const i = a.indexOf('='); return { name: a.slice(0, i), dir: a.slice(i + 1) }; });
const ROUNDS = Number(process.argv[4] || 7);
const FAST_4G = { latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

// What the server sent, as the responses finished (wall-clock ms): the page's requests and the
// offline worker's alike.
const sent = [];
function countSent(server) {
  // ahead of the server's own handler, which may answer at once
  server.prependListener('request', (req, res) => {
    let bytes = 0;
    const write = res.write.bind(res), end = res.end.bind(res);
    res.write = (chunk, ...rest) => { if (chunk && chunk.length) bytes += chunk.length; return write(chunk, ...rest); };
    res.end = (chunk, ...rest) => { if (chunk && chunk.length) bytes += chunk.length; return end(chunk, ...rest); };
    res.on('finish', () => sent.push({ url: req.url, at: Date.now(), bytes }));
  });
}

async function visit(browser, url) {
  const context = await browser.newContext(t.PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...FAST_4G });
  sent.length = 0;
  await page.goto(url);
  await page.waitForFunction(() => window.razuvad && window.razuvad.firstFrameAt, null, { timeout: 120000 });
  const firstFrame = await page.evaluate(() => window.razuvad.firstFrameAt);
  const firstFrameWall = await page.evaluate(() => performance.timeOrigin + window.razuvad.firstFrameAt);
  await page.evaluate(() => window.razuvad.flags || null);  // the flags, where they come later
  await page.waitForTimeout(500);
  // The page's own view: what came over the wire (transferSize) by the first frame, and in all.
  const own = await page.evaluate((ff) => {
    const nav = performance.getEntriesByType('navigation')[0];
    let before = nav.transferSize, all = nav.transferSize;
    for (const e of performance.getEntriesByType('resource')) {
      all += e.transferSize;
      if (e.responseEnd <= ff) before += e.transferSize;
    }
    return { before, all };
  }, firstFrame);
  const served = sent.filter((x) => x.at <= firstFrameWall).reduce((n, x) => n + x.bytes, 0);
  await context.close();
  return { firstFrame, before: own.before, all: own.all, served };
}

(async () => {
  const roots = {};
  sites.forEach((s, i) => { roots['/' + i + '/'] = s.dir; });
  const server = await t.serve(roots);
  countSent(server.server);
  const browser = await t.launch();
  const runs = sites.map(() => []);
  for (let r = 0; r < ROUNDS; ++r) {
    for (let i = 0; i < sites.length; ++i) {
      const k = r % 2 ? sites.length - 1 - i : i;  // ABBA: neither goes first every round
      runs[k].push(await visit(browser, server.url + '/' + k + '/index.html?ads=none'));
    }
  }
  const version = browser.version();
  await browser.close();
  await server.close();
  const kb = (b) => (b / 1024).toFixed(0) + ' KB';
  const out = ['First visits over a throttled network (' + FAST_4G.downloadThroughput * 8 / 1e6 + ' Mbit/s down, ' +
    FAST_4G.latency + ' ms latency, no cache, gzip-compressed files), ' + ROUNDS + ' each, alternating, Chromium ' +
    version + ' (headless), viewport 390 x 844.', '',
    '| build | page load to first frame, median (min - max) | bytes before the first frame (page) | ' +
    'bodies the server sent before it (page and offline worker) | bytes in all (page) |',
    '|---|---|---|---|---|'];
  sites.forEach((s, i) => {
    const f = runs[i].map((x) => x.firstFrame);
    out.push('| ' + s.name + ' | ' + median(f).toFixed(0) + ' ms (' + Math.min(...f).toFixed(0) + ' - ' +
      Math.max(...f).toFixed(0) + ') | ' + kb(median(runs[i].map((x) => x.before))) + ' | ' +
      kb(median(runs[i].map((x) => x.served))) + ' | ' + kb(median(runs[i].map((x) => x.all))) + ' |');
  });
  console.log(out.join('\n'));
})().catch((e) => { console.error(e); process.exit(1); });
