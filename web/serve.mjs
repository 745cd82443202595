// A plain static server on 127.0.0.1: files as they lie, no compression, an
// ETag of each file's time and size with 304 answers, under a path of its own
// (as project pages are served from a folder of a host). `scripts/web --serve` runs it; the
// tests and benchmarks start it in their own process, change the folder it
// serves (a new deployment), alter a file's bytes on the way (a download cut
// short), and count the bytes that it sends.
//   node serve.mjs FOLDER [PORT]
import {createReadStream, readFileSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

export class StaticServer {
  constructor(folder, prefix = '/vantrel/') {
    this.folder = folder;
    this.prefix = prefix;
    this.alter = null;  // (name, bytes) => bytes sent in their place
    this.bytesSent = 0;
    this.requests = [];
    this.server = createServer((request, response) => this.answer(request, response));
  }

  listen(port = 0) {
    return new Promise(resolve => this.server.listen(port, '127.0.0.1', () => {
      this.url = `http://127.0.0.1:${this.server.address().port}${this.prefix}`;
      resolve(this.url);
    }));
  }

  close() {
    this.server.closeAllConnections?.();
    return new Promise(resolve => this.server.close(resolve));
  }

  answer(request, response) {
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    this.requests.push(path);
    const count = () => {
      const headerBytes = Object.entries(response.getHeaders())
        .reduce((sum, [key, value]) => sum + key.length + String(value).length + 4, 30);
      this.bytesSent += headerBytes;
    };
    if (!path.startsWith(this.prefix)) {
      response.writeHead(404).end();
      count();
      return;
    }
    let name = normalize(path.slice(this.prefix.length));
    if (name === '.' || name.endsWith('/')) name = join(name, 'index.html');
    if (name.startsWith('..')) {
      response.writeHead(404).end();
      count();
      return;
    }
    const file = join(this.folder, name);
    let status;
    try {
      status = statSync(file);
    } catch {
      status = null;
    }
    if (!status || !status.isFile()) {
      response.writeHead(404).end();
      count();
      return;
    }
    // As common servers tag a file: by its time of change and size.
    const tag = `"${Math.round(status.mtimeMs * 1000).toString(16)}-${status.size.toString(16)}"`;
    const headers = {
      'Content-Type': types[extname(name)] ?? 'application/octet-stream',
      'Last-Modified': new Date(status.mtimeMs).toUTCString(),
      'ETag': tag,
    };
    if (!this.alter && request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      count();
      return;
    }
    if (this.alter) {
      const bytes = this.alter(name, readFileSync(file));
      response.writeHead(200, {...headers, 'Content-Length': bytes.length, 'Cache-Control': 'no-store'});
      response.end(bytes);
      count();
      this.bytesSent += bytes.length;
      return;
    }
    response.writeHead(200, {...headers, 'Content-Length': status.size});
    count();
    this.bytesSent += status.size;
    createReadStream(file).pipe(response);
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8033'] = process.argv.slice(2);
  const server = new StaticServer(folder);
  server.listen(Number(port)).then(url => console.log(`Serving ${folder} at ${url}`));
}
