// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that holds the core: one request's JSON in, its answer out.
// The single file carries the module's loader before this script; the
// folder loads it beside the page.
/* global VelmoraModule, importScripts */
if (typeof VelmoraModule === 'undefined') importScripts('velmora-core.js');

const velmoraCall = VelmoraModule().then(module => module.cwrap('velmora_call', 'string', ['string']));

self.onmessage = async event => {
  const call = await velmoraCall;
  self.postMessage({ id: event.data.id, answer: call(event.data.request) });
};
