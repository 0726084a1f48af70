// SPDX-License-Identifier: GPL-3.0-or-later
// «Practicar»: the core's exercises on the screen's last generation or on a
// seed's fresh parameters, the student's answers checked by the core, and
// the session's score; nothing is saved. Every text is the core's
// (tables.practice and its answers), as on the desktop.
// Uses companion.js's registerCompanionView and velmora.js's core, tables
// and SUPERSEDED when it runs.
'use strict';

// The core's answer, a refusal included: the view shows it where it belongs.
async function askPractice(request) {
  try {
    return await core.call(request, { click: true, long: false });
  } catch (error) {
    if (error.message === 'superseded') return SUPERSEDED;
    throw error;
  }
}

registerCompanionView({
  name: 'Practicar',
  mount(panel, view) {
    const words = tables.practice;
    const button = caption => {
      const made = document.createElement('button');
      made.type = 'button';
      made.textContent = caption;
      return made;
    };
    const seed = document.createElement('input');
    seed.type = 'text';
    seed.inputMode = 'numeric';
    seed.size = 10;
    seed.title = words.seedTip;
    // The box's name, as the desktop's, is its label's text without the ':'.
    seed.setAttribute('aria-label', words.seed);
    const onScreen = document.createElement('input');
    onScreen.type = 'checkbox';
    onScreen.checked = true;
    const onScreenLabel = document.createElement('label');
    onScreenLabel.title = words.screenTextsTip;
    onScreenLabel.append(onScreen, words.screenTexts);
    const onScreenRow = document.createElement('p');
    onScreenRow.className = 'marca';
    onScreenRow.append(onScreenLabel);
    const newSet = button(words.newSet);
    const position = document.createElement('p');
    position.className = 'aviso';
    const statement = document.createElement('p');
    statement.setAttribute('aria-live', 'polite');
    statement.setAttribute('aria-description', words.statement);
    statement.textContent = words.start;
    const answer = document.createElement('input');
    answer.type = 'text';
    answer.size = 16;
    answer.setAttribute('aria-label', words.answer);
    const check = button(words.check);
    const next = button(words.next);
    const verdict = liveNote();
    const solution = document.createElement('pre');
    solution.tabIndex = 0;
    solution.setAttribute('aria-label', words.solution);
    solution.hidden = true;
    const score = document.createElement('p');
    score.textContent = words.score;
    const seedRow = document.createElement('p');
    seedRow.append(labelled(`${words.seed}:`, seed), newSet);
    const answerRow = document.createElement('p');
    answerRow.append(labelled(`${words.answer}:`, answer), check, next);
    panel.append(seedRow, onScreenRow, position, statement, answerRow, verdict, solution, score);

    // The set on show, as the core names it to check an answer.
    let set = null;
    let current = -1;
    let tally = { checked: 0, correct: 0 };
    let counted = false;

    function pose(index) {
      const posed = set !== null && index >= 0 && index < set.exercises.length;
      current = posed ? index : -1;
      counted = false;
      answer.value = '';
      verdict.textContent = '';
      solution.textContent = '';
      solution.hidden = true;
      answer.disabled = !posed;
      check.disabled = !posed;
      next.disabled = !posed || index + 1 >= set.exercises.length;
      if (!posed) {
        position.textContent = '';
        return;
      }
      position.textContent = set.exercises[index].position;
      statement.textContent = set.exercises[index].statement;
      answer.focus();
    }

    async function draw() {
      const request = { verb: 'exercises', screen: view.screen.name, texts: view.texts(), seed: seed.value,
        onScreen: onScreen.checked };
      newSet.disabled = true;
      verdict.textContent = words.preparing;
      const reply = await askPractice(request);
      newSet.disabled = false;
      if (reply === SUPERSEDED) return;
      if (reply.error) {
        verdict.textContent = reply.error;
        return;
      }
      seed.value = reply.seed;
      set = { ...request, seed: reply.seed, exercises: reply.exercises };
      pose(set.exercises.length ? 0 : -1);
      if (reply.none) statement.textContent = reply.none;
    }

    async function checkAnswer() {
      if (current < 0) return;
      const reply = await askPractice({ verb: 'checkAnswer', screen: set.screen, texts: set.texts, seed: set.seed,
        onScreen: set.onScreen, index: current, answer: answer.value, score: { ...tally, counted } });
      if (reply === SUPERSEDED) return;
      if (reply.error) {
        verdict.textContent = reply.error;
        return;
      }
      tally = { checked: reply.score.checked, correct: reply.score.correct };
      counted = reply.score.counted;
      score.textContent = reply.score.text;
      verdict.textContent = reply.verdict;
      solution.textContent = reply.solution;
      solution.hidden = !reply.solution;
    }

    pose(-1);
    newSet.addEventListener('click', draw);
    check.addEventListener('click', checkAnswer);
    next.addEventListener('click', () => pose(current + 1));
    const onEnter = action => event => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      action();
    };
    seed.addEventListener('keydown', onEnter(draw));
    answer.addEventListener('keydown', onEnter(checkAnswer));
  },
});
