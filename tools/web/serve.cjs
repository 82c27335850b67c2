// The site's local web server: `make web-run`, the browser tests and the browser benchmark.
// It serves folders under URL prefixes on 127.0.0.1 only, sends the compressible files
// gzip-compressed to a browser that takes it (as the site's real server would; pictures are
// compressed already) and never a file outside its folders: a path with `..`, a backslash, a
// NUL, an absolute part after the prefix or a link leading out of the folder is refused.
//   node tools/web/serve.cjs FOLDER [PORT]     (PORT 0: any free one; the address is printed)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.cjs': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.css': 'text/css' };
const COMPRESSIBLE = new Set(['.html', '.js', '.cjs', '.wasm', '.data', '.json', '.webmanifest', '.svg', '.css']);

// Each file compressed once per version of it (its path, size and modification time).
const gzipped = new Map();
function gzipOf(file, stat) {
  const key = file + ':' + stat.size + ':' + stat.mtimeMs;
  if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  return gzipped.get(key);
}

// The bytes this server sends for a file to a browser that takes gzip.
function sentLength(file) {
  const stat = fs.statSync(file);
  return COMPRESSIBLE.has(path.extname(file)) ? gzipOf(file, stat).length : stat.size;
}

// The file a request path names inside `root` (a real path), or null when it names none or
// would leave the folder (a folder names its index.html).
function fileIn(root, rest) {
  if (rest.startsWith('/') || /[\\\0]/.test(rest)) return null;
  const parts = rest.split('/');
  if (parts.some((p) => p === '..' || p === '.')) return null;
  try {
    let real = fs.realpathSync(path.join(root, ...parts));
    if (fs.statSync(real).isDirectory()) real = fs.realpathSync(path.join(real, 'index.html'));
    const inside = path.relative(root, real);
    if (inside === '..' || inside.startsWith('..' + path.sep) || path.isAbsolute(inside)) return null;
    return fs.statSync(real).isFile() ? real : null;
  } catch (e) {
    return null;
  }
}

// Serves `roots` (URL prefix ending in '/' -> folder) on 127.0.0.1:port (0: an unused port).
function serve(roots, port) {
  const folders = Object.entries(roots).map(([prefix, dir]) => [prefix, fs.realpathSync(dir)]);
  const server = http.createServer((req, res) => {
    const reply = (code, text) => { res.writeHead(code, { 'Content-Type': 'text/plain' }); res.end(text); };
    if (req.method !== 'GET' && req.method !== 'HEAD') return reply(405, 'only GET and HEAD');
    let url;
    try { url = decodeURIComponent(req.url.split('?')[0].split('#')[0]); } catch (e) { return reply(400, 'bad address'); }
    for (const [prefix, root] of folders) {
      if (!url.startsWith(prefix)) continue;
      const file = fileIn(root, url.slice(prefix.length) || 'index.html');
      if (!file) break;
      const stat = fs.statSync(file);
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
      let body = null;
      if (COMPRESSIBLE.has(path.extname(file))) {
        headers.Vary = 'Accept-Encoding';
        if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
          body = gzipOf(file, stat);
          headers['Content-Encoding'] = 'gzip';
        }
      }
      headers['Content-Length'] = body ? body.length : stat.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') return res.end();
      if (body) return res.end(body);
      fs.createReadStream(file).pipe(res);
      return;
    }
    reply(404, 'not found');
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port || 0, '127.0.0.1', () => {
      resolve({ server, url: 'http://127.0.0.1:' + server.address().port, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

module.exports = { serve, sentLength };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node tools/web/serve.cjs FOLDER [PORT]');
    process.exit(2);
  }
  serve({ '/': folder }, Number(port || 8000)).then(
    (s) => console.log('serving ' + path.resolve(folder) + ' on ' + s.url + '/ (Ctrl-C stops it)'),
    (e) => { console.error('serve.cjs: ' + e.message); process.exit(1); });
}
