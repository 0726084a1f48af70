// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the package velmora-web installs it: its folder, served by
// python3's http.server as a teacher's web server would, opens in headless
// Chromium to the title screen, with the fonts its links reach. Run by
// check_package.sh, which names the installed folder:
//   VELMORA_WEB_INSTALLED  usr/share/velmora-web/ of the extracted package
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const { chromium } = createRequire(path.join(root, 'web/package.json'))('playwright-core');
const folder = process.env.VELMORA_WEB_INSTALLED;
assert.ok(folder, 'check_package.sh names the installed folder');

// http.server on a free port, which it says on its first line.
function serve() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((resolve, reject) => {
    let said = '';
    let log = '';
    server.stdout.on('data', chunk => {
      said += chunk;
      const port = said.match(/port (\d+)/);
      if (port) resolve({ server, address: `http://127.0.0.1:${port[1]}/` });
    });
    // Its log of requests; shown only if it ends early.
    server.stderr.on('data', chunk => { log += chunk; });
    server.on('exit', status => reject(new Error(`http.server ended with status ${status}: ${said}${log}`)));
  });
}

let browser;
let served;
before(async () => {
  served = await serve();
  browser = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    args: ['--headless', '--disable-gpu', '--disable-dev-shm-usage'] });
});
after(async () => {
  await browser?.close();
  served?.server.kill();
});

test('the installed folder, on a web server, opens to the title screen with its fonts', async () => {
  const page = await browser.newPage();
  const errors = [];
  const failed = [];
  page.on('pageerror', error => errors.push(error.message));
  page.on('response', response => { if (!response.ok()) failed.push(`${response.status()} ${response.url()}`); });
  await page.goto(served.address);
  // The title screen: its caption as heading and window title, and its button.
  await page.getByRole('heading', { name: 'Bienvenida', exact: true }).waitFor({ timeout: 10000 });
  await page.getByRole('button', { name: 'Continuar', exact: true }).waitFor();
  assert.equal(await page.title(), 'Bienvenida');
  // Both faces come through the package's links to fonts-liberation2.
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return Promise.all(['normal', 'bold'].map(weight => document.fonts.load(`${weight} 12px "Liberation Sans"`)
      .then(loaded => loaded.map(face => `${face.weight} ${face.status}`))));
  });
  assert.deepEqual(faces.flat().sort(), ['bold loaded', 'normal loaded']);
  assert.deepEqual(failed, []);
  assert.deepEqual(errors, []);
  await page.close();
});
