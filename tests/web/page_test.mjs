// The page in headless Chromium: it loads cleanly, draws what its controls ask for as the
// desktop's QPainter back end paints the same inputs, drags A with the mouse and a finger, shows
// a bad formula's diagnosis, and speaks English to an English browser.
//   VELLORIND_PAGE=build-web/web/vellorind.html VELLORIND_DESKTOP=build-b/app/vellorind \
//   VELLORIND_PAINTER=build-b/tests/web/vellorind-painter-reference \
//   VELLORIND_EVAL=build-b/tools/vellorind-eval node --test tests/web/page_test.mjs
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { TBrowser } from './chromium.mjs';
import { ReadPng } from './png.mjs';

const pageFile = resolve(process.env.VELLORIND_PAGE ?? 'build-web/web/vellorind.html');
const pageUrl = pathToFileURL(pageFile).href;
const desktop = process.env.VELLORIND_DESKTOP ?? 'build-b/app/vellorind';
const painter = process.env.VELLORIND_PAINTER ?? 'build-b/tests/web/vellorind-painter-reference';
const evaluator = process.env.VELLORIND_EVAL ?? 'build-b/tools/vellorind-eval';
const desktopEnvironment = { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8' };

// Two text engines draw the same font's glyphs a little apart (hinting, weight), so texts are
// held to the desktop's by their ink and everything else by its pixels. Outside the boxes of the
// texts (and a margin of `TextMargin` pixels) at most `Share` of the pixels may have a channel
// more than `Levels` apart, where antialiased edges differ by a few levels only; a dotted normal
// left out makes 0,1 %. In each text's box the ink may differ by `Ink` of the desktop's.
const Levels = 32;
const Share = 0.0001;
const TextMargin = 2;
const Ink = 0.15;

function Comparison(page, reference, textBoxes, pixelRatio) {
  assert.deepEqual([page.width, page.height], [reference.width, reference.height], 'sizes');
  const { width, height } = page;
  const inText = new Uint8Array(width * height);
  const pixels = ([left, top, boxWidth, boxHeight], margin) => {
    const found = [];
    for (let y = Math.max(0, Math.floor((top - margin) * pixelRatio));
         y < Math.min(height, Math.ceil((top + boxHeight + margin) * pixelRatio)); ++y)
      for (let x = Math.max(0, Math.floor((left - margin) * pixelRatio));
           x < Math.min(width, Math.ceil((left + boxWidth + margin) * pixelRatio)); ++x)
        found.push(y * width + x);
    return found;
  };
  for (const box of textBoxes) for (const at of pixels(box, TextMargin)) inText[at] = 1;
  let differing = 0;
  for (let at = 0; at < width * height; ++at) {
    if (inText[at]) continue;
    const i = at * 4;
    if (Math.max(Math.abs(page.rgba[i] - reference.rgba[i]), Math.abs(page.rgba[i + 1] - reference.rgba[i + 1]),
                 Math.abs(page.rgba[i + 2] - reference.rgba[i + 2])) > Levels) ++differing;
  }
  const ink = (image, box) => pixels(box, 0).reduce((sum, at) =>
    sum + 765 - image.rgba[at * 4] - image.rgba[at * 4 + 1] - image.rgba[at * 4 + 2], 0);
  const texts = textBoxes.map((box) => ({ box, page: ink(page, box), desktop: ink(reference, box) }));
  return { share: differing / (width * height), texts };
}
// The desktop's picture of the same inputs with QPainter, antialiased, as the page's canvas
// paints: `--render` at a pixel ratio above 1, and at 1, where --render gives the design's
// exact pixels, the painter reference built for these tests.
const references = mkdtempSync(join(tmpdir(), 'vellorind-references-'));
let nextReference = 0;
function DesktopPicture(args, pixelRatio) {
  const file = join(references, `${nextReference++}.png`);
  if (pixelRatio === 1)
    execFileSync(painter, ['--render', file, ...args], { env: desktopEnvironment });
  else
    execFileSync(desktop, ['--render', file, '--scale', String(pixelRatio), ...args],
      { env: desktopEnvironment });
  return ReadPng(file);
}

async function AssertPaintedAsDesktop(browser, args, pixelRatio) {
  const page = await browser.canvasPixels();
  const textBoxes = await browser.evaluate('window.vellorind.plot.vellorindTextBoxes');
  const { share, texts } = Comparison(page, DesktopPicture(args, pixelRatio), textBoxes, pixelRatio);
  const inputs = args.join(' ') || 'the defaults';
  assert.ok(share <= Share, `${(share * 100).toFixed(4)} % of the pixels outside the texts differ ` +
    `from the desktop's (${inputs}), more than ${Share * 100} %`);
  for (const text of texts)
    assert.ok(Math.abs(text.page - text.desktop) <= Ink * Math.max(text.desktop, 765 * 4),
      `the text at ${text.box.map(Math.round)} has ${text.page} of ink, the desktop's ${text.desktop}`);
}

// As the slider's keys would move it.
async function SetPosition(browser, position) {
  await browser.evaluate(`(() => { const s = document.getElementById('position');
    s.value = '${position}'; s.dispatchEvent(new Event('input')); })()`);
}

async function SetSwitches(browser, shown) {
  await browser.evaluate(`(() => {
    const shown = ${JSON.stringify(shown)};
    for (const box of document.querySelectorAll('[data-shown]'))
      if (box.checked !== shown.includes(box.dataset.shown)) box.click();
  })()`);
}

after(() => rmSync(references, { recursive: true, force: true }));

for (const pixelRatio of [1, 2]) describe(`the page in German at a pixel ratio of ${pixelRatio}`, () => {
  let browser;
  before(async () => {
    browser = await TBrowser.launch();
    await browser.open(pageUrl, { pixelRatio });
  });
  after(() => browser.close());

  it('loads without console errors and shows the design size', async () => {
    assert.deepEqual(browser.errors, []);
    const size = await browser.evaluate(`(() => { const c = document.getElementById('plot');
      return [c.clientWidth, c.clientHeight, c.width, c.height]; })()`);
    assert.deepEqual(size, [826, 672, 826 * pixelRatio, 672 * pixelRatio]);
  });

  it('paints the default formula as the desktop does', async () => {
    await AssertPaintedAsDesktop(browser, [], pixelRatio);
  });

  it('draws a typed formula on Return, upper-cased as typed', async () => {
    const before = await browser.passes();
    await browser.typeInto('#formula', 'x^2-1');
    assert.equal(await browser.evaluate('document.getElementById("formula").value'), 'X^2-1');
    assert.equal(await browser.passes(), before, 'typing alone draws nothing');
    await browser.press('Enter');
    assert.equal(await browser.passes(), before + 1);
    await AssertPaintedAsDesktop(browser, ['--formula', 'X^2-1'], pixelRatio);
  });

  // The check boxes of the panel and the extras, by the names --show knows them. Only at a
  // pixel ratio of 2: at 1 QPainter draws the tangent and the normal, lines one pixel wide, with
  // a thin-line stroker of its own that puts them up to half a pixel off where the canvas (and
  // QPainter at any larger scale) puts them, as far apart as a line left out.
  const switchCases = pixelRatio === 1 ? [] : [
    { shown: ['curvature', 'results', 'tangent'], position: 40 },
    { shown: ['fullcurvature', 'tangent'], position: -75 },
    { shown: ['curvature', 'circle', 'normal', 'inflections'], position: 110 },
  ];
  for (const { shown, position } of switchCases) {
    it(`paints ${shown.join(', ')} with A at ${position} as the desktop does`, async () => {
      await browser.typeInto('#formula', 'X^3/4-X');
      await browser.press('Enter');
      await SetPosition(browser, position);
      await SetSwitches(browser, shown);
      await AssertPaintedAsDesktop(browser,
        ['--formula', 'X^3/4-X', '--position', String(position), '--show', shown.join(',')], pixelRatio);
    });
  }

  it('marks a bad formula with its diagnosis, in the box and in the plot', async () => {
    await SetSwitches(browser, ['curvature']);
    await SetPosition(browser, 0);
    await browser.typeInto('#formula', 'X*SIN(');
    await browser.press('Enter');
    const box = await browser.evaluate(`(() => { const f = document.getElementById('formula');
      return { faulty: f.classList.contains('faulty'), title: f.title,
               border: getComputedStyle(f).borderTopColor }; })()`);
    let expected = '';
    try {
      execFileSync(evaluator, ['--check', 'X*SIN('], { env: desktopEnvironment });
    } catch (failure) {
      expected = failure.stdout.toString().trim();
    }
    assert.equal(box.faulty, true);
    assert.equal(box.border, 'rgb(255, 0, 0)');
    assert.equal(box.title, expected);
    await AssertPaintedAsDesktop(browser, ['--formula', 'X*SIN('], pixelRatio);
    await browser.typeInto('#formula', 'X*SIN(X)');
    await browser.press('Enter');
    assert.equal(await browser.evaluate('document.getElementById("formula").title'), '');
  });

  // From A to the right and back a little; a finger lands 6 pixels off A, which the slider
  // then stands that much further right for.
  const dragCases = [
    { pointer: 'mouse', grab: 0, label: '1,94' },
    { pointer: 'touch', grab: 6, label: '2,06' },
  ];
  for (const { pointer, grab, label } of dragCases) {
    it(`drags A with the ${pointer}`, async () => {
      await SetPosition(browser, 0);
      const a = await browser.evaluate('window.vellorind.plot.pointA()');
      const box = await browser.evaluate(`(() => { const r = document.getElementById('plot')
        .getBoundingClientRect(); return { left: r.left, top: r.top }; })()`);
      const start = [box.left + a.x + 0.5 + grab, box.top + a.y + 0.5 - grab];
      await browser.drag([start, [start[0] + 40, start[1] + 3], [start[0] + 120, start[1]],
        [start[0] + 97, start[1] - 5]], pointer);
      const shift = 97 + grab;
      const after = await browser.evaluate(`({ slider: document.getElementById('position').value,
        label: document.getElementById('position-value').textContent,
        a: window.vellorind.plot.pointA() })`);
      assert.equal(after.slider, String(shift));
      assert.equal(after.label, label);
      assert.equal(after.a.x, a.x + shift);
    });
  }

  // Step by step from two steps before the right end: it turns there, as the desktop's does.
  it('animates A to the end and back', async () => {
    await SetPosition(browser, 498);
    await browser.evaluate(`(() => {
      window.shownLabels = [];
      new MutationObserver(() => window.shownLabels.push(
        document.getElementById('position-value').textContent))
        .observe(document.getElementById('position-value'), { childList: true });
      document.getElementById('animate').click(); })()`);
    assert.equal(await browser.evaluate('document.getElementById("animate").textContent'), 'Stopp');
    await browser.waitFor('window.shownLabels.length >= 4');
    await browser.evaluate('document.getElementById("animate").click()');
    assert.equal(await browser.evaluate('document.getElementById("animate").textContent'), 'Simulation');
    assert.deepEqual((await browser.evaluate('window.shownLabels')).slice(0, 4), ['9,98', '10', '9,98', '9,96']);
  });

  it('has logged no error on the way', () => {
    assert.deepEqual(browser.errors, []);
  });
});

describe('the page from a static server', () => {
  let server;
  let browser;
  before(async () => {
    server = createServer((request, response) => {
      if (request.url !== '/vellorind.html') {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(readFileSync(pageFile));
    });
    await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
    browser = await TBrowser.launch();
  });
  after(async () => {
    await browser.close();
    server.close();
  });

  it('loads and draws, fetching nothing but itself', async () => {
    await browser.open(`http://127.0.0.1:${server.address().port}/vellorind.html`);
    assert.deepEqual(browser.errors, []);
    assert.equal(await browser.passes(), 1);
  });
});

describe('the page in English', () => {
  let browser;
  before(async () => {
    browser = await TBrowser.launch({ languages: 'en-GB,en,de' });
    await browser.open(pageUrl, { pixelRatio: 1 });
  });
  after(() => browser.close());

  it('shows the controls in English', async () => {
    const texts = await browser.evaluate(`[...document.querySelectorAll(
      '#draw, #animate, label[for=position] span, [data-shown=fullcurvature] + span, #extras summary')]
      .map((e) => e.textContent)`);
    assert.deepEqual(texts, ['Point A: x =', 'Draw', 'Simulation', 'full function', 'Extras']);
    assert.deepEqual(browser.errors, []);
  });

  it('gives the diagnosis and the numbers in English', async () => {
    await browser.typeInto('#formula', 'X*SIN(');
    await browser.press('Enter');
    assert.equal(await browser.evaluate('document.getElementById("formula").title'),
      'An operand is missing after “(” at position 6');
    await SetPosition(browser, -37);
    assert.equal(await browser.evaluate('document.getElementById("position-value").textContent'), '-0.74');
  });
});
