// SPDX-License-Identifier: GPL-3.0-or-later
// The page: draws the desktop's screens from the core's tables and sends
// every click to the core in a worker. It knows no rule of its own.
'use strict';

// ---- The worker ----------------------------------------------------------

// The single file carries the worker's script in the page itself.
function workerSource() {
  const inline = document.getElementById('velmora-worker');
  if (!inline) return 'worker.js';
  return URL.createObjectURL(new Blob([inline.textContent], { type: 'text/javascript' }));
}
const WORKER_URL = workerSource();

// The worker answers in the order it was asked. A click gives up the long
// work still under way (the report's cycle search) by ending the worker and
// starting another, which is asked again whatever else was waiting.
const core = {
  worker: null,
  pending: new Map(),  // id → { request, resolve, reject, click, long }
  nextId: 1,
  start() {
    this.worker = new Worker(WORKER_URL);
    this.worker.onmessage = event => {
      const pending = this.pending.get(event.data.id);
      if (!pending) return;
      this.pending.delete(event.data.id);
      if (![...this.pending.values()].some(other => other.click || other.long)) showBusy(false);
      pending.resolve(JSON.parse(event.data.answer));
    };
  },
  send(id, pending) { this.worker.postMessage({ id, request: pending.request }); },
  call(request, { click, long }) {
    if (click && [...this.pending.values()].some(pending => pending.long)) {
      this.worker.terminate();
      this.start();
      for (const [id, pending] of this.pending) {
        if (!pending.long) continue;
        pending.reject(new Error('superseded'));
        this.pending.delete(id);
      }
      for (const [id, pending] of this.pending) this.send(id, pending);
    }
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      const pending = { request: JSON.stringify(request), resolve, reject, click, long };
      this.pending.set(id, pending);
      if (click || long) showBusy(true);
      this.send(id, pending);
    });
  },
};

const status = document.getElementById('estado');
let busyTimer = 0;
// «Calculando…» only for work a student would notice.
function showBusy(busy) {
  clearTimeout(busyTimer);
  // The first request asks for the tables that hold the words: nothing is said before them.
  const calculating = tables ? tables.words.calculating : '';
  if (busy) busyTimer = setTimeout(() => { status.textContent = calculating; }, 100);
  else if (status.textContent === calculating) status.textContent = '';
}

// What a request answers when a newer click gave up its work.
const SUPERSEDED = Symbol('superseded');

// The core's answer, or null after its refusal is shown.
async function ask(request, { click = true, long = false } = {}) {
  try {
    const answer = await core.call(request, { click, long });
    if (answer.error) {
      status.textContent = answer.error;
      return null;
    }
    return answer;
  } catch (error) {
    if (error.message === 'superseded') return SUPERSEDED;
    throw error;
  }
}

// ---- The screens ---------------------------------------------------------

const POINTS_TO_PIXELS = 96 / 72;
const windowArea = document.getElementById('ventana');
let tables = null;
const built = new Map();  // screen name → its element, kept with its values

function controlId(screen, name) { return `${screen}-${name}`; }

// The table's position, which the desktop layout uses (velmora.css); the
// one-column flow of a narrow viewport keeps the table's order, each label
// just before the box it names.
function place(element, row, screenPoints, order) {
  for (const side of ['left', 'top', 'width', 'height']) element.style.setProperty(`--${side}`, `${row[side]}px`);
  element.style.setProperty('--font', `${(row.points || screenPoints) * POINTS_TO_PIXELS}px`);
  element.style.order = order;
}

// The title picture from the core's shapes, stretched to its box as on the
// desktop; its name says what it shows.
function drawTitlePicture() {
  const picture = tables.titlePicture;
  const canvas = document.createElement('canvas');
  canvas.setAttribute('role', 'img');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const pen = canvas.getContext('2d');
  pen.fillStyle = '#fff';
  pen.fillRect(0, 0, picture.width, picture.height);
  for (const { kind, x, y, width, height, colour } of picture.shapes) {
    pen.fillStyle = `rgb(${colour.join(',')})`;
    if (kind === 'fill') {
      pen.fillRect(x, y, width, height);
    } else if (kind === 'line') {
      pen.fillRect(x, y, width + 1, 1);
    } else {
      pen.fillRect(x, y, width + 1, 1);
      pen.fillRect(x, y + height, width + 1, 1);
      pen.fillRect(x, y, 1, height + 1);
      pen.fillRect(x + width, y, 1, height + 1);
    }
  }
  return canvas;
}

// The labels that name a box, so that the box takes its caption as its name.
function labelledBoxes(screen) {
  return new Set(screen.controls.filter(row => row.kind === 'label' && row.buddy).map(row => row.buddy));
}

function createControl(screen, row, labelled, order) {
  let element;
  switch (row.kind) {
    case 'label':
      element = document.createElement(row.buddy ? 'label' : 'p');
      if (row.buddy) element.htmlFor = controlId(screen.name, row.buddy);
      element.className = row.blue ? 'etiqueta azul' : 'etiqueta';
      element.textContent = row.caption;
      break;
    case 'textbox':
      element = document.createElement('input');
      element.type = 'text';
      element.autocomplete = 'off';
      element.spellcheck = false;
      break;
    case 'list':
      element = document.createElement('textarea');
      element.readOnly = true;
      break;
    case 'button':
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = row.caption;
      break;
    case 'line':
      element = document.createElement('div');
      element.className = 'linea';
      element.setAttribute('aria-hidden', 'true');
      break;
    default:
      element = drawTitlePicture();
  }
  element.id = controlId(screen.name, row.name);
  if (row.accessibleName && !labelled.has(row.name)) element.setAttribute('aria-label', row.accessibleName);
  place(element, row, screen.points, order);
  return element;
}

// As the desktop fits a caption a little too wide for its one line: the
// letters drawn closer, by at most half a pixel each; a caption that would
// need more wraps. Measured on the face itself, whatever the layout.
const FACE = '"Liberation Sans"';
const measure = document.createElement('canvas').getContext('2d');
const LINE_SPACING = 1.15;  // Liberation Sans: ascent + descent over the size
async function fitCaption(element, row, screenPoints) {
  const pixels = (row.points || screenPoints) * POINTS_TO_PIXELS;
  await document.fonts.load(`${pixels}px ${FACE}`);
  measure.font = `${pixels}px ${FACE}`;
  const frame = row.kind === 'button' ? 8 : 0;  // a button's border and padding
  const excess = Math.ceil(measure.measureText(row.caption).width) - (row.width - frame);
  if (excess <= 0 || row.height >= 2 * pixels * LINE_SPACING) return;
  const tightening = (excess + 1) / [...row.caption].length;
  if (tightening > 0.5) return;
  element.classList.add('ajustada');
  element.style.setProperty('--tight', `${-tightening}px`);
}

function buildScreen(screen) {
  const element = document.createElement('section');
  element.className = 'pantalla';
  element.setAttribute('aria-labelledby', `${screen.name}-titulo`);
  const title = document.createElement('h1');
  title.className = 'titulo';
  title.id = `${screen.name}-titulo`;
  title.textContent = screen.caption;
  const area = document.createElement('div');
  area.className = 'area';
  area.style.setProperty('--width', `${tables.clientWidth}px`);
  area.style.setProperty('--height', `${tables.clientHeight}px`);
  area.style.setProperty('--font', `${screen.points * POINTS_TO_PIXELS}px`);
  const labelled = labelledBoxes(screen);
  const position = new Map(screen.controls.map((row, i) => [row.name, 2 * i]));
  for (const row of screen.controls) {
    const order = row.kind === 'label' && row.buddy ? position.get(row.buddy) - 1 : position.get(row.name);
    const drawn = createControl(screen, row, labelled, order);
    if (row.caption && (row.kind === 'label' || row.kind === 'button')) fitCaption(drawn, row, screen.points);
    area.append(drawn);
  }
  const hints = document.createElement('p');
  hints.className = 'pista';
  hints.setAttribute('aria-live', 'polite');
  element.append(title, area, hints);
  for (const navigation of screen.navigation) {
    control(element, screen, navigation.button).addEventListener('click', () => {
      if (navigation.opens) showScreen(navigation.opens);
      else window.close();
    });
  }
  if (screen.method) bindMethodScreen(element, screen);
  return element;
}

function control(element, screen, name) {
  return element.querySelector(`#${CSS.escape(controlId(screen.name, name))}`);
}

function showScreen(name) {
  const screen = tables.screens.find(candidate => candidate.name === name);
  if (!built.has(name)) {
    const element = buildScreen(screen);
    built.set(name, element);
    windowArea.append(element);
  }
  for (const [other, element] of built) element.hidden = other !== name;
  document.title = screen.caption.trim();
  control(built.get(name), screen, screen.initialFocus).focus();
}

// ---- A method screen ------------------------------------------------------

function bindMethodScreen(element, screen) {
  const box = name => control(element, screen, name);
  const roles = screen.method.roles;
  const buttons = tables.buttons;
  const inputs = screen.method.inputs.map(box);
  // The texts of the last «Generar Números»; none before the first, when
  // the checks read the screen's 50 zeros.
  let generated = null;
  const request = (verb, fields = {}) => ask({ verb, screen: screen.name, texts: generated, ...fields });

  const actions = {
    async [buttons.generate]() {
      const texts = inputs.map(input => input.value);
      // A check asked before this answer comes reads this series too, as on
      // the desktop, where a click always sees the last generation: the
      // worker answers in the order it was asked.
      const previous = generated;
      generated = texts;
      const answer = await ask({ verb: 'generate', screen: screen.name, texts });
      if (!answer) {
        if (generated === texts) generated = previous;
        return;
      }
      box(roles.outputList).value = answer.list.replaceAll('\r\n', '\n');
      followSeries(answer.series);
      element.dispatchEvent(new Event('generated'));
    },
    async [buttons.period]() {
      const answer = await request('period');
      if (answer) showResult(roles.periodBox, buttons.period, answer.text, answer.series);
    },
    async [buttons.mean]() {
      const answer = await request('mean', { acceptance: box(roles.acceptanceBox).value });
      if (answer) showCheck(roles.meanBox, roles.meanResultBox, answer);
    },
    async [buttons.variance]() {
      const answer = await request('variance', {
        lower: box(roles.lowerLimitBox).value, upper: box(roles.upperLimitBox).value });
      if (answer) showCheck(roles.varianceBox, roles.varianceResultBox, answer);
    },
    async [buttons.chiSquare]() {
      const answer = await request('chiSquare', { theoretical: box(roles.chiTheoreticalBox).value });
      if (answer) showCheck(roles.chiComputedBox, roles.chiResultBox, answer);
    },
    async [buttons.export]() {
      const answer = await request('export');
      if (answer) download(answer.name, new Uint8Array(answer.bytes));
    },
  };
  function showCheck(valueBox, verdictBox, answer) {
    const button = { [roles.meanBox]: buttons.mean, [roles.varianceBox]: buttons.variance,
      [roles.chiComputedBox]: buttons.chiSquare }[valueBox];
    showResult(valueBox, button, answer.value, answer.series);
    showResult(verdictBox, button, answer.verdict, answer.series);
  }
  // As on the desktop, a result stays grey, with its note, while the
  // screen's series is not the one it was computed on.
  const computedOn = new Map();  // result box → { button, series }
  function showResult(name, button, text, series) {
    box(name).value = text;
    computedOn.set(name, { button, series: JSON.stringify(series) });
    followSeries(series);
  }
  function followSeries(series) {
    const current = JSON.stringify(series);
    for (const [name, computed] of computedOn) {
      const stale = computed.series !== current;
      box(name).classList.toggle('anterior', stale);
      const note = `Calculado con la serie anterior: pulse «${buttonCaption(computed.button)}» otra vez`;
      if (stale) {
        box(name).title = note;
        box(name).setAttribute('aria-description', note);
      } else {
        box(name).removeAttribute('title');
        box(name).removeAttribute('aria-description');
      }
    }
  }
  const buttonCaption = name => box(name).textContent;
  for (const [name, action] of Object.entries(actions)) box(name).addEventListener('click', action);

  // Enter in a box runs the button that reads it, as on the desktop.
  const enterRuns = new Map([
    ...inputs.map(input => [input, buttons.generate]),
    [box(roles.acceptanceBox), buttons.mean],
    [box(roles.lowerLimitBox), buttons.variance],
    [box(roles.upperLimitBox), buttons.variance],
    [box(roles.chiTheoreticalBox), buttons.chiSquare],
  ]);
  // The hint of a box whose text is not read the way it looks: the box
  // tinted, the hint its description and said in the screen's live region.
  const hints = element.querySelector('.pista');
  const hintRules = [...inputs.map(input => [input, false]), [box(roles.acceptanceBox), true],
    [box(roles.lowerLimitBox), false], [box(roles.upperLimitBox), false], [box(roles.chiTheoreticalBox), false]];
  for (const [input, acceptance] of hintRules) {
    input.addEventListener('input', async () => {
      const typed = input.value;
      const answer = await ask({ verb: 'hint', text: typed, acceptance }, { click: false });
      if (!answer || input.value !== typed) return;
      input.classList.toggle('con-pista', answer.hint !== null);
      if (answer.hint === null) {
        input.removeAttribute('title');
        input.removeAttribute('aria-description');
        if (hints.dataset.box === input.id) hints.textContent = '';
        return;
      }
      input.title = answer.hint;
      input.setAttribute('aria-description', answer.hint);
      hints.textContent = answer.hint;
      hints.dataset.box = input.id;
    });
  }

  // «Valores de tablas»: the four values of an α written into the boxes the
  // checks read, as a student would type them; no check runs.
  const menuBar = document.createElement('div');
  menuBar.className = 'menu';
  const tableBar = document.createElement('span');
  tableBar.setAttribute('role', 'group');
  tableBar.setAttribute('aria-label', tables.words.tableValues);
  const tableCaption = document.createElement('span');
  tableCaption.textContent = `${tables.words.tableValues}:`;
  tableBar.append(tableCaption);
  for (const { alpha, text } of tables.alphas) {
    const item = document.createElement('button');
    item.type = 'button';
    item.textContent = `α = ${text}`;
    item.addEventListener('click', async () => {
      const values = await ask({ verb: 'tableValues', alpha });
      if (!values) return;
      for (const [role, key] of [['acceptanceBox', 'acceptance'], ['lowerLimitBox', 'lower'],
        ['upperLimitBox', 'upper'], ['chiTheoreticalBox', 'chiSquare']]) {
        box(roles[role]).value = values[key];
        box(roles[role]).dispatchEvent(new Event('input'));
      }
    });
    tableBar.append(item);
  }
  menuBar.append(tableBar, ...buildCompanion(element, screen, () => generated), ...ownWindowButtons());
  element.querySelector('.titulo').after(menuBar);

  for (const [input, button] of enterRuns) {
    input.addEventListener('keydown', event => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      box(button).click();
    });
  }
}

// ---- The guide and «Acerca de» ---------------------------------------------

// Windows of their own, after the screen: the guide (docs/guia.md, rendered
// into the page when it was built) and the core's «Acerca de» texts. Esc or
// «Cerrar» closes one and gives the focus back to where it was.
function ownWindow(id, title) {
  const section = document.createElement('section');
  section.className = 'ventana-propia';
  section.id = id;
  section.hidden = true;
  section.setAttribute('role', 'dialog');
  section.setAttribute('aria-label', title);
  const top = document.createElement('div');
  top.className = 'cabecera';
  const heading = document.createElement('h2');
  heading.textContent = title;
  const close = document.createElement('button');
  close.type = 'button';
  close.textContent = 'Cerrar';
  top.append(heading, close);
  const body = document.createElement('div');
  body.className = 'contenido';
  body.tabIndex = -1;
  section.append(top, body);
  let back = null;
  const hide = () => {
    section.hidden = true;
    back?.focus();
  };
  close.addEventListener('click', hide);
  section.addEventListener('keydown', event => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    hide();
  });
  document.body.append(section);
  return {
    body,
    show(focus) {
      if (section.hidden) back = document.activeElement;
      section.hidden = false;
      (focus || body).focus({ preventScroll: true });
      section.scrollIntoView({ block: 'nearest' });
    },
  };
}

const GUIDE_TITLE = 'Guía del estudiante';
let guide = null;
// The guide at a section: the heading that names it («Lineal»), or the top.
function showGuide(section) {
  if (!guide) {
    guide = ownWindow('guia', GUIDE_TITLE);
    guide.body.append(document.getElementById('velmora-guia').content.cloneNode(true));
    for (const heading of guide.body.querySelectorAll('h1, h2, h3, h4')) heading.tabIndex = -1;
  }
  const headings = [...guide.body.querySelectorAll('h1, h2, h3, h4')];
  const target = headings.find(heading => heading.textContent.trim() === section) || headings[0];
  guide.show(target);
  guide.body.scrollTop = target.offsetTop - guide.body.offsetTop;
}

let about = null;
function showAbout() {
  if (!about) {
    const texts = tables.about;
    about = ownWindow('acerca', texts.title);
    const program = document.createElement('p');
    const name = document.createElement('b');
    name.textContent = texts.program;
    program.append(name);
    const paragraph = text => {
      const line = document.createElement('p');
      line.textContent = text;
      return line;
    };
    const list = document.createElement('ul');
    for (const library of texts.libraries) list.append(Object.assign(document.createElement('li'), { textContent: library }));
    about.body.append(program, paragraph(texts.licence), paragraph(texts.librariesHeading), list,
      paragraph(texts.guide));
  }
  about.show();
}

// The section of what has the focus: a companion's view's, else the
// screen's method's («Lineal»), else the top.
function currentSection() {
  const view = document.activeElement?.closest('.companion')?.querySelector('[role=tabpanel]:not([hidden])');
  if (view) return view.dataset.guideSection;
  const shown = [...built].find(([, element]) => !element.hidden);
  return shown ? tables.screens.find(screen => screen.name === shown[0]).method?.runName : undefined;
}

// F1 is the browser's to give: the page takes it for its guide.
document.addEventListener('keydown', event => {
  if (event.key !== 'F1' || !tables) return;
  event.preventDefault();
  showGuide(currentSection());
});

function ownWindowButtons() {
  const guideButton = document.createElement('button');
  guideButton.type = 'button';
  guideButton.textContent = GUIDE_TITLE;
  const key = document.createElement('kbd');
  key.setAttribute('aria-hidden', 'true');
  key.textContent = 'F1';
  guideButton.append(' ', key);
  guideButton.setAttribute('aria-keyshortcuts', 'F1');
  guideButton.addEventListener('click', () => showGuide(currentSection()));
  const aboutButton = document.createElement('button');
  aboutButton.type = 'button';
  aboutButton.textContent = tables.about.title;
  aboutButton.addEventListener('click', showAbout);
  return [guideButton, aboutButton];
}

function download(name, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function start() {
  core.start();
  tables = await ask({ verb: 'screens' });
  showScreen(tables.firstScreen);
}
start();
