// SPDX-License-Identifier: GPL-3.0-or-later
// «Gráficas» and «Período y retícula» of a method screen: two views of its
// companion (companion.js), drawn on canvas from the point lists, words and
// figures the core answers (the verbs "charts", "lattice" and "cube"). Uses
// velmora.js's ask, SUPERSEDED, download and status.
'use strict';

// The desktop's colours (Okabe and Ito: apart for every colour vision).
const INK_COLOUR = '#000';
const FAINT_COLOUR = '#606060';
const GRID_COLOUR = '#d8d8d8';
const BLUE_COLOUR = '#0072b2';
const ORANGE_COLOUR = '#d55e00';
const YELLOW_COLOUR = '#e69f00';
const BAR_COLOUR = '#56b4e9';
const DOT_COLOUR = '#1f5fb0';
// The states off the seed's cycle, and the lines and planes of the shortest vector, as the desktop draws them.
const OTHER_STATE_COLOUR = '#8caad8';
const PLANE_COLOUR = 'rgba(192, 48, 48, 0.67)';
const PICTURE_FONT = '12px "Liberation Sans", sans-serif';

// Today's date, which the saved picture's title line carries.
function today() {
  const now = new Date();
  return [now.getDate(), now.getMonth() + 1, now.getFullYear()];
}

// A canvas of width × height CSS pixels, sharp on the device's pixels.
function sizeCanvas(canvas, width, height) {
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const pen = canvas.getContext('2d');
  pen.setTransform(ratio, 0, 0, ratio, 0, 0);
  pen.fillStyle = '#fff';
  pen.fillRect(0, 0, width, height);
  pen.font = PICTURE_FONT;
  pen.textBaseline = 'middle';
  return pen;
}

// The lines of text that fit width, broken between words.
function wrapped(pen, text, width) {
  const lines = [];
  let line = '';
  for (const word of text.split(' ')) {
    const longer = line ? `${line} ${word}` : word;
    if (line && pen.measureText(longer).width > width) {
      lines.push(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (line) lines.push(line);
  return lines;
}

function writeWrapped(pen, text, x, y, width, lineHeight = 15) {
  const lines = wrapped(pen, text, width);
  lines.forEach((line, i) => pen.fillText(line, x, y + lineHeight / 2 + i * lineHeight));
  return lines.length * lineHeight;
}

// «Guardar imagen…»: the title line above the picture, as a PNG download
// under the name the desktop proposes.
function savePicture(canvas, caption, fileName) {
  const ratio = canvas.width / parseFloat(canvas.style.width);
  const width = canvas.width / ratio;
  const measure = document.createElement('canvas').getContext('2d');
  measure.font = PICTURE_FONT;
  const band = wrapped(measure, caption, width - 16).length * 15 + 12;
  const titled = document.createElement('canvas');
  const pen = sizeCanvas(titled, width, canvas.height / ratio + band);
  pen.fillStyle = INK_COLOUR;
  writeWrapped(pen, caption, 8, 6, width - 16);
  pen.setTransform(1, 0, 0, 1, 0, 0);
  pen.drawImage(canvas, 0, Math.round(band * ratio));
  titled.toBlob(blob => download(fileName, blob), 'image/png');
}

// A companion view that follows the screen's generations while its tab is
// on view: the core's answer to verb for the last generation, one request
// at a time (followWhileVisible); «Calculando…» in the view meanwhile.
// build(panel, view) makes its parts once, show(parts, answer) shows each
// answer; request(parts, view), when given, adds to or overrides the request's
// fields; parts.refresh() asks again.
function registerFollowingView({ name, verb, build, show, request = () => ({}) }) {
  registerCompanionView({
    name,
    mount(panel, view) {
      panel.classList.add('vista-grafica');
      const busy = document.createElement('p');
      busy.className = 'calculando';
      busy.setAttribute('role', 'status');
      panel.append(busy);
      const parts = build(panel, view);
      parts.refresh = followWhileVisible(view, async () => {
        busy.textContent = tables.words.calculating;
        const answer = await ask({ verb, screen: view.screen.name, texts: view.texts(), date: today(),
          ...request(parts, view) }, { click: false, long: true });
        if (answer !== SUPERSEDED) busy.textContent = '';
        return answer;
      }, answer => show(parts, answer));
    },
  });
}

// ---- «Gráficas» ------------------------------------------------------------

// A plot's area inside a panel's box, and the value-to-pixel maps of its axes.
function plotIn(box, x, y) {
  const area = { left: box.left + 44, top: box.top + 40, right: box.right - 12, bottom: box.bottom - 36 };
  return {
    area, x, y,
    at(u, v) {
      return [area.left + (u - x.low) / (x.high - x.low) * (area.right - area.left),
        area.bottom - (v - y.low) / (y.high - y.low) * (area.bottom - area.top)];
    },
  };
}

function square(plot) {
  const { area } = plot;
  const side = Math.min(area.right - area.left, area.bottom - area.top);
  area.left += (area.right - area.left - side) / 2;
  area.right = area.left + side;
  area.bottom = area.top + side;
  return plot;
}

function drawFrame(pen, box, title) {
  pen.strokeStyle = GRID_COLOUR;
  pen.lineWidth = 1;
  pen.strokeRect(box.left + 0.5, box.top + 0.5, box.right - box.left - 1, box.bottom - box.top - 1);
  pen.save();
  pen.font = `bold 14px "Liberation Sans", sans-serif`;
  pen.fillStyle = INK_COLOUR;
  pen.textAlign = 'center';
  pen.fillText(title, (box.left + box.right) / 2, box.top + 14);
  pen.restore();
}

function drawNotes(pen, box, notes) {
  pen.save();
  let x = box.left + 12;
  notes.forEach(({ text, colour, dashed }) => {
    if (dashed) {
      pen.strokeStyle = colour;
      pen.lineWidth = 2;
      pen.setLineDash([6, 4]);
      pen.beginPath();
      pen.moveTo(x, box.top + 30);
      pen.lineTo(x + 22, box.top + 30);
      pen.stroke();
      x += 28;
    }
    pen.fillStyle = colour;
    pen.fillText(text, x, box.top + 30);
    x += pen.measureText(text).width + 18;
  });
  pen.restore();
}

function drawAxes(pen, plot, xName, yName) {
  const { area } = plot;
  pen.save();
  pen.strokeStyle = INK_COLOUR;
  pen.fillStyle = INK_COLOUR;
  pen.lineWidth = 1;
  pen.beginPath();
  pen.moveTo(area.left, area.top);
  pen.lineTo(area.left, area.bottom);
  pen.lineTo(area.right, area.bottom);
  pen.stroke();
  pen.textAlign = 'center';
  for (const tick of plot.x.ticks) {
    const [px] = plot.at(tick.at, plot.y.low);
    pen.beginPath();
    pen.moveTo(px, area.bottom);
    pen.lineTo(px, area.bottom + 4);
    pen.stroke();
    pen.fillText(tick.text, px, area.bottom + 12);
  }
  pen.textAlign = 'right';
  for (const tick of plot.y.ticks) {
    const [, py] = plot.at(plot.x.low, tick.at);
    pen.beginPath();
    pen.moveTo(area.left - 4, py);
    pen.lineTo(area.left, py);
    pen.stroke();
    pen.fillText(tick.text, area.left - 6, py);
  }
  pen.fillStyle = FAINT_COLOUR;
  pen.textAlign = 'center';
  pen.fillText(xName, (area.left + area.right) / 2, area.bottom + 27);
  pen.translate(area.left - 36, (area.top + area.bottom) / 2);
  pen.rotate(-Math.PI / 2);
  pen.fillText(yName, 0, 0);
  pen.restore();
}

function drawHistogram(pen, box, answer) {
  const panel = answer.histogram;
  drawFrame(pen, box, panel.title);
  const plot = plotIn(box, panel.x, panel.y);
  const width = 1 / Math.max(answer.classes.length, 1);
  pen.fillStyle = BAR_COLOUR;
  pen.strokeStyle = BLUE_COLOUR;
  answer.classes.forEach((count, k) => {
    const [x0, y0] = plot.at(k * width, count.observed);
    const [x1, y1] = plot.at((k + 1) * width, 0);
    pen.fillRect(x0 + 1, y0, x1 - x0 - 2, y1 - y0);
    pen.strokeRect(x0 + 1.5, y0 + 0.5, x1 - x0 - 3, y1 - y0 - 1);
  });
  drawAxes(pen, plot, panel.xName, panel.yName);
  const notes = panel.notes.map((text, i) => ({ text, colour: i === 0 ? ORANGE_COLOUR : INK_COLOUR, dashed: i === 0 }));
  if (answer.classes.length) {
    const expected = answer.classes[0].expected;
    pen.save();
    pen.strokeStyle = ORANGE_COLOUR;
    pen.lineWidth = 2;
    pen.setLineDash([6, 4]);
    pen.beginPath();
    pen.moveTo(...plot.at(0, expected));
    pen.lineTo(...plot.at(1, expected));
    pen.stroke();
    pen.restore();
  }
  drawNotes(pen, box, notes);
}

function drawPairs(pen, box, answer) {
  const panel = answer.pairs;
  drawFrame(pen, box, panel.title);
  const plot = square(plotIn(box, panel.axis, panel.axis));
  pen.save();
  pen.strokeStyle = FAINT_COLOUR;
  pen.setLineDash([4, 3]);
  pen.beginPath();
  for (const third of [1 / 3, 2 / 3, 1]) {
    pen.moveTo(...plot.at(third, 0));
    pen.lineTo(...plot.at(third, 1));
    pen.moveTo(...plot.at(0, third));
    pen.lineTo(...plot.at(1, third));
  }
  pen.stroke();
  pen.restore();
  // Each cell's count of pairs, in its top-left corner.
  pen.fillStyle = FAINT_COLOUR;
  pen.textBaseline = 'top';
  answer.cells.slice(0, 9).forEach((cell, i) => {
    const [x, y] = plot.at(Math.floor(i / 3) / 3, (i % 3 + 1) / 3);
    pen.fillText(cell.observedText, x + 3, y + 2);
  });
  pen.textBaseline = 'middle';
  pen.fillStyle = BLUE_COLOUR;
  for (const [u, v] of panel.points) {
    const [x, y] = plot.at(u, v);
    pen.beginPath();
    pen.arc(x, y, 3, 0, 2 * Math.PI);
    pen.fill();
  }
  drawAxes(pen, plot, panel.xName, panel.yName);
  drawNotes(pen, box, panel.notes.map(text => ({ text, colour: INK_COLOUR })));
}

function drawSeries(pen, box, answer) {
  const panel = answer.series;
  drawFrame(pen, box, panel.title);
  const plot = plotIn(box, panel.x, panel.y);
  pen.save();
  if (panel.y.low < 0 || panel.y.high > 1) {
    pen.strokeStyle = GRID_COLOUR;
    pen.beginPath();
    for (const v of [0, 1]) {
      pen.moveTo(...plot.at(panel.x.low, v));
      pen.lineTo(...plot.at(panel.x.high, v));
    }
    pen.stroke();
  }
  // Not finite (null in the answer): a gap in the line.
  pen.strokeStyle = BAR_COLOUR;
  pen.lineWidth = 1.2;
  pen.beginPath();
  let drawing = false;
  answer.values.forEach((u, i) => {
    if (u === null) {
      drawing = false;
      return;
    }
    const [x, y] = plot.at(i + 1, u);
    if (drawing) pen.lineTo(x, y); else pen.moveTo(x, y);
    drawing = true;
  });
  pen.stroke();
  pen.fillStyle = BLUE_COLOUR;
  answer.values.forEach((u, i) => {
    if (u === null) return;
    const [x, y] = plot.at(i + 1, u);
    pen.beginPath();
    pen.arc(x, y, 2.6, 0, 2 * Math.PI);
    pen.fill();
  });
  pen.restore();
  drawAxes(pen, plot, panel.xName, panel.yName);
  drawNotes(pen, box, panel.notes.map(text => ({ text, colour: INK_COLOUR })));
}

// The states as dots: the tail along a line into the ring, the ring as a
// circle, every k-th dot named so that no two names overlap.
function drawCycle(pen, box, answer) {
  const words = answer.cyclePanel;
  drawFrame(pen, box, words.title);
  const room = { left: box.left + 8, top: box.top + 30, right: box.right - 8, bottom: box.bottom - 8 };
  const cycle = answer.cycle;
  const drawn = cycle && answer.states.length === cycle.tail + cycle.length && answer.states.length > 0;
  pen.fillStyle = INK_COLOUR;
  pen.textAlign = 'center';
  if (!drawn) {
    pen.font = `bold 16px "Liberation Sans", sans-serif`;
    const lines = wrapped(pen, answer.cycleDescription, room.right - room.left - 8);
    const middle = (room.top + room.bottom) / 2 - (lines.length - 1) * 10;
    lines.forEach((line, i) => pen.fillText(line, (room.left + room.right) / 2, middle + i * 20));
    pen.font = PICTURE_FONT;
    pen.textAlign = 'left';
    return;
  }
  pen.fillText(answer.cycleDescription, (room.left + room.right) / 2, room.top + 6);
  pen.textAlign = 'left';
  const { tail, length: ring } = cycle;
  const label = Math.max(...answer.states.map(state => pen.measureText(state).width));
  const area = { left: room.left, top: room.top + 20, right: room.right, bottom: room.bottom - 20 };
  const radius = Math.max(12, Math.min((area.bottom - area.top) / 2 - 20,
    (tail > 0 ? 0.55 : 1) * (area.right - area.left) / 2 - label - 6));
  const centre = [tail > 0 ? area.right - radius - label - 6 : (area.left + area.right) / 2, (area.top + area.bottom) / 2];
  const points = [];
  const tailStart = area.left + label / 2 + 4;
  const entryX = centre[0] - radius;
  for (let i = 0; i < tail; i++) points.push([tailStart + (entryX - tailStart) * i / tail, centre[1]]);
  for (let k = 0; k < ring; k++) {
    const angle = Math.PI + 2 * Math.PI * k / ring;
    points.push([centre[0] + radius * Math.cos(angle), centre[1] - radius * Math.sin(angle)]);
  }
  pen.strokeStyle = FAINT_COLOUR;
  pen.lineWidth = 1.2;
  pen.beginPath();
  pen.moveTo(...points[0]);
  points.slice(1).forEach(point => pen.lineTo(...point));
  if (ring > 1) pen.lineTo(...points[tail]);
  pen.stroke();
  points.forEach((point, i) => {
    pen.fillStyle = i < tail ? YELLOW_COLOUR : BLUE_COLOUR;
    pen.beginPath();
    pen.arc(point[0], point[1], 4, 0, 2 * Math.PI);
    pen.fill();
  });
  const every = (spacing, need) => Math.max(1, Math.ceil(need / Math.max(spacing, 1)));
  const ringEvery = ring > 1 ? every(2 * Math.PI * radius / ring, label + 4) : 1;
  const tailEvery = tail > 0 ? every((entryX - tailStart) / tail, label + 4) : 1;
  pen.fillStyle = INK_COLOUR;
  pen.textAlign = 'center';
  points.forEach((point, i) => {
    const inTail = i < tail;
    const position = inTail ? i : i - tail;
    if (position % (inTail ? tailEvery : ringEvery) !== 0) return;
    const out = [point[0] - centre[0], point[1] - centre[1]];
    const length = Math.hypot(...out) || 1;
    const at = inTail ? [point[0], point[1] - 14]
      : [point[0] + out[0] / length * (12 + label / 2), point[1] + out[1] / length * 12];
    pen.fillText(answer.states[i], ...at);
  });
  pen.textAlign = 'left';
  // Which dots are the tail and which the ring.
  let x = room.left;
  for (const [colour, name] of tail > 0 ? [[YELLOW_COLOUR, words.tail], [BLUE_COLOUR, words.ring]]
    : [[BLUE_COLOUR, words.ring]]) {
    pen.fillStyle = colour;
    pen.beginPath();
    pen.arc(x + 5, room.bottom - 8, 4, 0, 2 * Math.PI);
    pen.fill();
    pen.fillStyle = FAINT_COLOUR;
    pen.fillText(name, x + 13, room.bottom - 8);
    x += 27 + pen.measureText(name).width;
  }
}

registerFollowingView({
  name: 'Gráficas',
  verb: 'charts',
  build(panel) {
    const caption = document.createElement('p');
    caption.className = 'leyenda';
    const canvas = document.createElement('canvas');
    canvas.setAttribute('role', 'img');
    const save = document.createElement('button');
    save.type = 'button';
    save.textContent = 'Guardar imagen…';
    save.title = 'Guarda las cuatro gráficas en un archivo PNG';
    save.disabled = true;
    const buttons = document.createElement('p');
    buttons.append(save);
    panel.append(caption, canvas, buttons);
    const parts = { caption, canvas, save, answer: null };
    save.addEventListener('click', () => {
      if (parts.answer) savePicture(canvas, parts.answer.caption, parts.answer.fileName);
    });
    return parts;
  },
  show(parts, answer) {
    parts.answer = answer;
    parts.caption.textContent = answer.caption;
    parts.canvas.setAttribute('aria-label', answer.name);
    parts.canvas.setAttribute('aria-description', answer.description);
    parts.save.disabled = false;
    // Two by two where there is room, one above another on a phone.
    const width = Math.min(Math.max(parts.canvas.parentElement.clientWidth - 4, 300), 880);
    const columns = width >= 600 ? 2 : 1;
    const panelWidth = (width - (columns + 1) * 8) / columns;
    const panelHeight = columns === 2 ? panelWidth * 0.72 : panelWidth * 0.9;
    const rows = 4 / columns;
    const pen = sizeCanvas(parts.canvas, width, rows * panelHeight + (rows + 1) * 8);
    const drawers = [drawHistogram, drawPairs, drawSeries, drawCycle];
    drawers.forEach((draw, i) => {
      const column = i % columns;
      const row = Math.floor(i / columns);
      const left = 8 + column * (panelWidth + 8);
      const top = 8 + row * (panelHeight + 8);
      draw(pen, { left, top, right: left + panelWidth, bottom: top + panelHeight }, answer);
    });
  },
});

// ---- «Período y retícula» --------------------------------------------------

// Square dots of the given side at the points of flat, [x0, y0, x1, y1, …],
// placed by at; a null coordinate (not finite) is no dot.
function drawDots(pen, flat, at, side, colour) {
  pen.fillStyle = colour;
  for (let i = 0; i + 1 < flat.length; i += 2) {
    if (flat[i] === null || flat[i + 1] === null) continue;
    const [x, y] = at(flat[i], flat[i + 1]);
    pen.fillRect(x - side / 2, y - side / 2, side, side);
  }
}

// Segments [x0, y0, x1, y1] placed by at, in one stroke.
function drawSegments(pen, segments, at, colour) {
  pen.strokeStyle = colour;
  pen.beginPath();
  for (const [x0, y0, x1, y1] of segments) {
    pen.moveTo(...at(x0, y0));
    pen.lineTo(...at(x1, y1));
  }
  pen.stroke();
}

function drawLattice(canvas, answer, cube) {
  const width = Math.min(Math.max(canvas.parentElement.clientWidth - 4, 300), 880);
  const measure = canvas.getContext('2d');
  measure.font = PICTURE_FONT;
  // The hint stays out of the picture: it is said beside it.
  const caption = cube.pictureCaption;
  const captionHeight = wrapped(measure, caption, width - 20).length * 15 + 6;
  // Side by side where there is room, one above the other on a phone.
  const sideBySide = width >= 520;
  const side = sideBySide ? (width - 30) / 2 : width - 20;
  const height = (sideBySide ? side + 15 : 2 * side + 40) + 20 + captionHeight;
  const pen = sizeCanvas(canvas, width, height);
  const pairs = { left: 10, top: 25, side };
  const cubeBox = sideBySide ? { left: 20 + side, top: 25, side } : { left: 10, top: 50 + side, side };
  pen.fillStyle = INK_COLOUR;
  pen.textAlign = 'center';
  pen.fillText(answer.pairsTitle, pairs.left + side / 2, pairs.top - 10);
  pen.fillText(answer.triplesTitle, cubeBox.left + side / 2, cubeBox.top - 10);
  pen.textAlign = 'left';
  pen.strokeStyle = FAINT_COLOUR;
  pen.strokeRect(pairs.left + 0.5, pairs.top + 0.5, side, side);
  const u = answer.uniform;
  const dot = u.length > 2000 ? 1.5 : 3;
  const inPairs = (x, y) => [pairs.left + x / answer.top * side, pairs.top + side - y / answer.top * side];
  // Every state of a small m, paler, under the run's own.
  drawDots(pen, answer.pairOthers, inPairs, 3, OTHER_STATE_COLOUR);
  pen.fillStyle = DOT_COLOUR;
  for (let i = 0; i + 1 < u.length; i++) {
    if (u[i] === null || u[i + 1] === null) continue;
    const [x, y] = inPairs(u[i], u[i + 1]);
    pen.fillRect(x - dot / 2, y - dot / 2, dot, dot);
  }
  // The lines of the shortest vector of t = 2, over the pairs.
  drawSegments(pen, answer.pairLines, inPairs, PLANE_COLOUR);
  // The cube's points as the core turned them, from its centre in units of its side.
  const scale = side / 1.8;
  const centre = [cubeBox.left + side / 2, cubeBox.top + side / 2];
  const at = (x, y) => [centre[0] + x * scale, centre[1] - y * scale];
  drawSegments(pen, cube.edges, at, FAINT_COLOUR);
  drawDots(pen, cube.others, at, 3, OTHER_STATE_COLOUR);
  drawDots(pen, cube.points, at, dot, DOT_COLOUR);
  // Seen edge-on, each plane of the triples is a line: its outline, seen through.
  pen.strokeStyle = PLANE_COLOUR;
  for (const outline of cube.planes) {
    pen.beginPath();
    for (let i = 0; i + 1 < outline.length; i += 2) pen[i === 0 ? 'moveTo' : 'lineTo'](...at(outline[i], outline[i + 1]));
    pen.closePath();
    pen.stroke();
  }
  pen.fillStyle = INK_COLOUR;
  writeWrapped(pen, caption, 10, height - captionHeight, width - 20);
}

// The cube of a view's lattice, turned by the core: parts.turnCube(request)
// asks for one turn at a time, the drag's moves meanwhile adding up;
// parts.showCube(cube) draws an answer.
function cubeTurner(parts, view) {
  let turning = false;
  let pendingTurn = null;
  async function turnCube(request) {
    if (!parts || !parts.answer) return;
    if (turning) {
      if (request.turn && pendingTurn && pendingTurn.turn) {
        pendingTurn.turn[0] += request.turn[0];
        pendingTurn.turn[1] += request.turn[1];
      } else {
        pendingTurn = request;
      }
      return;
    }
    turning = true;
    const shownAnswer = parts.answer;
    const cube = await ask({ verb: 'cube', screen: view.screen.name, texts: parts.shownTexts, rotation: parts.cube.rotation,
      ...request }, { click: false });
    turning = false;
    if (cube && cube !== SUPERSEDED && parts.answer === shownAnswer) showCube(cube);
    if (pendingTurn) {
      const next = pendingTurn;
      pendingTurn = null;
      turnCube(next);
    }
  }
  function showCube(cube) {
    parts.cube = cube;
    parts.canvas.setAttribute('aria-description', cube.description);
    parts.hint.textContent = cube.hint;
    drawLattice(parts.canvas, parts.answer, cube);
  }
  parts.turnCube = turnCube;
  parts.showCube = showCube;
}

// The same texts, or both none (before the first generation).
const sameLatticeTexts = (one, other) => JSON.stringify(one) === JSON.stringify(other);

// The highest whole number a box steps to: 2^53, the theory's range, exact in a double.
const LATTICE_STEP_TOP = 2 ** 53;

// The view's own boxes for the lattice's parameters, made from the core's
// first answer (none for a method without them): any text may be typed, as
// in the screen's boxes; the arrows, Page Up/Down and the wheel (on the box
// with the focus) step a whole value. Each change asks the core again
// (parts.refresh: a newer step supersedes the older), without touching the
// screen until «Usar en la pantalla».
function latticeSteps(parts, view) {
  const boxes = [];
  const lastWhole = [];
  const edited = () => {
    parts.stepped = boxes.map(box => box.value);
    followSteppedTexts();
    parts.refresh();
  };
  function followSteppedTexts() {
    parts.useOnScreen.disabled = !parts.stepped || sameLatticeTexts(parts.stepped, view.texts());
    boxes.forEach((box, k) => {
      const whole = /^\d+$/.test(box.value.trim()) && Number(box.value) <= LATTICE_STEP_TOP;
      if (whole) lastWhole[k] = Number(box.value);
      if (whole) box.setAttribute('aria-valuenow', String(Number(box.value))); else box.removeAttribute('aria-valuenow');
    });
  }
  function step(k, by) {
    const next = Math.min(Math.max((lastWhole[k] ?? 0) + by, 0), LATTICE_STEP_TOP);
    boxes[k].value = String(next);
    edited();
  }
  function make(parameters) {
    parameters.forEach(({ name, accessibleName, tooltip }, k) => {
      const box = document.createElement('input');
      box.type = 'text';
      box.inputMode = 'numeric';
      box.id = `${view.screen.name}-reticula-${k}`;
      box.setAttribute('role', 'spinbutton');
      box.setAttribute('aria-label', accessibleName);
      box.setAttribute('aria-valuemin', '0');
      box.setAttribute('aria-valuemax', String(LATTICE_STEP_TOP));
      box.title = tooltip;
      box.spellcheck = false;
      const label = document.createElement('label');
      label.htmlFor = box.id;
      label.textContent = name;
      const pair = document.createElement('span');
      pair.append(label, box);
      parts.stepBoxes.append(pair);
      boxes.push(box);
      box.addEventListener('input', edited);
      const STEPS = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };
      box.addEventListener('keydown', event => {
        if (!(event.key in STEPS) || event.ctrlKey || event.altKey || event.metaKey) return;
        event.preventDefault();
        step(k, STEPS[event.key]);
      });
      box.addEventListener('wheel', event => {
        if (document.activeElement !== box || event.deltaY === 0) return;
        event.preventDefault();
        step(k, event.deltaY < 0 ? 1 : -1);
      }, { passive: false });
    });
    parts.stepBoxes.hidden = boxes.length === 0;
    parts.useOnScreen.hidden = boxes.length === 0;
  }
  // A generation of the screen's own shows its texts again.
  view.element.addEventListener('generated', () => { parts.stepped = null; });
  parts.useOnScreen.addEventListener('click', () => {
    if (!parts.stepped) return;
    view.screen.method.inputs.forEach((name, k) => {
      const box = control(view.element, view.screen, name);
      box.value = parts.stepped[k];
      box.dispatchEvent(new Event('input'));
    });
    control(view.element, view.screen, tables.buttons.generate).click();
  });
  // Each answer: the boxes made once, showing the screen's texts until stepped; the core's hint.
  parts.showSteps = answer => {
    if (!boxes.length && answer.steps.parameters.length) make(answer.steps.parameters);
    if (!parts.stepped) boxes.forEach((box, k) => { box.value = parts.shownTexts ? parts.shownTexts[k] : ''; });
    parts.useOnScreen.textContent = answer.steps.useOnScreen;
    parts.useOnScreen.title = answer.steps.useOnScreenTip;
    parts.stepHint.textContent = answer.steps.hint || '';
    parts.stepHint.hidden = !answer.steps.hint;
    followSteppedTexts();
  };
}

registerFollowingView({
  name: 'Período y retícula',
  verb: 'lattice',
  build(panel, view) {
    const caption = document.createElement('p');
    caption.className = 'leyenda';
    const conditions = document.createElement('ul');
    conditions.className = 'condiciones';
    const periods = document.createElement('p');
    periods.className = 'periodos';
    const agreement = document.createElement('p');
    const suggestion = document.createElement('p');
    const table = document.createElement('table');
    table.className = 'espectral';
    const canvas = document.createElement('canvas');
    canvas.setAttribute('role', 'img');
    canvas.tabIndex = 0;
    const hint = document.createElement('p');
    hint.className = 'leyenda';
    hint.setAttribute('aria-live', 'polite');
    const edgeOn = document.createElement('button');
    edgeOn.type = 'button';
    edgeOn.textContent = 'Ver de canto';
    edgeOn.title = 'Gira el cubo para mirar a lo largo de los planos del vector más corto de t = 3';
    edgeOn.disabled = true;
    const save = document.createElement('button');
    save.type = 'button';
    save.textContent = 'Guardar imagen…';
    save.title = 'Guarda los pares y los tríos, con su leyenda, en un archivo PNG';
    save.disabled = true;
    const stepBoxes = document.createElement('p');
    stepBoxes.className = 'pasos-reticula';
    stepBoxes.hidden = true;
    const stepHint = document.createElement('p');
    stepHint.className = 'pista-reticula';
    stepHint.setAttribute('aria-live', 'polite');
    stepHint.hidden = true;
    const useOnScreen = document.createElement('button');
    useOnScreen.type = 'button';
    useOnScreen.hidden = true;
    useOnScreen.disabled = true;
    const buttons = document.createElement('p');
    buttons.append(useOnScreen, edgeOn, save);
    panel.append(caption, conditions, periods, agreement, suggestion, table, stepBoxes, stepHint, canvas, hint, buttons);
    const parts = { caption, conditions, periods, agreement, suggestion, table, canvas, hint, edgeOn, save,
      stepBoxes, stepHint, useOnScreen, answer: null, cube: null, stepped: null, askedTexts: null, shownTexts: null };
    cubeTurner(parts, view);
    latticeSteps(parts, view);
    const turnCube = parts.turnCube;
    edgeOn.addEventListener('click', () => turnCube({ edgeOn: true }));
    save.addEventListener('click', () => {
      if (parts.answer) savePicture(canvas, parts.answer.caption, parts.answer.fileName);
    });
    // An arrow turns the cube as a drag of 10 pixels that way.
    const ARROWS = { ArrowLeft: [-10, 0], ArrowRight: [10, 0], ArrowUp: [0, -10], ArrowDown: [0, 10] };
    canvas.addEventListener('keydown', event => {
      const turn = ARROWS[event.key];
      if (!turn || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
      event.preventDefault();
      turnCube({ turn: [...turn] });
    });
    let dragFrom = null;
    canvas.addEventListener('pointerdown', event => {
      dragFrom = [event.clientX, event.clientY];
      canvas.setPointerCapture(event.pointerId);
    });
    canvas.addEventListener('pointermove', event => {
      if (!dragFrom) return;
      const turn = [event.clientX - dragFrom[0], event.clientY - dragFrom[1]];
      dragFrom = [event.clientX, event.clientY];
      turnCube({ turn });
    });
    canvas.addEventListener('pointerup', () => { dragFrom = null; });
    canvas.style.touchAction = 'none';
    return parts;
  },
  // The stepped texts while they are the view's own, else the screen's last generation.
  request(parts, view) {
    const stepped = parts.stepped !== null && !sameLatticeTexts(parts.stepped, view.texts());
    parts.askedTexts = stepped ? parts.stepped : view.texts();
    return { texts: parts.askedTexts, stepped };
  },
  show(shown, answer) {
    shown.answer = answer;
    shown.shownTexts = shown.askedTexts;
    shown.showSteps(answer);
    shown.caption.textContent = answer.caption;
    shown.canvas.setAttribute('aria-label', answer.name);
    const theory = answer.theory;
    shown.conditions.replaceChildren(...(theory.conditions.length ? theory.conditions : [theory.noConditions])
      .map(text => Object.assign(document.createElement('li'), { textContent: text })));
    shown.periods.replaceChildren(...[theory.maximum, theory.predicted, theory.measured]
      .map(text => Object.assign(document.createElement('span'), { textContent: text })));
    shown.agreement.replaceChildren(Object.assign(document.createElement(theory.disagrees ? 'strong' : 'span'),
      { textContent: theory.agreement }), ...theory.remarks.flatMap(remark => [document.createElement('br'),
      document.createTextNode(remark)]));
    shown.agreement.classList.toggle('desacuerdo', theory.disagrees);
    shown.suggestion.textContent = theory.suggestion || '';
    shown.suggestion.hidden = !theory.suggestion;
    const { headers, rows } = answer.spectral;
    shown.table.hidden = rows.length === 0;
    const head = document.createElement('thead');
    const headRow = head.insertRow();
    for (const header of headers) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = header;
      headRow.append(cell);
    }
    const body = document.createElement('tbody');
    for (const row of rows) {
      const line = body.insertRow();
      for (const { text, full } of row) {
        const cell = line.insertCell();
        cell.textContent = text;
        cell.title = full;
        cell.dataset.full = full;
      }
    }
    for (const old of shown.table.querySelectorAll('thead, tbody')) old.remove();
    shown.table.append(head, body);
    shown.edgeOn.disabled = !answer.edgeOnPossible;
    shown.save.disabled = false;
    shown.showCube(answer.cube);
  },
});
