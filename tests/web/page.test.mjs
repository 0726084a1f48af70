// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless Chromium, driven as a student would, by the names a
// screen reader reads: every answer must be the native program's, byte for
// byte. Run by run.sh, which names the built page and the native programs:
//   VELMORA_WEB_BUILD  build-web/ (sitio/ and velmora.html)
//   VELMORA_LAB        the native velmora-lab
//   VELMORA_WEB_CALL   the native velmora-web-call (the page's calls, natively)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const { chromium } = createRequire(path.join(root, 'web/package.json'))('playwright-core');

const webBuild = process.env.VELMORA_WEB_BUILD;
const lab = process.env.VELMORA_LAB;
const webCall = process.env.VELMORA_WEB_CALL;
assert.ok(webBuild && lab && webCall, 'run.sh names the page and the native programs');

// The native answers to the page's requests.
function nativeCall(request) {
  return JSON.parse(execFileSync(webCall, { input: `${JSON.stringify(request)}\n` }).toString());
}
const tables = nativeCall({ verb: 'screens' });
const screenNamed = name => tables.screens.find(screen => screen.name === name);
const rowOf = (screen, name) => screen.controls.find(row => row.name === name);
// A box's accessible name: the caption of the label that names it, else its own.
function boxName(screen, name) {
  const label = screen.controls.find(row => row.kind === 'label' && row.buddy === name);
  return label ? label.caption : rowOf(screen, name).accessibleName;
}
const menu = screenNamed('Form1');
const methodScreens = tables.screens.filter(screen => screen.method);
const menuButtonFor = screen =>
  rowOf(menu, menu.navigation.find(navigation => navigation.opens === screen.name).button).caption;
const buttonOf = (screen, name) => rowOf(screen, name).caption;

// The guide's worked examples, as the desktop's screen tests type them.
const EXAMPLES = [...fs.readFileSync(path.join(root, 'tests/screens/method_examples.h'), 'utf8')
  .matchAll(/\{ScreenId::(Form\d+), \{([^}]*)\}\}/g)]
  .map(([, screen, texts]) => ({ screen, texts: [...texts.matchAll(/"([^"]*)"/g)].map(match => match[1]) }));

// The folder served as any web server would.
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.ttf': 'font/ttf' };
function serve(folder) {
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, wanted.endsWith('/') ? `${wanted}index.html` : wanted);
    if (!file.startsWith(folder) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    response.end(fs.readFileSync(file));
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let browser;
let server;
let address;
before(async () => {
  server = await serve(path.join(path.resolve(webBuild), 'sitio'));
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
    args: ['--headless', '--disable-gpu', '--disable-dev-shm-usage'] });
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(options = {}, url = address, onRequest = () => {}) {
  const context = await browser.newContext({ acceptDownloads: true, ...options });
  context.on('request', onRequest);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  await page.goto(url);
  await page.getByRole('button', { name: 'Continuar', exact: true }).waitFor();
  return { context, page, errors };
}

const heading = (page, screen) => page.getByRole('heading', { name: screen.caption.trim(), exact: true });
const button = (page, caption) => page.getByRole('button', { name: caption, exact: true });
const box = (page, screen, name) => page.getByLabel(boxName(screen, name), { exact: true });

async function openMethodScreen(page, screen) {
  await button(page, 'Continuar').click();
  await button(page, menuButtonFor(screen)).click();
  await heading(page, screen).waitFor();
}

// The list shows what velmora-lab generar writes, line for line.
async function expectList(page, screen, texts) {
  const expected = execFileSync(lab, ['generar', screen.method.labName, ...texts]).toString();
  const list = page.getByRole('textbox', { name: rowOf(screen, screen.method.roles.outputList).accessibleName });
  await page.waitForFunction(element => element.value !== '', await list.elementHandle(), { timeout: 5000 });
  assert.equal(await list.inputValue(), expected);
}

describe('the page', () => {
  test('reaches every screen from the title and back, asking nothing outside its folder', async () => {
    const asked = [];
    const { context, page, errors } = await openPage({}, address, request => asked.push(request.url()));
    const title = screenNamed(tables.firstScreen);
    await heading(page, title).waitFor();
    await button(page, 'Continuar').click();
    await heading(page, menu).waitFor();
    for (const screen of methodScreens) {
      await button(page, menuButtonFor(screen)).click();
      await heading(page, screen).waitFor();
      await button(page, buttonOf(screen, tables.buttons.return)).click();
      await heading(page, menu).waitFor();
    }
    await button(page, buttonOf(menu, 'Command9')).click();
    await heading(page, title).waitFor();
    assert.deepEqual(errors, []);
    assert.ok(asked.length > 0);
    assert.deepEqual(asked.filter(url => !url.startsWith(address) && !url.startsWith('blob:') && !url.startsWith('data:')), []);
    await context.close();
  });

  for (const example of EXAMPLES) {
    const screen = screenNamed(example.screen);
    test(`${screen.method.labName} ${example.texts.join(' ')}: the list, the four checks and Datos.bdl`, async () => {
      const { context, page, errors } = await openPage();
      await openMethodScreen(page, screen);
      const inputs = screen.method.inputs;
      for (const [i, name] of inputs.entries()) await box(page, screen, name).fill(example.texts[i]);
      await box(page, screen, inputs.at(-1)).press('Enter');
      await expectList(page, screen, example.texts);

      // The checks on the table values at α = 0.05, and on texts a student mistypes.
      const roles = screen.method.roles;
      const values = nativeCall({ verb: 'tableValues', alpha: tables.defaultAlpha });
      for (const typed of [values, { acceptance: '1,96', lower: '', upper: 'abc', chiSquare: '95%' }]) {
        await box(page, screen, roles.acceptanceBox).fill(typed.acceptance);
        await box(page, screen, roles.lowerLimitBox).fill(typed.lower);
        await box(page, screen, roles.upperLimitBox).fill(typed.upper);
        await box(page, screen, roles.chiTheoreticalBox).fill(typed.chiSquare);
        const request = (verb, fields = {}) => nativeCall({ verb, screen: screen.name, texts: example.texts, ...fields });
        const checks = [
          [tables.buttons.period, { [roles.periodBox]: request('period').text }],
          [tables.buttons.mean, request('mean', { acceptance: typed.acceptance }), roles.meanBox, roles.meanResultBox],
          [tables.buttons.variance, request('variance', { lower: typed.lower, upper: typed.upper }),
            roles.varianceBox, roles.varianceResultBox],
          [tables.buttons.chiSquare, request('chiSquare', { theoretical: typed.chiSquare }),
            roles.chiComputedBox, roles.chiResultBox],
        ];
        for (const [buttonName, answer, valueBox, verdictBox] of checks) {
          await button(page, buttonOf(screen, buttonName)).click();
          const expected = valueBox ? { [valueBox]: answer.value, [verdictBox]: answer.verdict } : answer;
          for (const [name, text] of Object.entries(expected)) {
            assert.ok(text.length > 0);
            await page.waitForFunction(([id, wanted]) => document.getElementById(id)?.value === wanted,
              [`${screen.name}-${name}`, text], { timeout: 5000 });
          }
        }
      }

      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-web-'));
      execFileSync(lab, ['generar', '--bdl', path.join(folder, 'Datos.bdl'), screen.method.labName, ...example.texts]);
      const [download] = await Promise.all([page.waitForEvent('download'),
        button(page, buttonOf(screen, tables.buttons.export)).click()]);
      assert.equal(download.suggestedFilename(), 'Datos.bdl');
      await download.saveAs(path.join(folder, 'pagina.bdl'));
      const bytes = fs.readFileSync(path.join(folder, 'pagina.bdl'));
      assert.equal(bytes.length, 300);
      assert.ok(bytes.equals(fs.readFileSync(path.join(folder, 'Datos.bdl'))));
      fs.rmSync(folder, { recursive: true });
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('Tab goes through a method screen in the table order', async () => {
    const { context, page } = await openPage();
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    const focusable = screen.controls.filter(row => ['textbox', 'list', 'button'].includes(row.kind));
    await page.locator(`#${screen.name}-${focusable[0].name}`).focus();
    for (const row of focusable.slice(1)) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), `${screen.name}-${row.name}`);
    }
    await context.close();
  });

  test('keeps each screen\'s values while the page is open', async () => {
    const { context, page } = await openPage();
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    await box(page, screen, screen.method.inputs[0]).fill('11');
    await button(page, buttonOf(screen, tables.buttons.return)).click();
    await button(page, menuButtonFor(screen)).click();
    assert.equal(await box(page, screen, screen.method.inputs[0]).inputValue(), '11');
    await context.close();
  });

  test('«Valores de tablas» types the table values; a mistyped box shows its hint', async () => {
    const { context, page, errors } = await openPage();
    const screen = screenNamed('Form4');
    const roles = screen.method.roles;
    await openMethodScreen(page, screen);
    for (const { alpha, text } of tables.alphas) {
      await page.getByRole('group', { name: 'Valores de tablas' }).getByRole('button', { name: `α = ${text}`, exact: true }).click();
      const values = nativeCall({ verb: 'tableValues', alpha });
      await page.waitForFunction(([id, wanted]) => document.getElementById(id).value === wanted,
        [`${screen.name}-${roles.chiTheoreticalBox}`, values.chiSquare]);
      assert.equal(await box(page, screen, roles.acceptanceBox).inputValue(), values.acceptance);
      assert.equal(await box(page, screen, roles.lowerLimitBox).inputValue(), values.lower);
      assert.equal(await box(page, screen, roles.upperLimitBox).inputValue(), values.upper);
    }
    for (const [name, typed, acceptance] of [[roles.acceptanceBox, '0,95', true], [screen.method.inputs[0], '7,5', false]]) {
      await box(page, screen, name).fill(typed);
      const { hint } = nativeCall({ verb: 'hint', text: typed, acceptance });
      assert.ok(hint);
      await page.waitForFunction(([id, wanted]) => document.getElementById(id).getAttribute('aria-description') === wanted,
        [`${screen.name}-${name}`, hint]);
      assert.equal(await page.locator(`section:not([hidden]) .pista`).textContent(), hint);
      await box(page, screen, name).fill('7');
      await page.waitForFunction(id => !document.getElementById(id).hasAttribute('aria-description'), `${screen.name}-${name}`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('«Pruebas adicionales» shows and copies the core\'s report of the last generation', async () => {
    const { context, page, errors } = await openPage();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const [example] = EXAMPLES;
    const screen = screenNamed(example.screen);
    await openMethodScreen(page, screen);
    await button(page, 'Pruebas adicionales').click();
    const panel = page.getByRole('region', { name: `Pruebas adicionales — ${screen.method.runName}` });
    const report = panel.getByLabel('Informe', { exact: true });
    const request = { verb: 'report', screen: screen.name, texts: null };
    await page.waitForFunction(([wanted]) => document.querySelector('section:not([hidden]) .panel pre').textContent === wanted,
      [nativeCall(request).text]);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(example.texts[i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    request.texts = example.texts;
    for (const { alpha, text } of tables.alphas) {
      await panel.getByLabel('Nivel de significancia α:').selectOption(text);
      const expected = nativeCall({ ...request, alpha }).text;
      await page.waitForFunction(([wanted]) => document.querySelector('section:not([hidden]) .panel pre').textContent === wanted,
        [expected]);
      assert.equal(await report.textContent(), expected);
    }
    for (const [caption, decimalComma] of [['Copiar con punto decimal', false], ['Copiar con coma decimal', true]]) {
      await panel.getByRole('button', { name: caption, exact: true }).click();
      const expected = nativeCall({ ...request, alpha: tables.alphas.at(-1).alpha, decimalComma }).text;
      await page.waitForFunction(wanted => navigator.clipboard.readText().then(text => text === wanted), expected);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('«Gráficas» and «Período y retícula» show the core\'s pictures; the spectral table is velmora-lab teoria\'s', async () => {
    const { page, context, errors } = await openPage();
    const [example] = EXAMPLES;
    const screen = screenNamed(example.screen);
    await openMethodScreen(page, screen);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(example.texts[i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    await expectList(page, screen, example.texts);
    const now = new Date();
    const request = { screen: screen.name, texts: example.texts, date: [now.getDate(), now.getMonth() + 1, now.getFullYear()] };

    const charts = nativeCall({ ...request, verb: 'charts' });
    await button(page, 'Gráficas').click();
    const chartsPanel = page.getByRole('region', { name: `Gráficas — ${screen.method.runName}`, exact: true });
    await chartsPanel.getByText(charts.caption, { exact: true }).waitFor();
    assert.equal(await chartsPanel.getByRole('img', { name: charts.name, exact: true }).getAttribute('aria-description'),
      charts.description);
    const [chartsImage] = await Promise.all([page.waitForEvent('download'),
      chartsPanel.getByRole('button', { name: 'Guardar imagen…', exact: true }).click()]);
    assert.equal(chartsImage.suggestedFilename(), 'graficas.png');

    const lattice = nativeCall({ ...request, verb: 'lattice' });
    await button(page, 'Período y retícula').click();
    const latticePanel = page.getByRole('region', { name: `Período y retícula — ${screen.method.runName}`, exact: true });
    await latticePanel.getByText(lattice.caption, { exact: true }).waitFor();
    await latticePanel.getByRole('table').waitFor();
    // Each row as velmora-lab teoria prints it: t, ν², s, 1/ν, μₜ, the rating.
    const teoria = execFileSync(lab, ['teoria', screen.method.labName, ...example.texts]).toString().split('\n');
    const first = teoria.indexOf('Prueba espectral:') + 2;
    const labRows = teoria.slice(first).filter(line => line.startsWith('  ')).map(line => line.trim().split('\t'));
    assert.ok(labRows.length > 0);
    assert.deepEqual(await latticePanel.getByRole('columnheader').allTextContents(), lattice.spectral.headers);
    const pageRows = await latticePanel.locator('tbody tr').evaluateAll(rows =>
      rows.map(row => [...row.cells].map(cell => cell.dataset.full)));
    assert.deepEqual(pageRows.map(([t, nu, distance, merit, rating, s]) => [t, String(Math.round(Number(nu) ** 2)), s,
      distance, merit, rating]), labRows.map(row => row.slice(0, 6)));

    // The arrows turn the cube; «Ver de canto» looks along the planes.
    const cube = latticePanel.getByRole('img', { name: lattice.name, exact: true });
    assert.equal(await cube.getAttribute('aria-description'), lattice.cube.description);
    const picture = () => cube.evaluate(canvas => canvas.toDataURL());
    const before = await picture();
    await cube.focus();
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(([shown]) =>
      document.querySelector('section:not([hidden]) .panel-grafico[id$="reticula"] canvas').toDataURL() !== shown, [before]);
    await latticePanel.getByRole('button', { name: 'Ver de canto', exact: true }).click();
    const edgeOn = nativeCall({ ...request, verb: 'cube', edgeOn: true });
    await page.waitForFunction(([wanted]) =>
      document.querySelector('section:not([hidden]) .panel-grafico[id$="reticula"] canvas').getAttribute('aria-description') === wanted,
    [edgeOn.description]);

    const [latticeImage] = await Promise.all([page.waitForEvent('download'),
      latticePanel.getByRole('button', { name: 'Guardar imagen…', exact: true }).click()]);
    assert.equal(latticeImage.suggestedFilename(), 'reticula.png');
    for (const image of [chartsImage, latticeImage]) {
      const bytes = fs.readFileSync(await image.path());
      assert.ok(bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])));
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a click is answered in under 100 ms while the cycle of 16807 / 2³¹ − 1 is searched', async () => {
    const { page, context, errors } = await openPage();
    const screen = screenNamed('Form4');
    const roles = screen.method.roles;
    await openMethodScreen(page, screen);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(['1', '16807', '2147483647'][i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    await page.waitForFunction(id => document.getElementById(id).value !== '', `${screen.name}-${roles.outputList}`);
    await button(page, 'Gráficas').click();
    await page.locator(`#${screen.name}-graficas`).getByText('Calculando…').waitFor();
    // From the click to «Período»'s answer in its box, measured in the page.
    const [busy, elapsed] = await page.evaluate(([buttonId, boxId, panelId]) => new Promise(resolve => {
      const busyAtClick = document.querySelector(`#${panelId} .calculando`).textContent;
      const start = performance.now();
      document.getElementById(buttonId).click();
      const look = () => (document.getElementById(boxId).value !== '' ? resolve([busyAtClick, performance.now() - start])
        : requestAnimationFrame(look));
      look();
    }), [`${screen.name}-${tables.buttons.period}`, `${screen.name}-${roles.periodBox}`, `${screen.name}-graficas`]);
    assert.equal(busy, 'Calculando…', 'the click came while the search ran');
    assert.ok(elapsed < 100, `answered in ${elapsed} ms`);
    console.log(`a click during the search: ${elapsed.toFixed(1)} ms`);
    // The panel asks again, and shows the core's pictures once the search is done.
    const now = new Date();
    const charts = nativeCall({ verb: 'charts', screen: screen.name, texts: ['1', '16807', '2147483647'],
      date: [now.getDate(), now.getMonth() + 1, now.getFullYear()] });
    await page.getByRole('region', { name: `Gráficas — ${screen.method.runName}` })
      .getByText(charts.caption, { exact: true }).waitFor({ timeout: 60000 });
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a result is grey while the series differs from the one it was computed on', async () => {
    const { context, page, errors } = await openPage();
    const screen = screenNamed('Form3');
    const roles = screen.method.roles;
    await openMethodScreen(page, screen);
    const seed = box(page, screen, screen.method.inputs[0]);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(['7', '5', '3', '16'][i]);
    await seed.press('Enter');
    // The mean asked at once, before the list comes back, reads the new series all the same.
    await box(page, screen, roles.acceptanceBox).fill('1.96');
    await box(page, screen, roles.acceptanceBox).press('Enter');
    const verdict = page.locator(`#${screen.name}-${roles.meanResultBox}`);
    await page.waitForFunction(id => document.getElementById(id).value !== '', `${screen.name}-${roles.meanResultBox}`);
    const note = `Calculado con la serie anterior: pulse «${buttonOf(screen, tables.buttons.mean)}» otra vez`;
    // Seed 8 gives another series; 7 again the same one.
    for (const [typed, stale] of [['8', true], ['7', false]]) {
      await seed.fill(typed);
      await seed.press('Enter');
      await page.waitForFunction(([id, wanted]) => document.getElementById(id).classList.contains('anterior') === wanted,
        [`${screen.name}-${roles.meanResultBox}`, stale]);
      assert.equal(await verdict.getAttribute('aria-description'), stale ? note : null);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('on a 360 × 740 phone every control is in view and answers a tap', async () => {
    const { context, page, errors } = await openPage({ viewport: { width: 360, height: 740 }, isMobile: true,
      hasTouch: true });
    await button(page, 'Continuar').tap();
    for (const screen of methodScreens) {
      await button(page, menuButtonFor(screen)).tap();
      await heading(page, screen).waitFor();
      for (const row of screen.controls) {
        if (!['textbox', 'button', 'list'].includes(row.kind)) continue;
        const control = page.locator(`#${screen.name}-${row.name}`);
        const bounds = await control.boundingBox();
        assert.ok(bounds.x >= 0 && bounds.x + bounds.width <= 360, `${screen.name} ${row.name} in view`);
        if (row.name === tables.buttons.return || row.name === tables.buttons.export) continue;
        await control.tap();
      }
      await button(page, buttonOf(screen, tables.buttons.return)).tap();
      await heading(page, menu).waitFor();
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the single file works opened from disk', async () => {
    const file = pathToFileURL(path.join(path.resolve(webBuild), 'velmora.html')).href;
    const { context, page, errors } = await openPage({}, file);
    const [example] = EXAMPLES;
    const screen = screenNamed(example.screen);
    await openMethodScreen(page, screen);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(example.texts[i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    await expectList(page, screen, example.texts);
    assert.deepEqual(errors, []);
    await context.close();
  });
});
