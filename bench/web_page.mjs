// The page's figures (docs/benchmarks.md, "The page"), on the site that
// `bash scripts/web` built, served by web/serve.mjs (plain files, no
// compression), in Debian's chromium:
//   first visit    the bytes the server sends until the page answers and its
//                  service worker has kept every file; requests to other origins
//   key to answer  from a key's event to the next paint after its handlers
//                  (Event Timing), for the fifth character of a code, at 4x CPU
//                  slowdown
//   to the list    from navigation to the filled list, first visit and repeat
//                  visit offline, at 4x CPU slowdown, with the page's marks of
//                  the steps on the way
//   memory         once it has answered: WebAssembly memory and the JavaScript
//                  heap with the buffers it holds (the data in the core's files)
//   node bench/web_page.mjs [KEYS] [VISITS]
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {cacheNames, controls, defaultSite, launch, serve, waitForOffline} from '../web/tests/support.mjs';

const keys = Number(process.argv[2] ?? 201);
const visits = Number(process.argv[3] ?? 15);
const kSlowdown = 4;

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};
const range = values => `${Math.min(...values).toFixed(1)}–${Math.max(...values).toFixed(1)}`;

// The core's memory, caught where the page makes its instance.
const catchMemory = () => {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...args) {
    const made = await instantiate.apply(this, args);
    const instance = made.instance ?? made;
    for (const value of Object.values(instance.exports)) {
      if (value instanceof WebAssembly.Memory) (self.vantrelMemories ??= []).push(value);
    }
    return made;
  };
};

async function slowed(context) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', {rate: kSlowdown});
  return {page, session};
}

// The page's marks on the way to the filled list, in order.
const kSteps = ['vantrel-cache-opened', 'vantrel-core-compiled', 'vantrel-core-made',
                'vantrel-data-read', 'vantrel-list-read', 'vantrel-list-filled'];

// Each step's time from navigation, as the page marked it.
async function stepsOf(session) {
  const marks = kSteps.map(name => `performance.getEntriesByName('${name}')[0]?.startTime`);
  const {result} = await session.send('Runtime.evaluate', {expression: `[${marks.join(', ')}]`,
                                                           returnByValue: true});
  return Object.fromEntries(kSteps.map((name, index) => [name, result.value[index]]));
}

// Until the page has answered its first state. Asked by a small expression
// of the page's own, through CDP: Playwright's selectors would inject their
// script into the page while it starts, and the page would pay for its
// compilation at the slowdown.
const kReady = `new Promise(resolve => {
  const state = () => document.documentElement.dataset.state;
  if (state()) return resolve(state());
  new MutationObserver((changes, observer) => {
    if (state()) {
      observer.disconnect();
      resolve(state());
    }
  }).observe(document.documentElement, {attributes: true});
})`;

async function ready({page, session}, url) {
  await page.goto(url);
  const {result} = await session.send('Runtime.evaluate', {expression: kReady,
                                                           awaitPromise: true});
  if (result.value !== 'ready') throw new Error(`the page is ${result.value}`);
}

// The browser's own measure of a key to the next paint after its handlers
// (Event Timing, in steps of 8 ms): it reports the keys that took 16 ms or
// more, the others as none. Each key completes a code.
async function timeKeys(page) {
  await page.evaluate(() => {
    self.vantrelKeys = [];
    new PerformanceObserver(entries => {
      for (const entry of entries.getEntries()) {
        if (entry.name === 'keydown') self.vantrelKeys.push(entry.duration);
      }
    }).observe({type: 'event', durationThreshold: 16});
  });
  const codes = ['P0420', 'P0300', 'P0171', 'P0101', 'P0442', 'U0100', 'P0500', 'P0700'];
  let answered = 0;
  for (let key = 0; key < keys; ++key) {
    const code = codes[key % codes.length];
    await page.fill('#code', code.slice(0, 4));
    await page.press('#code', code[4]);
    if ((await page.inputValue('#definition')) !== 'No Definition Available') ++answered;
  }
  // The observer hears of a key once its frame has been shown.
  await page.evaluate(() => new Promise(resolve =>
    requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const slow = await page.evaluate(() => self.vantrelKeys);
  return {slow, all: [...slow, ...Array(keys - slow.length).fill(0)], answered};
}

// The floor: a page of a field and a box alone, whose handler writes the
// field's text into the box, the same way at the same slowdown.
async function timeFloor() {
  const folder = mkdtempSync(join(tmpdir(), 'vantrel-floor-'));
  writeFileSync(join(folder, 'index.html'), '<!DOCTYPE html><html lang="en"><head>' +
    '<meta charset="utf-8"><title>Floor</title></head><body><input id="code" maxlength="5">' +
    '<textarea id="definition"></textarea><script src="floor.js"></script></body></html>');
  writeFileSync(join(folder, 'floor.js'), 'const box = document.getElementById("definition");' +
    'document.getElementById("code").addEventListener("input", event => {' +
    ' box.value = `Answer to ${event.target.value}`; });');
  const server = await serve(folder);
  const context = await browser.newContext();
  try {
    const {page} = await slowed(context);
    await page.goto(server.url);
    return await timeKeys(page);
  } finally {
    await context.close();
    await server.close();
    rmSync(folder, {recursive: true});
  }
}

function describeKeys({slow, all}) {
  const middle = median(all);
  const counts = [16, 24, 32, 40].map(ms => `${ms} ms: ${slow.filter(t => t === ms).length}`);
  return `median ${middle < 16 ? 'under 16' : middle} ms of ${all.length} keys ` +
         `(${counts.join(', ')}, more: ${slow.filter(t => t > 40).length}, ` +
         `under 16: ${all.length - slow.length})`;
}

const browser = await launch();
try {
  // First visits, each in a browser profile of its own.
  const bytes = [];
  const foreign = new Set();
  const firstList = [];
  const repeatList = [];
  for (let visit = 0; visit < visits; ++visit) {
    const server = await serve(defaultSite);
    const context = await browser.newContext();
    context.on('request', request => {
      if (!request.url().startsWith(server.url)) foreign.add(request.url());
    });
    const first = await slowed(context);
    await ready(first, server.url);
    firstList.push(await stepsOf(first.session));
    await waitForOffline(first.page);
    if ((await cacheNames(first.page)).length !== 1) throw new Error('the page kept no cache');
    bytes.push(server.bytesSent);
    await server.close();
    // The repeat visit comes later, the first one's tab closed.
    await first.page.close();
    await context.setOffline(true);
    const again = await slowed(context);
    await ready(again, server.url);
    repeatList.push(await stepsOf(again.session));
    await context.close();
  }

  // Keys, and memory once the page has answered.
  const server = await serve(defaultSite);
  const context = await browser.newContext();
  await context.addInitScript(catchMemory);
  const slowedPage = await slowed(context);
  const {page, session} = slowedPage;
  await ready(slowedPage, server.url);
  await controls(page).list.selectOption({label: 'Ford'});
  const keyTimes = await timeKeys(page);
  const floorTimes = await timeFloor();
  await session.send('HeapProfiler.collectGarbage');
  const heap = await session.send('Runtime.getHeapUsage');
  const wasm = await page.evaluate(() =>
    (self.vantrelMemories ?? []).reduce((sum, memory) => sum + memory.buffer.byteLength, 0));
  await context.close();
  await server.close();

  const mb = value => (value / 1e6).toFixed(2);
  console.log(`first visit: ${bytes[0]} bytes on the wire (all runs: ${[...new Set(bytes)].join(', ')}); ` +
              `requests to other origins: ${foreign.size}`);
  console.log(`key to answer painted at ${kSlowdown}x: ${describeKeys(keyTimes)}; ` +
              `${keyTimes.answered} answered with a definition`);
  console.log(`the same on a page of a field and a box alone: ${describeKeys(floorTimes)}`);
  const filled = visitSteps => visitSteps.map(steps => steps['vantrel-list-filled']);
  console.log(`navigation to the filled list at ${kSlowdown}x: first visit median ` +
              `${median(filled(firstList)).toFixed(0)} ms (${range(filled(firstList))}), ` +
              `repeat visit offline median ${median(filled(repeatList)).toFixed(0)} ms ` +
              `(${range(filled(repeatList))}), ${visits} visits each`);
  for (const [name, visitSteps] of [['first visit', firstList], ['repeat visit', repeatList]]) {
    const medians = kSteps.map(step =>
      `${step.replace('vantrel-', '')} ${median(visitSteps.map(steps => steps[step])).toFixed(0)}`);
    console.log(`  ${name}, medians of each step from navigation (ms): ${medians.join(', ')}`);
  }
  console.log(`memory once it answers: WebAssembly ${mb(wasm)} MB, JavaScript heap used ` +
              `${mb(heap.usedSize)} MB of ${mb(heap.totalSize)} MB, its buffers ` +
              `${mb(heap.backingStorageSize ?? 0)} MB, together ` +
              `${mb(wasm + heap.totalSize + (heap.backingStorageSize ?? 0))} MB`);
} finally {
  await browser.close();
}
