// Lays out the site: the page's files from web/site, the core that
// emscripten built, the data packed with xz and its digest, the icons, and
// the data's notice and licences, into OUT. Files that the running page asks
// for by name carry their digest in it, so that two builds never share a
// name; the service worker lists every file, and the build's name is the
// digest of them all.
//   node make_site.mjs OUT CORE_DIR BUS_DB ICON_DIR default|own
import {createHash} from 'node:crypto';
import {execFileSync} from 'node:child_process';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {basename, dirname, extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const [out, coreDir, busDb, iconDir, notice] = process.argv.slice(2);
const web = dirname(fileURLToPath(import.meta.url));
const repo = dirname(web);
const site = join(web, 'site');

const digest = bytes => createHash('sha256').update(bytes).digest('hex');
const files = new Map();  // name in the site -> bytes
const namedByContent = [];

function add(name, bytes) {
  files.set(name, bytes);
  writeFileSync(join(out, name), bytes);
  return name;
}

// name.DIGEST.ext (the digest's first 12 digits), for a file the page names.
function addHashed(name, bytes) {
  const dot = name.indexOf('.');
  const hashed = `${name.slice(0, dot)}.${digest(bytes).slice(0, 12)}${name.slice(dot)}`;
  namedByContent.push(hashed);
  return add(hashed, bytes);
}

const fill = (text, values) => text.replace(/@([A-Z0-9_]+)@/g, (whole, key) => {
  if (!(key in values)) throw new Error(`no value for ${whole}`);
  return values[key];
});

mkdirSync(out, {recursive: true});

const database = readFileSync(busDb);
// One thread and a dictionary of 8 MiB: the same bytes every build, and the
// decoder's memory small; a larger one packs the default no smaller.
const packed = execFileSync('xz', ['--format=xz', '--check=crc64', '--lzma2=preset=9e,dict=8MiB',
                                   '-T1', '-c', busDb], {maxBuffer: 1 << 30});

const values = {
  PAGE_CSS: addHashed('page.css', readFileSync(join(site, 'page.css'))),
  PAGE_JS: addHashed('page.js', readFileSync(join(site, 'page.js'))),
  UNPACK_JS: addHashed('unpack.js', readFileSync(join(site, 'unpack.js'))),
  CORE_JS: addHashed('core.js', readFileSync(join(coreDir, 'core.js'))),
  CORE_WASM: addHashed('core.wasm.gz',
                       gzipSync(readFileSync(join(coreDir, 'core.wasm')), {level: 9})),
  BANNER: addHashed('banner.svg', readFileSync(join(repo, 'assets', 'banner.svg'))),
  DATA: addHashed('bus.db.xz', packed),
  DATA_SHA256: digest(packed),
  DATA_SIZE: String(database.length),
};

for (const size of [192, 512]) {
  add(`icon-${size}.png`, readFileSync(join(iconDir, `icon-${size}.png`)));
}
add('manifest.webmanifest', readFileSync(join(site, 'manifest.webmanifest')));
add('LICENSE.txt', readFileSync(join(repo, 'LICENSE')));
if (notice === 'default') {
  for (const licence of readdirSync(join(repo, 'data')).filter(name => name.endsWith('.LICENSE'))) {
    add(`${licence}.txt`, readFileSync(join(repo, 'data', licence)));
  }
}
add('about-data.html', Buffer.from(fill(readFileSync(join(site, 'about-data.html'), 'utf8'), {
  PAGE_CSS: values.PAGE_CSS,
  NOTICE: readFileSync(join(site, `notice-${notice}.html`), 'utf8').trimEnd(),
})));

// The build's name: the digest of every file but the two that name it.
const sums = [...files].map(([name, bytes]) => `${digest(bytes)}  ${name}\n`).sort().join('');
values.BUILD = digest(sums + fill(readFileSync(join(site, 'index.html'), 'utf8'),
                                  {...values, BUILD: ''})).slice(0, 16);
add('index.html', Buffer.from(fill(readFileSync(join(site, 'index.html'), 'utf8'), values)));
const listed = names => JSON.stringify(names.sort(), null, 1).replace(/\n\s*/g, ' ');
add('sw.js', Buffer.from(fill(readFileSync(join(site, 'sw.js'), 'utf8'), {
  ...values,
  NAMED_BY_CONTENT: listed(namedByContent),
  OTHERS: listed([...files.keys()].filter(name => !namedByContent.includes(name))),
})));
console.log(`Site ${values.BUILD}: ${files.size} files, data ${database.length} bytes packed to ` +
            `${packed.length}`);
