// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that holds the core: one request's JSON in, its answer out; a
// long request also posts its progress, {id, progress: [done, planned]},
// once for each hundredth.
// The single file carries the module's loader before this script; the
// folder loads it beside the page.
/* global VelmoraModule, importScripts */
if (typeof VelmoraModule === 'undefined') importScripts('velmora-core.js');

let current = 0;
let told = -1;
const velmoraCall = VelmoraModule({
  onProgress(done, planned) {
    const hundredths = Math.floor((100 * done) / planned);
    if (hundredths === told) return;
    told = hundredths;
    self.postMessage({ id: current, progress: [done, planned] });
  },
}).then(module => module.cwrap('velmora_call', 'string', ['string']));

self.onmessage = async event => {
  const call = await velmoraCall;
  current = event.data.id;
  told = -1;
  self.postMessage({ id: event.data.id, answer: call(event.data.request) });
};
