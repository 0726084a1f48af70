// SPDX-License-Identifier: GPL-3.0-or-later
// A method screen's companion: one panel beside the screen (below it on a
// narrow viewport), never over its controls, holding the screen's views as
// tabs. A view plugs in with one call:
//   registerCompanionView({ name, mount })
// name: a row of the core's view table (tables.views), which gives the
//   tabs' order, the letter of its shortcut Alt+Mayús+key (keys the browser
//   leaves free) and the guide's heading that F1 opens in the view; the
//   panel's title is «name — method» («Desarrollo — Lineal»);
// mount(panel, view): fills the tab's panel once; view holds
//   screen (the core's table of the screen), element (the screen's section),
//   texts() (the texts of the screen's last generation, null before it),
//   visible() (whether the tab is on view) and shown(callback) (called each
//   time the tab comes on view). The screen's section fires 'generated'
//   after each generation.
// Uses velmora.js's ask, SUPERSEDED, tables and WORKER_URL when it runs.
'use strict';

const VIEW_MOUNTS = new Map();  // a view's name → its mount

function registerCompanionView({ name, mount }) { VIEW_MOUNTS.set(name, mount); }

// The registered views in the table's order, each with its table row.
function companionViews() {
  for (const name of VIEW_MOUNTS.keys()) {
    if (!tables.views.some(row => row.name === name)) throw new Error(`${name}: no es una vista de la tabla`);
  }
  return tables.views.filter(row => VIEW_MOUNTS.has(row.name)).map(row => ({ ...row, mount: VIEW_MOUNTS.get(row.name) }));
}

const shortcutText = key => `Alt+Mayús+${key}`;

// Builds the screen's companion; returns its menu: one button per view,
// which opens the companion at that tab.
function buildCompanion(element, screen, texts) {
  const views = companionViews();
  const method = screen.method.runName;
  const companion = document.createElement('section');
  companion.className = 'panel companion';
  companion.id = `${screen.name}-companero`;
  companion.hidden = true;
  const heading = document.createElement('h2');
  heading.id = `${screen.name}-companero-titulo`;
  companion.setAttribute('aria-labelledby', heading.id);
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'cerrar';
  close.textContent = 'Cerrar';
  const top = document.createElement('div');
  top.className = 'cabecera';
  top.append(heading, close);
  const tabList = document.createElement('div');
  tabList.setAttribute('role', 'tablist');
  tabList.setAttribute('aria-label', 'Vistas');
  companion.append(top, tabList);

  const tabs = views.map((view, i) => {
    const slug = view.key.toLowerCase();
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.id = `${screen.name}-pestana-${slug}`;
    tab.textContent = view.name;
    tab.setAttribute('aria-keyshortcuts', shortcutText(view.key).replace('Mayús', 'Shift'));
    const panel = document.createElement('div');
    panel.setAttribute('role', 'tabpanel');
    panel.id = `${screen.name}-vista-${slug}`;
    panel.setAttribute('aria-labelledby', tab.id);
    panel.tabIndex = 0;
    panel.hidden = true;
    tab.setAttribute('aria-controls', panel.id);
    tabList.append(tab);
    companion.append(panel);
    const onShown = [];
    panel.dataset.guideSection = view.section;
    const state = { view, tab, panel, onShown };
    tab.addEventListener('click', () => select(i));
    view.mount(panel, {
      screen, element, texts,
      visible: () => !companion.hidden && !panel.hidden,
      shown: callback => onShown.push(callback),
    });
    return state;
  });

  const menuButtons = [];
  function select(index, { focus = false } = {}) {
    companion.hidden = false;
    element.classList.add('con-panel');
    tabs.forEach(({ tab, panel }, i) => {
      tab.setAttribute('aria-selected', String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
      panel.hidden = i !== index;
    });
    menuButtons.forEach((button, i) => button.setAttribute('aria-expanded', String(i === index)));
    heading.textContent = `${tabs[index].view.name} — ${method}`;
    if (focus) tabs[index].tab.focus();
    for (const callback of tabs[index].onShown) callback();
  }
  function hide() {
    companion.hidden = true;
    element.classList.remove('con-panel');
    menuButtons.forEach(button => button.setAttribute('aria-expanded', 'false'));
  }
  close.addEventListener('click', hide);
  companion.addEventListener('keydown', event => {
    if (event.key === 'Escape') {
      hide();
      event.preventDefault();
    }
  });
  // The arrows go from tab to tab, Home and End to the first and the last.
  tabList.addEventListener('keydown', event => {
    const current = tabs.findIndex(({ tab }) => tab === document.activeElement);
    if (current < 0) return;
    const moves = { ArrowRight: current + 1, ArrowLeft: current - 1, Home: 0, End: tabs.length - 1 };
    if (!(event.key in moves)) return;
    event.preventDefault();
    select((moves[event.key] + tabs.length) % tabs.length, { focus: true });
  });
  element.addEventListener('keydown', event => {
    if (!event.altKey || !event.shiftKey || event.ctrlKey || event.metaKey) return;
    const index = views.findIndex(view => event.code === `Key${view.key}`);
    if (index < 0) return;
    event.preventDefault();
    select(index, { focus: true });
  });
  element.append(companion);

  return views.map((view, i) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = view.name;
    const shortcut = document.createElement('kbd');
    shortcut.setAttribute('aria-hidden', 'true');
    shortcut.textContent = shortcutText(view.key);
    button.append(' ', shortcut);
    button.setAttribute('aria-keyshortcuts', tabs[i].tab.getAttribute('aria-keyshortcuts'));
    button.setAttribute('aria-controls', companion.id);
    button.setAttribute('aria-expanded', 'false');
    button.addEventListener('click', () => select(i));
    menuButtons.push(button);
    return button;
  });
}

// A labelled control of a view: <label>caption <control></label>.
function labelled(caption, control) {
  const label = document.createElement('label');
  label.textContent = `${caption} `;
  label.append(control);
  return label;
}

function alphaSelect() {
  const alpha = document.createElement('select');
  for (const offered of tables.alphas) {
    alpha.append(new Option(offered.text, String(offered.alpha), false, offered.alpha === tables.defaultAlpha));
  }
  return alpha;
}

// An aria-live line that says what a button did.
function liveNote() {
  const note = document.createElement('p');
  note.className = 'aviso';
  note.setAttribute('aria-live', 'polite');
  return note;
}

// A <table> with a header row; rows of texts.
function fillTable(table, headers, rows) {
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  for (const header of headers) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = header;
    head.append(cell);
  }
  const body = table.createTBody();
  for (const row of rows) {
    const line = body.insertRow();
    for (const text of row) line.insertCell().textContent = text;
  }
}

// Asks again whenever what it reads changed, one request at a time, while
// its tab is on view; refresh() is the call to make on each change.
function followWhileVisible(view, askAnswer, showAnswer) {
  let asking = false;
  let askAgain = false;
  async function refresh() {
    if (!view.visible()) return;
    if (asking) {
      askAgain = true;
      return;
    }
    asking = true;
    const answer = await askAnswer();
    asking = false;
    if (answer === SUPERSEDED || askAgain) {
      askAgain = false;
      refresh();
    } else if (answer) {
      showAnswer(answer);
    }
  }
  view.element.addEventListener('generated', refresh);
  view.shown(refresh);
  return refresh;
}

// «Pruebas adicionales»: the core's report of the screen's last generation
// at the chosen α, and its two copies for spreadsheets of either decimal
// separator; below, a test's working table as the desktop's «Ver desarrollo»
// opens it, following each generation and α, and «Copiar» of it as TSV.
registerCompanionView({
  name: 'Pruebas adicionales',
  mount(panel, view) {
    const alpha = alphaSelect();
    const report = document.createElement('pre');
    report.tabIndex = 0;
    report.setAttribute('aria-label', 'Informe');
    const copies = document.createElement('p');
    const reportAnswer = (decimalComma, click = true) => ask({ verb: 'report', screen: view.screen.name,
      texts: view.texts(), alpha: Number(alpha.value), decimalComma }, { click, long: true });
    for (const [caption, decimalComma] of [[tables.words.copyWithPoint, false], [tables.words.copyWithComma, true]]) {
      const copy = document.createElement('button');
      copy.type = 'button';
      copy.textContent = caption;
      copy.addEventListener('click', async () => {
        const answer = await reportAnswer(decimalComma);
        if (answer && answer !== SUPERSEDED) await navigator.clipboard.writeText(answer.text);
      });
      copies.append(copy);
    }
    panel.append(labelled(tables.words.alphaChoice, alpha), report, copies);
    // Asking never gives up other work.
    const refresh = followWhileVisible(view, () => reportAnswer(false, false), answer => {
      report.textContent = answer.text;
    });
    alpha.addEventListener('change', refresh);

    const chosen = document.createElement('select');
    const open = document.createElement('button');
    open.type = 'button';
    const opening = document.createElement('p');
    opening.append(labelled('Prueba:', chosen), ' ', open);
    const openNote = liveNote();
    const working = document.createElement('section');
    working.hidden = true;
    const title = document.createElement('h3');
    title.id = `${view.screen.name}-desarrollo-prueba`;
    working.setAttribute('aria-labelledby', title.id);
    const table = document.createElement('table');
    table.className = 'tabla';
    const area = document.createElement('div');
    area.className = 'desplazable';
    area.append(table);
    const below = document.createElement('div');
    const copy = document.createElement('button');
    copy.type = 'button';
    const copyNote = liveNote();
    const copyBar = document.createElement('p');
    copyBar.append(copy);
    working.append(title, area, below, copyBar, copyNote);
    panel.append(opening, openNote, working);
    ask({ verb: 'testWorking', screen: view.screen.name }, { click: false }).then(names => {
      if (!names) return;
      chosen.replaceChildren(...names.tests.map(name => new Option(name, name)));
      open.textContent = names.button;
      copy.textContent = names.copy;
    });

    let opened = null;  // the test whose table is on view
    let tsv = null;
    let copied = '';
    // Its refusals (no generation yet) are said beside the button, not in the page's status line.
    const workingAnswer = () => opened === null ? null : core.call({ verb: 'testWorking', screen: view.screen.name,
      texts: view.texts(), alpha: Number(alpha.value), test: opened }, { click: false });
    const refreshWorking = followWhileVisible(view, workingAnswer, answer => {
      openNote.textContent = answer.error ?? '';
      working.hidden = Boolean(answer.error);
      if (answer.error) return;
      title.textContent = answer.title;
      area.hidden = !answer.rows;
      copyBar.hidden = !answer.rows;
      fillTable(table, answer.headers ?? [], answer.rows ?? []);
      // The figures to the right, as on the desktop; labels and formulas to the left.
      for (const cell of table.tBodies[0].querySelectorAll('td')) {
        if (cell.textContent.trim() !== '' && Number.isFinite(Number(cell.textContent))) cell.classList.add('cifra');
      }
      below.replaceChildren(...(answer.rows ? answer.below : [answer.absent]).map(line => {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
      }));
      tsv = answer.tsv ?? null;
      copied = answer.copied ?? '';
      copyNote.textContent = '';
    });
    alpha.addEventListener('change', refreshWorking);
    open.addEventListener('click', () => {
      opened = chosen.value;
      refreshWorking();
    });
    copy.addEventListener('click', async () => {
      if (tsv === null) return;
      await navigator.clipboard.writeText(tsv);
      copyNote.textContent = copied;
    });
    // Ctrl+C in the working table copies all of it, as «Copiar», unless a part of it is selected.
    area.tabIndex = 0;
    area.setAttribute('role', 'group');
    area.setAttribute('aria-labelledby', title.id);
    working.addEventListener('keydown', event => {
      if (!(event.ctrlKey && event.code === 'KeyC') || String(document.getSelection())) return;
      event.preventDefault();
      copy.click();
    });
  },
});

// «Desarrollo»: the core's steps of the screen's last generation, one row
// a number, and «Copiar» of them as TSV.
registerCompanionView({
  name: 'Desarrollo',
  mount(panel, view) {
    const table = document.createElement('table');
    table.className = 'tabla';
    const caption = table.createCaption();
    const copy = document.createElement('button');
    copy.type = 'button';
    copy.textContent = tables.words.copy;
    const note = liveNote();
    let tsv = null;
    const area = document.createElement('div');
    area.className = 'desplazable';
    area.append(table);
    const bar = document.createElement('p');
    bar.append(copy);
    panel.append(bar, note, area);
    followWhileVisible(view, () => ask({ verb: 'workings', screen: view.screen.name, texts: view.texts() },
      { click: false }), answer => {
      fillTable(table, answer.headers, answer.rows);
      table.prepend(caption);
      caption.textContent = answer.rows.length ? `Desarrollo — ${view.screen.method.runName}`
        : 'Sin desarrollo: pulse «Generar Números».';
      tsv = answer.tsv;
    });
    // Ctrl+C on the table copies all of it, as «Copiar», unless a part of it is selected.
    panel.addEventListener('keydown', event => {
      if (!(event.ctrlKey && event.code === 'KeyC') || String(document.getSelection())) return;
      event.preventDefault();
      copy.click();
    });
    copy.addEventListener('click', async () => {
      if (tsv === null) return;
      await navigator.clipboard.writeText(tsv);
      note.textContent = `Desarrollo copiado al portapapeles como TSV (${tsv.split('\n').length - 2} filas).`;
    });
  },
});

// The p-values' histogram of one test: its ten counts as bars over the
// flat line a good generator gives; its text alternative says the same.
function drawPValueHistogram(canvas, test, bins) {
  const pen = canvas.getContext('2d');
  const { width, height } = canvas;
  const margin = { left: 36, right: 8, top: 8, bottom: 28 };
  const highest = Math.max(1, ...test.histogram, Number(test.flat));
  const x = bin => margin.left + (bin * (width - margin.left - margin.right)) / bins.length;
  const y = count => height - margin.bottom - (count * (height - margin.top - margin.bottom)) / highest;
  pen.fillStyle = '#fff';
  pen.fillRect(0, 0, width, height);
  pen.fillStyle = '#4a6fa5';
  test.histogram.forEach((count, bin) => pen.fillRect(x(bin) + 2, y(count), x(bin + 1) - x(bin) - 4, y(0) - y(count)));
  pen.strokeStyle = '#c00';
  pen.lineWidth = 2;
  pen.beginPath();
  pen.moveTo(x(0), y(Number(test.flat)));
  pen.lineTo(x(bins.length), y(Number(test.flat)));
  pen.stroke();
  pen.fillStyle = '#000';
  pen.font = '11px "Liberation Sans", sans-serif';
  pen.textAlign = 'center';
  bins.forEach((bin, i) => { if (i % 2 === 0) pen.fillText(bin, (x(i) + x(i + 1)) / 2, height - 10); });
  pen.textAlign = 'right';
  pen.fillText(String(highest), margin.left - 4, margin.top + 8);
  pen.fillText('0', margin.left - 4, y(0));
  canvas.setAttribute('aria-label', `Histograma de los valores p de ${test.name}: ` +
    bins.map((bin, i) => `${bin}: ${test.histogram[i]}`).join('; ') +
    `; la línea plana de un buen generador: ${test.flat} por décimo.`);
}

// «Repetición»: the ten tests over k runs of the screen's method, on a
// worker of its own, so that the screen answers meanwhile and «Cancelar»
// ends only this work.
registerCompanionView({
  name: 'Repetición',
  mount(panel, view) {
    const number = (value, most) => {
      const input = document.createElement('input');
      input.type = 'number';
      input.min = '1';
      input.max = String(most);
      input.step = '1';
      input.value = String(value);
      return input;
    };
    const runs = number(100, 10000);
    const count = number(50, 10000);
    const seeds = document.createElement('select');
    seeds.append(new Option('semillas 1…k', 'consecutivas'), new Option('bloques seguidos de una corrida', 'bloques'));
    const alpha = alphaSelect();
    const repeat = document.createElement('button');
    repeat.type = 'button';
    repeat.textContent = tables.words.repeat;
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.textContent = tables.words.cancel;
    cancel.disabled = true;
    const progress = document.createElement('progress');
    progress.setAttribute('aria-label', 'Progreso');
    progress.max = 1;
    progress.value = 0;
    const note = liveNote();
    const table = document.createElement('table');
    table.className = 'tabla';
    const chosen = document.createElement('select');
    const canvas = document.createElement('canvas');
    canvas.setAttribute('role', 'img');
    canvas.width = 360;
    canvas.height = 160;
    const picture = document.createElement('div');
    picture.hidden = true;
    picture.append(labelled('Histograma de:', chosen), canvas);
    const form = document.createElement('div');
    form.className = 'formulario';
    form.append(labelled(tables.words.runsChoice, runs), labelled(tables.words.countChoice, count), labelled(tables.words.seedsChoice, seeds),
      labelled(tables.words.alphaChoice, alpha));
    const bar = document.createElement('p');
    bar.append(repeat, cancel, progress);
    panel.append(form, bar, note, table, picture);

    let answer = null;
    let worker = null;
    function finish(text) {
      worker?.terminate();
      worker = null;
      repeat.disabled = false;
      cancel.disabled = true;
      note.textContent = text;
    }
    let asked = null;  // the texts the answer shown was computed on
    repeat.addEventListener('click', () => {
      if (worker) return;
      asked = view.texts();
      worker = new Worker(WORKER_URL);
      repeat.disabled = true;
      cancel.disabled = false;
      progress.value = 0;
      note.textContent = tables.words.calculating;
      worker.onmessage = event => {
        if (event.data.progress) {
          const [done, planned] = event.data.progress;
          progress.value = done / planned;
          return;
        }
        const reply = JSON.parse(event.data.answer);
        if (reply.error) {
          finish(reply.error);
          return;
        }
        progress.value = 1;
        answer = reply;
        showAnswer();
        finish(`Listo: ${reply.runs} corridas` + (reply.refused ? `, ${reply.refused} omitidas.` : '.'));
      };
      worker.postMessage({ id: 1, request: JSON.stringify({ verb: 'repeat', screen: view.screen.name,
        texts: asked, runs: Number(runs.value), count: Number(count.value), seeds: seeds.value,
        alpha: Number(alpha.value) }) });
    });
    cancel.addEventListener('click', () => finish('Repetición cancelada.'));
    function showAnswer() {
      fillTable(table, ['Prueba', 'Fracción rechazada', 'Centro', `Banda: centro ± 2 e.e. (α = ${answer.alpha})`, 'Veredicto'],
        answer.tests.map(test => [test.name, `${test.fraction} (${test.rejected} de ${test.tested})`, test.centre,
          `${test.low} – ${test.high}`, test.verdict]));
      // Which generation it repeated: the screen may have generated again since.
      table.createCaption().textContent = `${view.screen.method.runName} ${asked.join(', ')}: ${answer.runs} corridas`;
      const previous = chosen.value;
      chosen.replaceChildren(...answer.tests.map(test => new Option(test.name, test.name)));
      if (answer.tests.some(test => test.name === previous)) chosen.value = previous;
      picture.hidden = false;
      showHistogram();
    }
    function showHistogram() {
      drawPValueHistogram(canvas, answer.tests.find(test => test.name === chosen.value), answer.bins);
    }
    chosen.addEventListener('change', showHistogram);
  },
});
