#!/usr/bin/env node
// Serves the browser build's static site on 127.0.0.1 (make serve; the page's tests and
// benchmarks start it too):  node scripts/serve-web.mjs SITE_DIR [PORT]   (PORT 0: any free)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

// Resolves with the server once it listens; server.address().port is its port.
export function serveSite(siteDir, port = 0) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
    const file = join(siteDir, path.endsWith('/') ? `${path}index.html` : path);
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
        'cache-control': 'no-cache' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found\n');
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [siteDir = 'build/web', port = '8080'] = process.argv.slice(2);
  const server = await serveSite(siteDir, Number(port));
  console.log(`Vorlay at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
