// The worker that unpacks the page's data with the page's core: it is given
// the compiled core, the packed bytes and their unpacked size, answers with
// the bytes (or null) and is ended, and the decoder's memory with it.
'use strict';

self.onmessage = async event => {
  const {core: coreScript, module, packed, size} = event.data;
  try {
    importScripts(coreScript);
    const core = await createCore({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(module, imports).then(instance => done(instance, module));
        return {};
      },
    });
    const input = core._malloc(packed.byteLength);
    core.HEAPU8.set(new Uint8Array(packed), input);
    const output = core._vantrel_unpack(input, packed.byteLength, size);
    if (!output) {
      self.postMessage(null);
      return;
    }
    const bytes = core.HEAPU8.slice(output, output + size);
    self.postMessage(bytes.buffer, [bytes.buffer]);
  } catch {
    self.postMessage(null);
  }
};
