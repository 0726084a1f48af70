// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures in headless Chromium over localhost: the module's
// size, load to interactive (a new browser context each time, so nothing is
// cached), «Generar Números» to the painted list, and a worker's restart.
// Medians of the runs. Usage, after ./web.sh --solo-construir:
//   node bench/web_page.mjs [runs]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const { chromium } = createRequire(path.join(root, 'web/package.json'))('playwright-core');
const site = path.join(root, 'build-web/sitio');
const runs = Number(process.argv[2] || 15);
const median = values => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.ttf': 'font/ttf' };
const server = http.createServer((request, response) => {
  const wanted = new URL(request.url, 'http://x').pathname;
  const file = path.join(site, wanted === '/' ? 'index.html' : wanted);
  if (!fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  response.end(fs.readFileSync(file));
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

const wasm = fs.readFileSync(path.join(site, 'velmora-core.wasm'));
const glue = fs.readFileSync(path.join(site, 'velmora-core.js'));
const kib = bytes => `${(bytes / 1024).toFixed(0)} KiB`;
console.log(`module: ${kib(wasm.length)} .wasm + ${kib(glue.length)} .js; gzipped ${kib(zlib.gzipSync(wasm, { level: 9 }).length + zlib.gzipSync(glue, { level: 9 }).length)}`);
console.log(`single file: ${kib(fs.statSync(path.join(root, 'build-web/velmora.html')).size)}`);

const browser = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  args: ['--headless', '--disable-gpu'] });
const loads = [];
const clicks = [];
const restarts = [];
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(address);
  await page.getByRole('button', { name: 'Continuar', exact: true }).waitFor();
  // Interactive: the title screen drawn from the core's tables, its button focused.
  loads.push(await page.evaluate(() => new Promise(resolve => {
    const check = () => (document.activeElement?.textContent === 'Continuar' ? resolve(performance.now())
      : requestAnimationFrame(check));
    check();
  })));
  await page.getByRole('button', { name: 'Continuar', exact: true }).click();
  await page.getByRole('button', { name: 'Lineal', exact: true }).click();
  for (const [label, text] of [['Introducir Semilla:', '7'], ['Valor de a', '5'], ['Valor de c', '3'], ['Valor de m', '16']])
    await page.getByLabel(label, { exact: true }).fill(text);
  // From the click to the frame after the list holds the values.
  clicks.push(await page.evaluate(() => new Promise(resolve => {
    const list = document.getElementById('Form3-Text4');
    const started = performance.now();
    document.getElementById('Form3-Command2').click();
    // Looked at after every task, then the next frame's start.
    const channel = new MessageChannel();
    channel.port1.onmessage = () => (list.value !== '' ? requestAnimationFrame(() => resolve(performance.now() - started))
      : channel.port2.postMessage(0));
    channel.port2.postMessage(0);
  })));
  restarts.push(await page.evaluate(async () => {
    const started = performance.now();
    core.worker.terminate();
    core.start();
    await ask({ verb: 'hint', text: '1' }, { click: false });
    return performance.now() - started;
  }));
  await context.close();
}
await browser.close();
server.close();
console.log(`load to interactive: ${median(loads).toFixed(0)} ms (median of ${runs})`);
console.log(`«Generar Números» to the painted list: ${median(clicks).toFixed(1)} ms`);
console.log(`worker ended and a new one answering: ${median(restarts).toFixed(1)} ms`);
