// What the page's tests and benchmarks share: Debian's chromium driven by
// Playwright (never a browser of Playwright's own), sites built from small
// databases of their own, a static server for each, and the page's state as
// a person sees it.
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {StaticServer} from '../serve.mjs';

const web = dirname(dirname(fileURLToPath(import.meta.url)));
export const repo = dirname(web);
// What scripts/web builds: the site, the core, the icons, the tests' packages.
export const buildWeb = process.env.VANTREL_WEB_BUILD ?? join(repo, 'build-web');
export const defaultSite = join(buildWeb, 'site');
const modules = join(buildWeb, 'npm', 'node_modules');

const {chromium} = await import(join(modules, 'playwright-core', 'index.mjs'));
export const {default: AxeBuilder} = await import(join(modules, '@axe-core', 'playwright', 'dist',
                                                       'index.mjs'));

export const kNoDefinition = 'No Definition Available';
export const kHint = 'P#### or U####';

// The chromium of the machine: VANTREL_CHROMIUM, else the first on PATH.
function chromiumPath() {
  if (process.env.VANTREL_CHROMIUM) return process.env.VANTREL_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (existsSync(join(folder, name))) return join(folder, name);
    }
  }
  throw new Error('no chromium on PATH: bash scripts/web installs Debian\'s');
}

export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // No connections of the browser's own: the machine may have no network.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-quic', '--no-first-run', '--disable-features=Translate,MediaRouter'],
  });
}

const scratch = mkdtempSync(join(tmpdir(), 'vantrel-page-'));
process.on('exit', () => rmSync(scratch, {recursive: true, force: true}));

// A site from a database made by the SQL (sqlite3, as the importer's tests
// make theirs), laid out by the same script as scripts/web's.
export function siteFromSql(name, sql) {
  const folder = join(scratch, name);
  const database = `${folder}.db`;
  execFileSync('sqlite3', [database], {input: sql});
  siteFromFile(folder, database);
  return folder;
}

export function siteFromFile(folder, database) {
  execFileSync(process.execPath, [join(web, 'make_site.mjs'), folder, join(buildWeb, 'core', 'web'),
                                  database, join(buildWeb, 'icons'), 'own'], {stdio: 'ignore'});
  return folder;
}

export async function serve(folder) {
  const server = new StaticServer(folder);
  await server.listen();
  return server;
}

// Opens the page and waits until it has loaded, whatever its data did;
// errors the page did not catch are gathered in page.errors.
export async function openPage(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', error => page.errors.push(error.message));
  page.on('dialog', dialog => {
    page.errors.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  await page.goto(url);
  await page.waitForSelector('html[data-state]');
  return page;
}

export const controls = page => ({
  list: page.getByRole('combobox', {name: 'Select Manufacturer :'}),
  field: page.getByRole('textbox', {name: 'Enter DTC :'}),
  box: page.getByRole('textbox', {name: 'DTC Definition:'}),
});

// What a person sees: the list's entries and pick, the field, its hint as
// placeholder and as the description a screen reader reads, and the box.
export async function stateOf(page) {
  return page.evaluate(() => {
    const list = document.getElementById('manufacturer');
    const field = document.getElementById('code');
    const description = field.getAttribute('aria-describedby')
      .split(' ').map(id => document.getElementById(id).textContent).join(' ');
    return {
      entries: Array.from(list.options, option => option.text),
      picked: list.selectedIndex >= 0 ? list.options[list.selectedIndex].text : null,
      code: field.value,
      placeholder: field.placeholder,
      description,
      box: document.getElementById('definition').value,
    };
  });
}

// The page's own service worker, once it controls a reload of the page.
export async function waitForOffline(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await new Promise(resolve => {
      const worker = registration.active;
      if (worker.state === 'activated') resolve();
      else worker.addEventListener('statechange', () => worker.state === 'activated' && resolve());
    });
  });
}

export const cacheNames = page => page.evaluate(() => caches.keys());

// Until a service worker of another build than this one has taken over and
// removed the caches of every other: the browser looks for a new worker after
// a visit, at a time of its own choosing.
export async function waitForAnotherBuild(page, build) {
  await page.evaluate(async old => {
    const registration = await navigator.serviceWorker.getRegistration();
    await new Promise(resolve => {
      const watch = worker => worker?.addEventListener('statechange', () => {
        if (worker.state === 'activated') resolve();
      });
      registration.addEventListener('updatefound', () => watch(registration.installing));
      watch(registration.installing);
      watch(registration.waiting);
      caches.keys().then(names => {
        if (names.length === 1 && names[0] !== `vantrel-${old}`) resolve();
      });
    });
  }, build);
}
