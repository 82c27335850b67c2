// The site's local server (tools/web/serve.cjs): what it sends compressed and what it refuses.
// Plain HTTP requests with the path sent as written (no browser to tidy it), against a small
// folder that has a sibling folder, a file beside it and a link leading out of it.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../../tools/web/serve.cjs');

const top = fs.mkdtempSync(path.join(os.tmpdir(), 'razuvad-serve-'));
const site = path.join(top, 'site');
const PAGE = '<!doctype html><p>' + 'wheel '.repeat(200) + '</p>';
const SCRIPT = 'console.log("' + 'x'.repeat(2000) + '");';
const SUB = 'sub page '.repeat(50);
const PICTURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 1, 2, 3, 4, 5, 6, 7, 8]);
fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
fs.mkdirSync(path.join(top, 'site-other'));
fs.writeFileSync(path.join(site, 'index.html'), PAGE);
fs.writeFileSync(path.join(site, 'razuvad.js'), SCRIPT);
fs.writeFileSync(path.join(site, 'flag.png'), PICTURE);
fs.writeFileSync(path.join(site, 'sub', 'index.html'), SUB);
fs.writeFileSync(path.join(top, 'secret.txt'), 'secret');
fs.writeFileSync(path.join(top, 'site-other', 'secret.txt'), 'secret');
fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'out.txt'));

let server;
test.before(async () => { server = await serve({ '/': site }, 0); });
test.after(async () => { await server.close(); fs.rmSync(top, { recursive: true, force: true }); });

// One request; the answer's status, headers and body (still compressed, as sent).
function get(urlPath, { gzip = true, method = 'GET' } = {}) {
  const { port } = server.server.address();
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: urlPath, method,
      headers: gzip ? { 'Accept-Encoding': 'gzip, deflate' } : {} }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

test('listens on the loopback address only', () => {
  assert.strictEqual(server.server.address().address, '127.0.0.1');
});

test('text and code go out gzip-compressed to a browser that takes it, pictures as they are', async () => {
  const cases = [
    // path, Accept-Encoding gzip, expected file content, compressed
    ['/', true, PAGE, true],
    ['/index.html', true, PAGE, true],
    ['/razuvad.js', true, SCRIPT, true],
    ['/razuvad.js', false, SCRIPT, false],
    ['/flag.png', true, PICTURE, false],
    ['/sub/', true, SUB, true],
    ['/razuvad.js?v=2', true, SCRIPT, true],
  ];
  for (const [p, gzip, content, compressed] of cases) {
    const r = await get(p, { gzip });
    assert.strictEqual(r.status, 200, p);
    assert.strictEqual(r.headers['content-encoding'], compressed ? 'gzip' : undefined, p);
    assert.strictEqual(Number(r.headers['content-length']), r.body.length, p);
    const body = compressed ? zlib.gunzipSync(r.body) : r.body;
    assert.deepStrictEqual(body, Buffer.from(content), p);
    if (compressed) assert.ok(r.body.length < body.length, p + ' is smaller as sent');
  }
});

test('nothing outside the folder is served, however the path is written', async () => {
  const refused = [
    ['/../secret.txt', 404],
    ['/%2e%2e/secret.txt', 404],
    ['/..%2fsecret.txt', 404],
    ['/sub/..%2f..%2fsecret.txt', 404],
    ['/..%5csecret.txt', 404],
    ['/../site-other/secret.txt', 404],
    ['//' + path.join(top, 'secret.txt').slice(1), 404],
    ['/' + encodeURIComponent(path.join(top, 'secret.txt')), 404],
    ['/out.txt', 404],
    ['/index.html%00.png', 404],
    ['/missing.js', 404],
    ['/%E0%A4%A', 400],
  ];
  for (const [p, status] of refused) {
    const r = await get(p);
    assert.strictEqual(r.status, status, p);
    assert.ok(!r.body.toString().includes('secret'), p);
  }
  assert.strictEqual((await get('/', { method: 'POST' })).status, 405);
  assert.strictEqual((await get('/')).status, 200, 'the server still answers after the refusals');
});
