// The site of the default bus.db answers as SQLite does with the window's
// query: 25 manufacturer-and-code pairs drawn from the file, and pairs that
// have no row.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {controls, defaultSite, kNoDefinition, launch, openPage, repo, serve,
        stateOf} from './support.mjs';

const database = process.env.VANTREL_DEFAULT_BUS_DB ?? join(repo, 'build', 'data', 'default-bus.db');

const sqlite = (sql, ...values) => JSON.parse(execFileSync('sqlite3', [
  '-json', '-readonly', database,
  ...values.map((value, index) => `.parameter set ?${index + 1} '${value.replaceAll("'", "''")}'`),
  sql], {maxBuffer: 1 << 28}).toString() || '[]');

// The window's lookup: the last row's text, or the fallback.
function windowAnswer(manufacturer, code) {
  const rows = sqlite('select ErrInfo from dtc where Bus = ?1 and ErrId = ?2', manufacturer, code);
  const text = rows.length ? rows[rows.length - 1].ErrInfo ?? '' : '';
  return text === '' ? kNoDefinition : String(text);
}

// The same pairs every run: a small generator with a fixed seed.
function drawn(count, from) {
  let seed = 20270102;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed;
  };
  return Array.from({length: count}, () => from[next() % from.length]);
}

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve(defaultSite);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('SiteCarriesTheDefaultByteForByte', () => {
  const packed = readdirSync(defaultSite).find(name => /^bus\..*\.db\.xz$/.test(name));
  const unpacked = execFileSync('xz', ['-dc', join(defaultSite, packed)], {maxBuffer: 1 << 30});
  assert.ok(unpacked.equals(readFileSync(database)));
});

test('PairsAnswerAsSqliteDoesWithTheWindowsQuery', async () => {
  const manufacturers = sqlite('select bus from dtc group by bus order by bus').map(row => row.Bus);
  const pairs = drawn(25, sqlite('select Bus, ErrId from dtc'));
  const context = await browser.newContext();
  try {
    const page = await openPage(context, server.url);
    assert.deepEqual((await stateOf(page)).entries, manufacturers);
    const {list, field} = controls(page);
    const asked = [...pairs.map(pair => [pair.Bus, pair.ErrId]),
                   [manufacturers[0], 'P9ZZZ'], [manufacturers.at(-1), 'U0000']];
    for (const [manufacturer, code] of asked) {
      await list.selectOption({label: manufacturer});
      await field.fill(code);
      assert.equal((await stateOf(page)).box, windowAnswer(manufacturer, code),
                   `${manufacturer} ${code}`);
    }
    assert.equal(windowAnswer(manufacturers[0], 'P9ZZZ'), kNoDefinition);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});
