// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of every screen of the page at 1366 × 768 and on a 360 × 740
// phone, to look at: each method screen after its guide example, its checks
// and «Pruebas adicionales»; then its «Gráficas» and «Período y retícula»
// tabs; for the first, the working table of its Chi-cuadrada, each other
// tab of its companion («Desarrollo», «Repetición» after a run), the guide,
// «Acerca de» and «Practicar» after a wrong answer.
// Writes build-web/capturas/<size>-<screen>.png and <size>-<screen>-<view>.png.
// Usage: node tests/web/screenshots.mjs (after ./web.sh --solo-construir)
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const { chromium } = createRequire(path.join(root, 'web/package.json'))('playwright-core');
const out = path.join(root, 'build-web/capturas');
fs.mkdirSync(out, { recursive: true });

const EXAMPLES = Object.fromEntries([...fs.readFileSync(path.join(root, 'tests/screens/method_examples.h'), 'utf8')
  .matchAll(/\{ScreenId::(Form\d+), \{([^}]*)\}\}/g)]
  .map(([, screen, texts]) => [screen, [...texts.matchAll(/"([^"]*)"/g)].map(match => match[1])]));

const browser = await chromium.launch({ executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(), args: ['--headless', '--disable-gpu'] });
for (const [width, height, phone] of [[1366, 768, false], [360, 740, true]]) {
  const context = await browser.newContext({ viewport: { width, height }, isMobile: phone, hasTouch: phone });
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.join(root, 'build-web/velmora.html')).href);
  const click = name => page.getByRole('button', { name, exact: true }).click();
  await page.getByRole('button', { name: 'Continuar', exact: true }).waitFor();
  const tables = await page.evaluate(() => ask({ verb: 'screens' }));
  const shoot = name => page.screenshot({ path: path.join(out, `${width}-${name}.png`), fullPage: phone });
  await shoot(tables.firstScreen);
  await click('Continuar');
  await shoot('Form1');
  const menu = tables.screens.find(screen => screen.name === 'Form1');
  for (const screen of tables.screens.filter(candidate => candidate.method)) {
    const opener = menu.navigation.find(navigation => navigation.opens === screen.name).button;
    const caption = name => screen.controls.find(row => row.name === name).caption;
    await click(menu.controls.find(row => row.name === opener).caption);
    const id = name => `#${screen.name}-${name}`;
    for (const [i, name] of screen.method.inputs.entries()) await page.fill(id(name), EXAMPLES[screen.name][i]);
    await click(caption(tables.buttons.generate));
    await page.getByRole('group', { name: 'Valores de tablas' }).getByRole('button', { name: 'α = 0.05' }).click();
    for (const button of ['period', 'mean', 'variance', 'chiSquare']) await click(caption(tables.buttons[button]));
    await click('Pruebas adicionales');
    await page.waitForTimeout(300);
    await shoot(screen.name);
    for (const [view, slug] of [['Gráficas', 'g'], ['Período y retícula', 'r']]) {
      await click(view);
      await page.waitForFunction(selector => document.querySelector(selector).textContent === '',
        `#${screen.name}-vista-${slug} .calculando`);
      await shoot(`${screen.name}-${slug === 'g' ? 'graficas' : 'reticula'}`);
    }
    if (screen.name === 'Form3') {
      await click('Pruebas adicionales');
      const tests = page.getByRole('tabpanel', { name: 'Pruebas adicionales' });
      await tests.getByLabel('Prueba:').selectOption('Chi-cuadrada');
      await tests.getByRole('button', { name: 'Ver desarrollo', exact: true }).click();
      const working = tests.getByRole('region', { name: /^Desarrollo de Chi-cuadrada/ });
      await working.getByRole('button', { name: 'Copiar', exact: true }).scrollIntoViewIfNeeded();
      await shoot(`${screen.name}-pruebas-desarrollo`);
      await click('Desarrollo');
      await page.waitForTimeout(300);
      await shoot(`${screen.name}-desarrollo`);
      await click('Repetición');
      await page.getByRole('tabpanel', { name: 'Repetición' }).getByRole('button', { name: 'Repetir', exact: true }).click();
      await page.getByText(/^Listo/).waitFor({ timeout: 60000 });
      await shoot(`${screen.name}-repeticion`);
      await page.keyboard.press('F1');
      await page.waitForTimeout(300);
      await shoot(`${screen.name}-guia`);
      await page.keyboard.press('Escape');
      await click(tables.about.title);
      await shoot(`${screen.name}-acerca`);
      await page.keyboard.press('Escape');
      await click('Practicar');
      const practice = page.getByRole('tabpanel', { name: 'Practicar' });
      await practice.getByLabel('Semilla de los ejercicios', { exact: true }).fill('42');
      await practice.getByRole('button', { name: 'Nuevos ejercicios', exact: true }).click();
      await practice.getByText(/^Ejercicio 1 de/).waitFor();
      await practice.getByLabel('Respuesta', { exact: true }).fill('1');
      await practice.getByLabel('Respuesta', { exact: true }).press('Enter');
      await practice.getByText(/^No es correcto/).waitFor();
      await shoot(`${screen.name}-practicar`);
    }
    await page.getByRole('button', { name: 'Cerrar', exact: true }).first().click();
    await click(caption(tables.buttons.return));
  }
  await context.close();
}
await browser.close();
console.log(`Capturas en ${out}`);
