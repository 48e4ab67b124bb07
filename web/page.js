'use strict';
// The page's controls, as the window's handlers run them: the slider moves A, Return or
// "Darstellung" draws the formula box's text, the check boxes and extras switch parts of the
// plot, the animation moves A to and fro, and the pointer grabs and drags A.

// English when the browser's first choice between German and English is English; ?lang=en or
// ?lang=de decides for one visit.
function prefersEnglish() {
  const asked = new URLSearchParams(location.search).get('lang');
  const languages = asked ? [asked] : navigator.languages || [navigator.language];
  const first = languages.map((tag) => tag.slice(0, 2).toLowerCase())
    .find((tag) => tag === 'de' || tag === 'en');
  return first === 'en';
}

// The design's plot, or as much of it as the screen leaves beside (or, when narrow, above)
// the control column.
function plotSize() {
  const column = 175 + 2;
  const titleBar = 27;
  const besides = window.innerWidth >= 600 + column;
  const width = Math.min(826, window.innerWidth - (besides ? column : 0));
  const height = besides ? Math.min(672, window.innerHeight - titleBar)
                         : Math.round(width * 672 / 826);
  return { width: Math.max(160, width), height: Math.max(160, height) };
}

VellorindPage().then((plot) => {
  const byId = (id) => document.getElementById(id);
  const canvas = byId('plot');
  const formula = byId('formula');
  const slider = byId('position');
  const delay = byId('delay');
  const stepWidth = byId('step-width');
  const animate = byId('animate');

  const english = prefersEnglish();
  plot.setEnglish(english);
  document.documentElement.lang = english ? 'en' : 'de';
  for (const element of document.querySelectorAll('[data-text]'))
    element.textContent = plot.text(element.dataset.text, element.textContent.trim());

  // A formula that does not read as written gets a red frame with what is wrong as its title,
  // as the window's box gets its tooltip; the plot shows the same in a red line.
  let passes = 0;
  function draw() {
    plot.setFormula(formula.value);
    const diagnosis = plot.draw('plot');
    formula.classList.toggle('faulty', diagnosis !== '');
    formula.title = diagnosis;
    document.body.dataset.passes = String(++passes);
  }

  // TB1's change handler: x of A beside the slider, and a pass when the position changed.
  let shownPosition = Number(slider.value);
  function moveA(position) {
    slider.value = String(position);
    const now = Number(slider.value);
    if (now === shownPosition) return false;
    shownPosition = now;
    plot.setPosition(now);
    byId('position-value').textContent = plot.positionText();
    return true;
  }
  slider.addEventListener('input', () => { if (moveA(Number(slider.value))) draw(); });

  // The box upper-cases as it is typed into; only Return or the button draws.
  formula.addEventListener('input', () => {
    const caret = formula.selectionStart;
    const upper = plot.upperCased(formula.value);
    if (upper === formula.value) return;
    formula.value = upper;
    formula.setSelectionRange(caret, caret);
  });
  formula.addEventListener('keydown', (event) => { if (event.key === 'Enter') draw(); });
  byId('draw').addEventListener('click', draw);

  for (const box of document.querySelectorAll('[data-shown]')) {
    plot.setShown(box.dataset.shown, box.checked);
    box.addEventListener('change', () => {
      plot.setShown(box.dataset.shown, box.checked);
      draw();
    });
  }

  // The animation: each tick moves A by the step width and turns at either end. The two spin
  // boxes hold their ranges as the desktop's do, whatever is typed into them.
  const spinValue = (input) =>
    Math.min(Number(input.max), Math.max(Number(input.min), Math.round(Number(input.value) || 0)));
  let timer = 0;
  let forward = true;
  function animationStep() {
    const min = Number(slider.min);
    const max = Number(slider.max);
    const next = shownPosition + (forward ? 1 : -1) * spinValue(stepWidth);
    if (next >= max || next <= min) forward = !forward;
    if (moveA(Math.min(max, Math.max(min, next)))) draw();
  }
  function showAnimationButton() {
    animate.textContent = plot.text('TFInter', timer ? 'Stopp' : 'Simulation');
  }
  function startTimer() {
    timer = setInterval(animationStep, spinValue(delay));
  }
  function toggleAnimation() {
    if (timer) {
      clearInterval(timer);
      timer = 0;
    } else {
      startTimer();
    }
    showAnimationButton();
  }
  animate.addEventListener('click', toggleAnimation);
  delay.addEventListener('change', () => {
    if (!timer) return; // a stopped animation takes the new delay when it starts
    clearInterval(timer);
    startTimer();
  });

  // The pointer over the plot, by the window's mouse rules. A finger is no 9 x 9 pixel tool:
  // one that lands near A grabs it as if it had hit it.
  const fingerReach = 16;
  function at(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
  }
  canvas.addEventListener('pointerdown', (event) => {
    canvas.setPointerCapture(event.pointerId);
    let [x, y] = at(event);
    const a = plot.pointA();
    if (event.pointerType === 'touch' && Math.hypot(x - a.x, y - a.y) <= fingerReach)
      [x, y] = [a.x, a.y];
    if (plot.press(x, y, event.button)) draw();
  });
  canvas.addEventListener('pointermove', (event) => {
    const [x, y] = at(event);
    const move = plot.move(x, y);
    const moved = move.track !== null && moveA(move.track);
    if (moved || move.requestPass) {
      draw();
    } else {
      canvas.style.cursor = move.handCursor ? 'pointer' : '';
    }
  });
  const release = () => plot.release();
  canvas.addEventListener('pointerup', release);
  canvas.addEventListener('pointercancel', release);
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // The keys of the focused plot: arrows a step, with Shift or Page Up/Down five, Home and End
  // to either end, Space starts and stops the animation.
  canvas.addEventListener('keydown', (event) => {
    const steps = { ArrowLeft: -1, ArrowRight: 1, PageDown: -5, PageUp: 5 };
    let target = null;
    if (event.key in steps) {
      const step = steps[event.key] * (event.shiftKey && event.key.startsWith('Arrow') ? 5 : 1);
      target = shownPosition + step;
    } else if (event.key === 'Home') {
      target = Number(slider.min);
    } else if (event.key === 'End') {
      target = Number(slider.max);
    } else if (event.key === ' ') {
      toggleAnimation();
    } else {
      return;
    }
    event.preventDefault();
    if (target !== null && moveA(target)) draw();
  });

  function fit() {
    const size = plotSize();
    plot.setPlotSize(size.width, size.height);
    draw();
  }
  window.addEventListener('resize', fit);
  // For the page's tests and benchmark: the module and one whole pass.
  window.vellorind = { plot, draw };
  fit();
});
