// One pass of the page in headless Chromium, as the slider asks for it: DarstellungxCancellable
// and the painting of its picture on the canvas, at the design's 826 x 672 and a pixel ratio of
// 1, for the default formula X*SIN(X+1). Prints the median over the runs (and the spread) of the
// call alone and of the call with the canvas rasterised, which a one-pixel read forces; fails
// when the latter's median is over the frame budget of 16 ms.
//   node bench/web/page_bench.mjs build-web/web/vellorind.html [runs]
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { TBrowser } from '../../tests/web/chromium.mjs';

const [page = 'build-web/web/vellorind.html', runs = '300'] = process.argv.slice(2);
const BudgetMs = 16;

const browser = await TBrowser.launch();
try {
  await browser.open(pathToFileURL(resolve(page)).href, { pixelRatio: 1 });
  // Each run moves A by one step, so that no memo of the last pass answers for this one.
  const times = await browser.evaluate(`(() => {
    const { plot, draw } = window.vellorind;
    const context = document.getElementById('plot').getContext('2d');
    const measure = (rasterise) => {
      const times = [];
      for (let run = 0; run < ${Number(runs)}; ++run) {
        plot.setPosition((run % 200) - 100);
        const start = performance.now();
        draw();
        if (rasterise) context.getImageData(0, 0, 1, 1);
        times.push(performance.now() - start);
      }
      return times;
    };
    measure(true); // warm-up: the module's code and the text widths
    return { call: measure(false), rasterised: measure(true) };
  })()`);
  if (browser.errors.length > 0) throw new Error(browser.errors.join('\n'));
  const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.floor(q * (values.length - 1))];
  const line = (name, values) => console.log(`${name.padEnd(22)} median ${quantile(values, 0.5).toFixed(2)} ms` +
    `   10 % ${quantile(values, 0.1).toFixed(2)} ms   90 % ${quantile(values, 0.9).toFixed(2)} ms`);
  console.log(`X*SIN(X+1) at 826 x 672, ${runs} runs each, ${await browser.evaluate('navigator.userAgent')}`);
  line('pass + canvas calls', times.call);
  line('pass + canvas raster', times.rasterised);
  const median = quantile(times.rasterised, 0.5);
  if (median > BudgetMs) {
    console.error(`the median ${median.toFixed(2)} ms is over the budget of ${BudgetMs} ms`);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
}
