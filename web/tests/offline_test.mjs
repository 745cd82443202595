// The page kept for use offline: a repeat visit answers with no server at
// all; a data file that arrives damaged is not kept, the page opens as the
// window does on a damaged bus.db, and the next visit fetches it again; a
// new deployment takes over on a later reload, its files only.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {cacheNames, controls, waitForAnotherBuild, kNoDefinition, launch, openPage, serve, siteFromSql,
        stateOf, waitForOffline} from './support.mjs';

const siteSql = (maker, text) => `
create table dtc(Bus, ErrId, ErrInfo);
insert into dtc values ('${maker}', 'P0420', '${text}'), ('Kia', 'P0420', 'Kia catalyst');
`;

let browser;
let first;
let second;
before(async () => {
  browser = await launch();
  first = siteFromSql('first', siteSql('Ford', 'Ford catalyst'));
  second = siteFromSql('second', siteSql('Audi', 'Audi catalyst'));
});
after(() => browser?.close());

async function lookUp(page, manufacturer) {
  const {list, field} = controls(page);
  await list.selectOption({label: manufacturer});
  await field.focus();
  await page.keyboard.press('End');
  await page.keyboard.type('0420');
  return (await stateOf(page)).box;
}

const buildOf = page => page.evaluate(() => document.documentElement.dataset.build);

test('RepeatVisitAnswersWithNoServer', async () => {
  const server = await serve(first);
  const context = await browser.newContext();
  try {
    const page = await openPage(context, server.url);
    await waitForOffline(page);
    await server.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-state]');
    assert.deepEqual((await stateOf(page)).entries, ['Ford', 'Kia']);
    assert.equal(await lookUp(page, 'Ford'), 'Ford catalyst');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

// The data as it might arrive: cut short, or of its size with one byte wrong.
const damages = [
  {name: 'DataCutShortIsNotKept', damage: bytes => bytes.subarray(0, bytes.length >> 1)},
  {name: 'DataWithOneByteChangedIsNotKept', damage: bytes => {
    const copy = Buffer.from(bytes);
    copy[copy.length >> 1] ^= 0x20;
    return copy;
  }},
];

for (const {name, damage} of damages) {
  test(name, async () => {
    const server = await serve(first);
    server.alter = (file, bytes) => (/^bus\..*\.db\.xz$/.test(file) ? damage(bytes) : bytes);
    const context = await browser.newContext();
    try {
      const page = await openPage(context, server.url);
      const damaged = await stateOf(page);
      assert.deepEqual(damaged.entries, []);
      const {field} = controls(page);
      await field.focus();
      await page.keyboard.press('End');
      await page.keyboard.type('0420');
      assert.equal((await stateOf(page)).box, kNoDefinition);
      assert.deepEqual(page.errors, []);

      server.alter = null;
      await page.reload();
      await page.waitForSelector('html[data-state="ready"]');
      assert.equal(await lookUp(page, 'Ford'), 'Ford catalyst');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.close();
    }
  });
}

test('NewDeploymentTakesOverOnALaterReloadAlone', async () => {
  const server = await serve(first);
  const context = await browser.newContext();
  try {
    const page = await openPage(context, server.url);
    const firstBuild = await buildOf(page);
    await waitForOffline(page);
    assert.deepEqual(await cacheNames(page), [`vantrel-${firstBuild}`]);

    server.folder = second;
    // This visit still shows the build it was opened with, whole; meanwhile
    // the browser finds the new one and keeps it in place of the old.
    await page.reload();
    await page.waitForSelector('html[data-state="ready"]');
    assert.equal(await buildOf(page), firstBuild);
    assert.equal(await lookUp(page, 'Ford'), 'Ford catalyst');
    await waitForAnotherBuild(page, firstBuild);

    // Offline, the next visit is the new build's, every file of it.
    await server.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-state="ready"]');
    const secondBuild = await buildOf(page);
    assert.notEqual(secondBuild, firstBuild);
    assert.deepEqual(await cacheNames(page), [`vantrel-${secondBuild}`]);
    assert.deepEqual((await stateOf(page)).entries, ['Audi', 'Kia']);
    assert.equal(await lookUp(page, 'Audi'), 'Audi catalyst');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});
