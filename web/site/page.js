// The page's script: loads the core and the data, then passes the user's
// events to the core, which runs the lookup rules, and shows the texts it
// answers. It decides nothing of what is shown.
'use strict';

(() => {
  const build = document.documentElement.dataset;
  const cacheName = `vantrel-${build.build}`;
  // The core and the data unpacked, kept in this build's cache.
  const unpackedCore = 'core.wasm';
  const unpackedName = 'bus.db';
  const databasePath = '/bus.db';  // in the core's memory file system

  const list = document.getElementById('manufacturer');
  const field = document.getElementById('code');
  const hint = document.getElementById('code-hint');
  const box = document.getElementById('definition');
  const announce = document.getElementById('announce');

  const utf8 = new TextDecoder();
  const encoder = new TextEncoder();
  let core = null;

  // A text of the core's: its bytes in UTF-8 and their count.
  const textAt = (pointer, size) => utf8.decode(core.HEAPU8.subarray(pointer, pointer + size));

  // Calls `use` with the text's UTF-8 bytes copied into the core's memory.
  function withBytes(text, use) {
    const bytes = encoder.encode(text);
    const pointer = core._malloc(bytes.length + 1);
    core.HEAPU8.set(bytes, pointer);
    core.HEAPU8[pointer + bytes.length] = 0;
    try {
      return use(pointer, bytes.length);
    } finally {
      core._free(pointer);
    }
  }

  // What the field does as the window's does: every letter typed or pasted
  // in upper case, one UTF-16 unit for one, so that a letter whose capital
  // takes more units, and every letter beyond the BMP (two units, each left
  // as it is), stays as it is. The field's maxlength cuts the rest.
  const upperCased = text => text.split('').map(unit => {
    const upper = unit.toUpperCase();
    return upper.length === 1 ? upper : unit;
  }).join('');

  // Screen readers read the new definition from a live region, while the focus
  // stays in the field or on the list. It is written once the page is idle, the
  // box painted: written with the box, it would hold the answer back a frame.
  // (Safari has no idle callbacks: there, after a moment.)
  const idle = self.requestIdleCallback !== undefined;
  let announcing = 0;
  function announceWhenIdle(text) {
    const write = () => {
      announce.textContent = text;
    };
    if (idle) {
      cancelIdleCallback(announcing);
      announcing = requestIdleCallback(write, {timeout: 500});
    } else {
      clearTimeout(announcing);
      announcing = setTimeout(write, 50);
    }
  }

  // The texts the core holds, shown: the field, its hint, the box.
  let lookupsShown = 0;
  function show() {
    const code = textAt(core._vantrel_code(), core._vantrel_code_size());
    if (field.value !== code) field.value = code;
    const shownHint = textAt(core._vantrel_hint(), core._vantrel_hint_size());
    if (shownHint !== '' && field.placeholder !== shownHint) {
      field.placeholder = shownHint;
      hint.textContent = shownHint;
    }
    const lookups = core._vantrel_lookups();
    if (lookups !== lookupsShown) {
      lookupsShown = lookups;
      box.value = textAt(core._vantrel_definition(), core._vantrel_definition_size());
      announceWhenIdle(box.value);
    }
  }

  function onCodeInput() {
    const upper = upperCased(field.value);
    if (upper !== field.value) {
      const [start, end] = [field.selectionStart, field.selectionEnd];
      field.value = upper;
      field.setSelectionRange(start, end);
    }
    withBytes(field.value, (pointer, size) => core._vantrel_edit_code(pointer, size));
    show();
  }

  function onPick() {
    core._vantrel_pick(list.selectedIndex);
    show();
  }

  async function openCache() {
    try {
      return self.caches ? await caches.open(cacheName) : null;
    } catch {
      return null;  // storage refused: the page still answers, from the network
    }
  }

  // A file of this build: from its cache, else from the network.
  async function fetchBytes(cache, url) {
    const kept = cache && await cache.match(url);
    if (kept) return {bytes: await kept.arrayBuffer(), kept: true};
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    return {bytes: await response.arrayBuffer(), kept: false};
  }

  async function keep(cache, url, bytes, headers = {}) {
    if (!cache) return;
    try {
      await cache.put(url, new Response(bytes, {headers}));
    } catch {
      // no room: the next visit fetches it again
    }
  }

  const gunzip = bytes =>
    new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')))
      .arrayBuffer();

  // The core is unpacked once and kept so; a later visit compiles it as it
  // streams from the cache.
  async function compileCore(cache) {
    const unpacked = cache && await cache.match(unpackedCore);
    if (unpacked) {
      try {
        return await WebAssembly.compileStreaming(unpacked);
      } catch {
        // not this build's core after all: unpacked anew below
      }
    }
    const {bytes, kept} = await fetchBytes(cache, build.core);
    const wasm = await gunzip(bytes);
    const module = await WebAssembly.compile(wasm);
    if (!kept) await keep(cache, build.core, bytes);
    if (cache) {
      await keep(cache, unpackedCore, wasm, {'Content-Type': 'application/wasm'});
    }
    return module;
  }

  // The core's instance on the compiled module, for the page or the worker.
  const instantiate = module => createCore({
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(module, imports).then(instance => done(instance, module));
      return {};
    },
  });

  async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, byte => byte.toString(16).padStart(2, '0')).join('');
  }

  // Unpacked in a worker of its own, whose memory goes when it ends.
  function unpack(module, packed, size) {
    return new Promise(resolve => {
      const worker = new Worker(build.unpacker);
      const end = result => {
        worker.terminate();
        resolve(result);
      };
      worker.onmessage = event => end(event.data ? new Uint8Array(event.data) : null);
      worker.onerror = () => end(null);
      worker.postMessage({core: build.coreScript, module, packed, size}, [packed]);
    });
  }

  // bus.db's bytes, or none when the download is not this build's data (cut
  // short, damaged): then the page opens as the window does on a damaged
  // file, and nothing of it is kept, so the next visit fetches it again.
  async function loadData(cache, compiled) {
    const size = Number(build.dataSize);
    const unpacked = cache && await cache.match(unpackedName);
    if (unpacked) {
      const bytes = new Uint8Array(await unpacked.arrayBuffer());
      if (bytes.length === size) return bytes;
    }
    const {bytes: packed, kept} = await fetchBytes(cache, build.data);
    // Without a secure context there is no digest; the format's own check
    // still turns away a damaged file.
    if (self.crypto && crypto.subtle && await sha256(packed) !== build.dataSha256) return null;
    const packedCopy = kept ? null : packed.slice(0);
    const bytes = await unpack(await compiled, packed, size);
    if (!bytes) return null;
    if (packedCopy) await keep(cache, build.data, packedCopy);
    await keep(cache, unpackedName, bytes);
    return bytes;
  }

  function fillList() {
    const count = withBytes(databasePath, pointer => core._vantrel_open(pointer));
    performance.mark('vantrel-list-read');
    const entries = document.createDocumentFragment();
    for (let index = 0; index < count; ++index) {
      const name = textAt(core._vantrel_manufacturer(index), core._vantrel_manufacturer_size(index));
      entries.append(new Option(name, String(index)));
    }
    list.replaceChildren(entries);
    if (count > 0) list.selectedIndex = 0;
  }

  // The steps to the filled list, marked for the benchmarks.
  const marked = (name, promise) => promise.then(value => {
    performance.mark(name);
    return value;
  });

  async function start() {
    const cache = await marked('vantrel-cache-opened', openCache());
    // The data is read while the core compiles.
    const compiled = marked('vantrel-core-compiled', compileCore(cache));
    const data = marked('vantrel-data-read', loadData(cache, compiled).catch(() => null));
    const [instance, bytes] = await Promise.all([
      marked('vantrel-core-made', compiled.then(instantiate)), data]);
    core = instance;
    if (bytes) core.FS.writeFile(databasePath, bytes, {canOwn: true});
    fillList();
    performance.mark('vantrel-list-filled');
    list.addEventListener('change', onPick);
    field.addEventListener('input', onCodeInput);
    list.disabled = false;
    field.disabled = false;
    document.documentElement.dataset.state = bytes ? 'ready' : 'no-data';
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  start().catch(() => {
    document.documentElement.dataset.state = 'failed';
  });
})();
