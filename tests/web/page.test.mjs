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
    const panel = page.getByRole('region', { name: `Pruebas adicionales — ${screen.method.runName}` })
      .getByRole('tabpanel', { name: 'Pruebas adicionales', exact: true });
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

  // The Chi-cuadrada working of velmora-lab pruebas --desarrollo on the 50 values of Lineal texts: its texto
  // table's rows (figures as shown) and total, and its tsv's rows (figures in full) and total.
  function labChiSquareWorking(texts) {
    const values = execFileSync(lab, ['generar', 'lineal', ...texts, '--cantidad', '50', '--formato', 'tsv']);
    const section = (format, head) => {
      const report = execFileSync(lab, ['pruebas', '--desarrollo', '--formato', format, '-'], { input: values }).toString();
      const lines = report.split(`${head}\n`)[1].split('\n');
      return lines.slice(1, lines.indexOf('', 1));
    };
    const shown = section('texto', 'Desarrollo de Chi-cuadrada');
    const full = section('tsv', 'Desarrollo\tChi-cuadrada');
    return {
      rows: shown.slice(0, -1).map(line => line.trim().split(/ +/)),
      total: shown.at(-1).trim().split(/ +/).at(-1),
      tsvRows: full.slice(0, -1),
      tsvTotal: full.at(-1).split('\t').at(-1),
    };
  }

  test('«Pruebas adicionales» opens a test\'s working table as velmora-lab pruebas --desarrollo writes it', async () => {
    const { context, page, errors } = await openPage();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    await button(page, 'Pruebas adicionales').click();
    const panel = page.getByRole('tabpanel', { name: 'Pruebas adicionales', exact: true });
    const names = nativeCall({ verb: 'testWorking', screen: screen.name });
    const choice = panel.getByLabel('Prueba:');
    await choice.locator('option').nth(names.tests.length - 1).waitFor({ state: 'attached' });
    assert.deepEqual(await choice.locator('option').allTextContents(), names.tests);
    await choice.selectOption('Chi-cuadrada');
    const open = panel.getByRole('button', { name: 'Ver desarrollo', exact: true });
    // Before a generation the core refuses, and says why beside the button.
    await open.click();
    await panel.getByText(nativeCall({ verb: 'testWorking', screen: screen.name, texts: null, alpha: 0.05,
      test: 'Chi-cuadrada' }).error, { exact: true }).waitFor();
    const region = panel.getByRole('region', { name: 'Desarrollo de Chi-cuadrada — Lineal', exact: true });
    // Until the table on view holds these rows.
    const rowsShown = rows => page.waitForFunction(wanted => JSON.stringify([...document.querySelectorAll(
      'section:not([hidden]) [role=tabpanel]:not([hidden]) section:not([hidden]) tbody tr')]
      .map(line => [...line.cells].map(cell => cell.textContent))) === wanted, JSON.stringify(rows));
    for (const texts of [['7', '5', '3', '16'], ['8', '5', '3', '16']]) {
      // A new generation refreshes the table on view.
      for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(texts[i]);
      await button(page, buttonOf(screen, tables.buttons.generate)).click();
      const expected = labChiSquareWorking(texts);
      await rowsShown(expected.rows);
      assert.deepEqual(await region.locator('thead th[scope=col]').allTextContents(), ['Intervalo', 'O', 'E', '(O − E)²/E']);
      await region.getByText(`X₀ = Σ (O − E)²/E = ${expected.total}`, { exact: true }).waitFor();
      await region.getByRole('button', { name: 'Copiar', exact: true }).click();
      const tsv = ['Intervalo\tO\tE\t(O − E)²/E', ...expected.tsvRows, `X₀ = Σ (O − E)²/E = ${expected.tsvTotal}`, '']
        .join('\n');
      await page.waitForFunction(wanted => navigator.clipboard.readText().then(text => text === wanted), tsv);
      assert.equal(await region.locator('[aria-live]').textContent(),
        `Desarrollo copiado: ${expected.tsvRows.length + 2} líneas, punto decimal`);
    }
    // Another test: its steps.
    await choice.selectOption('Medias');
    await open.click();
    await panel.getByRole('region', { name: 'Desarrollo de Medias — Lineal', exact: true }).waitFor();
    await rowsShown(nativeCall({ verb: 'testWorking', screen: screen.name, texts: ['8', '5', '3', '16'], alpha: 0.05,
      test: 'Medias' }).rows);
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
    await page.getByRole('region', { name: `Gráficas — ${screen.method.runName}`, exact: true }).waitFor();
    const chartsPanel = page.getByRole('tabpanel', { name: 'Gráficas', exact: true });
    await chartsPanel.getByText(charts.caption, { exact: true }).waitFor();
    assert.equal(await chartsPanel.getByRole('img', { name: charts.name, exact: true }).getAttribute('aria-description'),
      charts.description);
    const [chartsImage] = await Promise.all([page.waitForEvent('download'),
      chartsPanel.getByRole('button', { name: 'Guardar imagen…', exact: true }).click()]);
    assert.equal(chartsImage.suggestedFilename(), 'graficas.png');

    const lattice = nativeCall({ ...request, verb: 'lattice' });
    await button(page, 'Período y retícula').click();
    await page.getByRole('region', { name: `Período y retícula — ${screen.method.runName}`, exact: true }).waitFor();
    const latticePanel = page.getByRole('tabpanel', { name: 'Período y retícula', exact: true });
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
    await page.waitForFunction(([id, shown]) => document.querySelector(`#${id} canvas`).toDataURL() !== shown,
      [`${screen.name}-vista-r`, before]);
    await latticePanel.getByRole('button', { name: 'Ver de canto', exact: true }).click();
    const edgeOn = nativeCall({ ...request, verb: 'cube', edgeOn: true });
    await page.waitForFunction(([id, wanted]) =>
      document.querySelector(`#${id} canvas`).getAttribute('aria-description') === wanted,
    [`${screen.name}-vista-r`, edgeOn.description]);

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

  test('«Período y retícula» steps a with the arrows and «Usar en la pantalla» generates with it', async () => {
    const { page, context, errors } = await openPage();
    const screen = screenNamed('Form3');
    const texts = ['7', '5', '3', '16'];
    const stepped = ['7', '6', '3', '16'];
    await openMethodScreen(page, screen);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(texts[i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    await expectList(page, screen, texts);
    await button(page, 'Período y retícula').click();
    const panel = page.getByRole('tabpanel', { name: 'Período y retícula', exact: true });
    await panel.getByRole('table').waitFor();
    const parameterA = panel.getByRole('spinbutton', { name: 'Parámetro a de la retícula', exact: true });
    assert.equal(await parameterA.inputValue(), '5');
    const useOnScreen = panel.getByRole('button', { name: 'Usar en la pantalla', exact: true });
    assert.equal(await useOnScreen.isDisabled(), true);

    await parameterA.focus();
    await page.keyboard.press('ArrowUp');
    assert.equal(await parameterA.inputValue(), '6');
    // The rows of velmora-lab teoria for a = 6: t, ν², s, 1/ν, μₜ, the rating.
    const teoria = execFileSync(lab, ['teoria', screen.method.labName, ...stepped]).toString().split('\n');
    const first = teoria.indexOf('Prueba espectral:') + 2;
    const labRows = teoria.slice(first).filter(line => line.startsWith('  ')).map(line => line.trim().split('\t'))
      .map(row => row.slice(0, 6));
    const pageRows = () => panel.locator('tbody tr').evaluateAll(rows =>
      rows.map(row => [...row.cells].map(cell => cell.dataset.full)))
      .then(rows => rows.map(([t, nu, distance, merit, rating, s]) => [t, String(Math.round(Number(nu) ** 2)), s,
        distance, merit, rating]));
    const now = new Date();
    const caption = nativeCall({ verb: 'lattice', screen: screen.name, texts: stepped, stepped: true,
      date: [now.getDate(), now.getMonth() + 1, now.getFullYear()] }).caption;
    await panel.getByText(caption, { exact: true }).waitFor();
    assert.deepEqual(await pageRows(), labRows);
    // The screen keeps its own a until the button copies the view's.
    assert.equal(await box(page, screen, screen.method.inputs[1]).inputValue(), '5');
    assert.equal(await useOnScreen.isDisabled(), false);
    await useOnScreen.click();
    assert.equal(await box(page, screen, screen.method.inputs[1]).inputValue(), '6');
    const expected = execFileSync(lab, ['generar', screen.method.labName, ...stepped]).toString();
    const list = page.getByRole('textbox', { name: rowOf(screen, screen.method.roles.outputList).accessibleName });
    await page.waitForFunction(([element, wanted]) => element.value === wanted, [await list.elementHandle(), expected],
      { timeout: 5000 });
    await page.waitForFunction(element => element.disabled, await useOnScreen.elementHandle());

    // Letters in a box: the core's hint under the boxes.
    const parameterM = panel.getByRole('spinbutton', { name: 'Parámetro m de la retícula', exact: true });
    await parameterM.fill('x');
    const hint = nativeCall({ verb: 'lattice', screen: screen.name, texts: ['7', '6', '3', 'x'],
      date: [1, 1, 2027] }).steps.hint;
    assert.ok(hint.startsWith('m: '));
    await panel.getByText(hint, { exact: true }).waitFor();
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
    await page.locator(`#${screen.name}-vista-g`).getByText('Calculando…').waitFor();
    // From the click to «Período»'s answer in its box, measured in the page.
    const [busy, elapsed] = await page.evaluate(([buttonId, boxId, panelId]) => new Promise(resolve => {
      const busyAtClick = document.querySelector(`#${panelId} .calculando`).textContent;
      const start = performance.now();
      document.getElementById(buttonId).click();
      const look = () => (document.getElementById(boxId).value !== '' ? resolve([busyAtClick, performance.now() - start])
        : requestAnimationFrame(look));
      look();
    }), [`${screen.name}-${tables.buttons.period}`, `${screen.name}-${roles.periodBox}`, `${screen.name}-vista-g`]);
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

  // The companion of a screen: its views as tabs, chosen from the menu, by
  // the arrows and by their shortcuts; beside the screen, never over it.
  test('the companion\'s tabs by the menu, by the arrows and by their shortcuts', async () => {
    const { context, page, errors } = await openPage({ viewport: { width: 1366, height: 768 } });
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    // In the core's table order.
    const views = tables.views.map(view => view.name);
    assert.deepEqual(views, ['Pruebas adicionales', 'Gráficas', 'Período y retícula', 'Desarrollo', 'Repetición',
      'Practicar']);
    const companion = name => page.getByRole('region', { name: `${name} — ${screen.method.runName}`, exact: true });
    const tab = name => page.getByRole('tab', { name, exact: true });
    const expectSelected = async name => {
      await companion(name).waitFor();
      assert.equal(await tab(name).getAttribute('aria-selected'), 'true');
      assert.equal(await page.getByRole('tabpanel', { name, exact: true }).isVisible(), true);
      for (const other of views.filter(view => view !== name))
        assert.equal(await tab(other).getAttribute('aria-selected'), 'false');
    };
    for (const name of views) {
      await button(page, name).click();
      await expectSelected(name);
    }
    // The arrows from tab to tab, round at either end; Home and End.
    await tab('Practicar').focus();
    for (const [key, name] of [['ArrowRight', 'Pruebas adicionales'], ['ArrowRight', 'Gráficas'],
      ['ArrowLeft', 'Pruebas adicionales'], ['ArrowLeft', 'Practicar'], ['Home', 'Pruebas adicionales'],
      ['End', 'Practicar']]) {
      await page.keyboard.press(key);
      await expectSelected(name);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), name);
    }
    // The shortcuts from the screen's own boxes.
    for (const [key, name] of [['D', 'Desarrollo'], ['G', 'Gráficas'], ['P', 'Pruebas adicionales'],
      ['R', 'Período y retícula'], ['K', 'Practicar'], ['J', 'Repetición']]) {
      await box(page, screen, screen.method.inputs[0]).focus();
      await page.keyboard.press(`Alt+Shift+Key${key}`);
      await expectSelected(name);
    }
    // Beside the screen: no control of the screen under it.
    const panel = await companion('Repetición').boundingBox();
    for (const row of screen.controls.filter(control => ['textbox', 'button', 'list'].includes(control.kind))) {
      const bounds = await page.locator(`#${screen.name}-${row.name}`).boundingBox();
      assert.ok(bounds.x + bounds.width <= panel.x, `${row.name} left of the companion`);
    }
    await companion('Repetición').getByRole('button', { name: 'Cerrar', exact: true }).click();
    assert.equal(await companion('Repetición').count(), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('on a 360 × 740 phone the companion lies below the screen, each tab in view and tappable', async () => {
    const { context, page, errors } = await openPage({ viewport: { width: 360, height: 740 }, isMobile: true,
      hasTouch: true });
    const screen = screenNamed('Form3');
    await button(page, 'Continuar').tap();
    await button(page, menuButtonFor(screen)).tap();
    await heading(page, screen).waitFor();
    await button(page, 'Desarrollo').tap();
    const companion = page.getByRole('region', { name: `Desarrollo — ${screen.method.runName}`, exact: true });
    await companion.waitFor();
    const area = await page.locator('section:not([hidden]) .area').boundingBox();
    const below = await companion.boundingBox();
    assert.ok(below.y >= area.y + area.height, 'below the screen');
    for (const name of ['Pruebas adicionales', 'Desarrollo', 'Repetición', 'Practicar']) {
      const tab = page.getByRole('tab', { name, exact: true });
      const bounds = await tab.boundingBox();
      assert.ok(bounds.x >= 0 && bounds.x + bounds.width <= 360 && bounds.height >= 24, `${name} in view`);
      await tab.tap();
      assert.equal(await tab.getAttribute('aria-selected'), 'true');
      for (const control of await page.getByRole('tabpanel', { name, exact: true }).locator('button, input, select').all()) {
        if (!(await control.isVisible())) continue;
        const box = await control.boundingBox();
        assert.ok(box.x >= 0 && box.x + box.width <= 360, `${name}: a control in view`);
      }
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  // «Practicar»: the sets are velmora-lab ejercicios', and the core checks each answer.
  test('«Practicar» poses velmora-lab ejercicios\' set and checks the answers as the core does', async () => {
    const { context, page, errors } = await openPage();
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    await box(page, screen, screen.method.inputs[0]).focus();
    await page.keyboard.press('Alt+Shift+KeyK');
    const view = page.getByRole('tabpanel', { name: 'Practicar', exact: true });
    await page.getByRole('region', { name: `Practicar — ${screen.method.runName}`, exact: true }).waitFor();
    const lab42 = JSON.parse(execFileSync(lab, ['ejercicios', '--semilla', '42', '--formato', 'json']).toString())
      .ejercicios;
    await view.getByLabel('Semilla de los ejercicios', { exact: true }).fill('42');
    await view.getByLabel('Con los parámetros de la pantalla', { exact: true }).uncheck();
    await view.getByRole('button', { name: 'Nuevos ejercicios', exact: true }).click();
    const statement = view.locator('p[aria-description="Enunciado"]');
    const position = `Ejercicio 1 de ${lab42.length}`;
    await view.getByText(position, { exact: true }).waitFor();
    const answer = view.getByLabel('Respuesta', { exact: true });
    const verdict = view.locator('.aviso[aria-live=polite]');
    const solution = view.getByLabel('Desarrollo', { exact: true });
    const next = view.getByRole('button', { name: 'Siguiente', exact: true });
    const shown = [];
    for (let i = 0; i < lab42.length; ++i) {
      await view.getByText(`Ejercicio ${i + 1} de ${lab42.length}`, { exact: true }).waitFor();
      shown.push(await statement.textContent());
      if (i + 1 < lab42.length) await next.click();
    }
    assert.deepEqual(shown, lab42.map(exercise => exercise.enunciado));
    assert.equal(await next.isDisabled(), true);

    // Again from the first: a right answer, typed and sent by Enter.
    await view.getByRole('button', { name: 'Nuevos ejercicios', exact: true }).click();
    await view.getByText(position, { exact: true }).waitFor();
    const score = view.getByText(/^\d+ de \d+ correctas$/);
    assert.equal(await score.textContent(), '0 de 0 correctas');
    // Letters: the hint, and the score does not count them.
    await answer.fill('ocho');
    await view.getByRole('button', { name: 'Comprobar', exact: true }).click();
    await page.waitForFunction(element => element.textContent.startsWith('Escriba'), await verdict.elementHandle());
    assert.equal(await verdict.textContent(), 'Escriba un número entero, con cifras, como 6.');
    assert.equal(await score.textContent(), '0 de 0 correctas');
    await answer.fill(lab42[0].respuesta);
    await answer.press('Enter');
    await page.waitForFunction(element => element.textContent === 'Correcto', await verdict.elementHandle());
    assert.equal(await score.textContent(), '1 de 1 correctas');
    assert.equal(await solution.isVisible(), false);
    // A wrong one: what was expected, and the worked solution.
    await next.click();
    await view.getByText(`Ejercicio 2 de ${lab42.length}`, { exact: true }).waitFor();
    await answer.fill('0.1234');
    await answer.press('Enter');
    await page.waitForFunction(element => element.textContent.startsWith('No es correcto'), await verdict.elementHandle());
    assert.equal(await verdict.textContent(),
      `No es correcto: la respuesta es ${lab42[1].respuesta} y se escribió 0.1234.`);
    assert.equal(await solution.textContent(), ['Desarrollo:', ...lab42[1].desarrollo].join('\n'));
    assert.equal(await score.textContent(), '1 de 2 correctas');

    // A seed the core cannot read: its reason, in the verdict.
    await view.getByLabel('Semilla de los ejercicios', { exact: true }).fill('4.5');
    await view.getByRole('button', { name: 'Nuevos ejercicios', exact: true }).click();
    await page.waitForFunction(element => element.textContent.startsWith('La semilla'), await verdict.elementHandle());
    assert.equal(await verdict.textContent(), 'La semilla es un número entero de 0 a 999999999.');
    // A blank box: the core chooses a seed and the box shows it.
    await view.getByLabel('Semilla de los ejercicios', { exact: true }).fill('');
    await view.getByRole('button', { name: 'Nuevos ejercicios', exact: true }).click();
    await page.waitForFunction(element => /^\d+$/.test(element.value),
      await view.getByLabel('Semilla de los ejercicios', { exact: true }).elementHandle());
    await view.getByText(position, { exact: true }).waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('«Desarrollo» follows each generation as velmora-lab desarrollo and copies it as TSV', async () => {
    const { context, page, errors } = await openPage();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    await button(page, 'Desarrollo').click();
    const view = page.getByRole('tabpanel', { name: 'Desarrollo', exact: true });
    const table = view.getByRole('table');
    for (const texts of [EXAMPLES.find(example => example.screen === 'Form3').texts, ['8', '5', '3', '16']]) {
      for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(texts[i]);
      await button(page, buttonOf(screen, tables.buttons.generate)).click();
      const rows = JSON.parse(execFileSync(lab, ['desarrollo', 'lineal', ...texts, '--formato', 'json']).toString());
      const expected = rows.map(row => [row.n, row.estado, row.operacion, row.siguiente, row.numero, row.nota]);
      await page.waitForFunction(([wanted]) => document.querySelector('section:not([hidden]) [role=tabpanel]:not([hidden]) tbody tr td:nth-child(2)')?.textContent === wanted,
        [expected[0][1]]);
      assert.deepEqual(await table.locator('thead th').allTextContents(),
        ['n', 'Estado', 'Operación', 'Siguiente estado', 'Número', 'Nota']);
      const shown = await table.locator('tbody tr').evaluateAll(lines =>
        lines.map(line => [...line.cells].map(cell => cell.textContent)));
      assert.deepEqual(shown, expected);
      await view.getByRole('button', { name: 'Copiar', exact: true }).click();
      const tsv = execFileSync(lab, ['desarrollo', 'lineal', ...texts, '--formato', 'tsv']).toString();
      await page.waitForFunction(wanted => navigator.clipboard.readText().then(text => text === wanted), tsv);
      assert.equal(await view.locator('[aria-live]').textContent(),
        `Desarrollo copiado al portapapeles como TSV (${expected.length} filas).`);
      // Ctrl+C on the table copies the same.
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await view.focus();
      await page.keyboard.press('Control+KeyC');
      await page.waitForFunction(wanted => navigator.clipboard.readText().then(text => text === wanted), tsv);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  // The fraction of k runs each test rejects, as velmora-lab repetir counts it.
  async function repeatOn(page, screen, texts, seeds) {
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(texts[i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    await button(page, 'Repetición').click();
    const view = page.getByRole('tabpanel', { name: 'Repetición', exact: true });
    await view.getByLabel('Semillas:').selectOption(seeds);
    await view.getByRole('button', { name: 'Repetir', exact: true }).click();
    await view.getByText(/^Listo/).waitFor({ timeout: 60000 });
    const shown = await view.getByRole('table').locator('tbody tr').evaluateAll(lines =>
      lines.map(line => [...line.cells].map(cell => cell.textContent)));
    const expected = JSON.parse(execFileSync(lab, ['repetir', screen.method.labName, ...texts, '--semillas', seeds,
      '--formato', 'json']).toString());
    assert.deepEqual(await view.getByRole('table').locator('thead th').allTextContents(),
      ['Prueba', 'Fracción rechazada', 'Centro', 'Banda: centro ± 2 e.e. (α = 0.05)', 'Veredicto']);
    assert.equal(shown.length, expected.pruebas.length);
    for (const [i, test] of expected.pruebas.entries()) {
      const [name, fraction, centre, band, verdict] = shown[i];
      assert.equal(name, test.prueba);
      assert.equal(fraction, `${Number(test.fraccion.toPrecision(4))} (${test.rechazadas} de ${test.probadas})`);
      assert.ok(Math.abs(Number(centre) - test.centro) < 1e-3, `${centre} against ${test.centro}`);
      const [low, high] = band.split(' – ').map(Number);
      assert.ok(Math.abs(low - Math.max(0, test.centro - test.banda)) < 1e-3 &&
        Math.abs(high - Math.min(1, test.centro + test.banda)) < 1e-3);
      assert.equal(verdict, test.veredicto);
    }
    // The chosen test's histogram, its counts in its text alternative.
    const chosen = expected.pruebas[6];
    await view.getByLabel('Histograma de:').selectOption(chosen.prueba);
    const alternative = await view.getByRole('img').getAttribute('aria-label');
    assert.ok(alternative.startsWith(`Histograma de los valores p de ${chosen.prueba}: 0.0–0.1: ${chosen.histograma[0]}; `),
      alternative);
    assert.ok(alternative.includes(`0.9–1.0: ${chosen.histograma[9]};`), alternative);
    return expected.pruebas;
  }

  for (const [screenName, texts, seeds, bad] of [['Form3', ['7', '5', '3', '16'], 'consecutivas', true],
    ['Form4', ['1', '16807', '2147483647'], 'bloques', false]]) {
    test(`«Repetición» of ${texts.join(' ')}: ${bad ? 'far more often than α' : 'about as often as α'}`, async () => {
      const { context, page, errors } = await openPage();
      const screen = screenNamed(screenName);
      await openMethodScreen(page, screen);
      const tests = await repeatOn(page, screen, texts, seeds);
      if (bad) {
        assert.ok(tests.some(test => test.fraccion >= 0.5));
        // Only the tests whose true size at n = 50 is near 0 (Varianza, the 3-D series) find its none «dentro».
        assert.deepEqual(tests.filter(test => test.veredicto !== 'fuera').map(test => test.prueba),
          ['Varianza', 'Series en 3 dimensiones']);
      } else {
        assert.ok(tests.every(test => test.fraccion <= 0.1 && test.veredicto === 'dentro'));
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('«Repetición» runs apart: the screen answers a click meanwhile, and «Cancelar» stops it', async () => {
    const { context, page, errors } = await openPage();
    const screen = screenNamed('Form3');
    await openMethodScreen(page, screen);
    for (const [i, name] of screen.method.inputs.entries()) await box(page, screen, name).fill(['7', '5', '3', '16'][i]);
    await button(page, buttonOf(screen, tables.buttons.generate)).click();
    await expectList(page, screen, ['7', '5', '3', '16']);
    await button(page, 'Repetición').click();
    const view = page.getByRole('tabpanel', { name: 'Repetición', exact: true });
    await view.getByLabel('Corridas (k):').fill('10000');
    await view.getByLabel('Valores (n):').fill('1000');
    await view.getByRole('button', { name: 'Repetir', exact: true }).click();
    await view.getByText('Calculando…', { exact: true }).waitFor();
    const progress = view.getByRole('progressbar', { name: 'Progreso' });
    await page.waitForFunction(element => element.value > 0, await progress.elementHandle(), { timeout: 20000 });
    // A new generation while it runs: the list is there within 100 ms.
    await box(page, screen, screen.method.inputs[0]).fill('8');
    const listId = `${screen.name}-${screen.method.roles.outputList}`;
    const generateId = `${screen.name}-${tables.buttons.generate}`;
    const elapsed = await page.evaluate(([list, generate]) => new Promise(resolve => {
      const before = document.getElementById(list).value;
      const start = performance.now();
      document.getElementById(generate).click();
      const look = () => (document.getElementById(list).value !== before ? resolve(performance.now() - start)
        : setTimeout(look, 1));
      look();
    }), [listId, generateId]);
    assert.ok(elapsed < 100, `the click answered in ${elapsed} ms`);
    assert.equal(await view.getByRole('button', { name: 'Repetir', exact: true }).isDisabled(), true);
    await view.getByRole('button', { name: 'Cancelar', exact: true }).click();
    await view.getByText('Repetición cancelada.', { exact: true }).waitFor();
    assert.equal(await view.getByRole('button', { name: 'Repetir', exact: true }).isEnabled(), true);
    assert.equal(await view.locator('tbody tr').count(), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('F1 and the menu open the guide at the screen\'s method, with its pictures\' texts', async () => {
    const { context, page, errors } = await openPage();
    const guideText = fs.readFileSync(path.join(root, 'docs/guia.md'), 'utf8');
    const alternatives = [...guideText.matchAll(/!\[([^\]]*)\]\(img\/[^)]+\)/g)].map(match => match[1]);
    assert.ok(alternatives.length > 5);
    for (const [screen, open] of [[screenNamed('Form3'), () => page.keyboard.press('F1')],
      [screenNamed('Form7'), () => button(page, 'Guía del estudiante').click()]]) {
      await openMethodScreen(page, screen);
      await open();
      const guide = page.getByRole('dialog', { name: 'Guía del estudiante', exact: true });
      await guide.waitFor();
      assert.equal(await page.evaluate(() => document.activeElement.textContent), screen.method.runName);
      assert.equal(await page.evaluate(() => document.activeElement.tagName), 'H3');
      const pictures = guide.getByRole('img');
      assert.deepEqual(await pictures.evaluateAll(images => images.map(image => image.alt)), alternatives);
      await page.waitForFunction(() => [...document.querySelectorAll('#guia img')].every(image => image.complete && image.naturalWidth > 0));
      await page.keyboard.press('Escape');
      await guide.waitFor({ state: 'hidden' });
      // F1 in a companion's view: that view's section.
      await button(page, 'Pruebas adicionales').click();
      await page.getByRole('tab', { name: 'Pruebas adicionales', exact: true }).focus();
      await page.keyboard.press('F1');
      await guide.waitFor();
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'La ventana «Pruebas adicionales»');
      await page.keyboard.press('Escape');
      await guide.waitFor({ state: 'hidden' });
      await button(page, buttonOf(screen, tables.buttons.return)).click();
      await button(page, buttonOf(menu, 'Command9')).click();
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('«Acerca de» says the desktop\'s texts', async () => {
    const { context, page, errors } = await openPage();
    await openMethodScreen(page, screenNamed('Form3'));
    await button(page, tables.about.title).click();
    const about = page.getByRole('dialog', { name: tables.about.title, exact: true });
    await about.waitFor();
    const text = await about.textContent();
    for (const part of [tables.about.program, tables.about.licence, tables.about.librariesHeading, ...tables.about.libraries,
      tables.about.guide]) assert.ok(text.includes(part), part);
    assert.ok(tables.about.licence.startsWith('Licencia: GPL-3.0-or-later'));
    assert.ok(tables.about.libraries.includes('Boost.Math (BSL-1.0): las distribuciones de las pruebas'));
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
