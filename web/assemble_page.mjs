// Puts the page together as one HTML file that needs nothing else: the styles, the module's
// script (with its WebAssembly inside, built with SINGLE_FILE) and the page's script go where
// page.html has their placeholders; run by the build with node.
//   node assemble_page.mjs page.html page.css vellorind_page.js page.js vellorind.html
import { readFileSync, writeFileSync } from 'node:fs';

const [html, css, module, script, output] = process.argv.slice(2);
const read = (file) => readFileSync(file, 'utf8');
// Inside <script> nothing may close the element early.
const inline = (code) => code.replace(/<\/(script)/gi, '<\\/$1');

const pieces = {
  '/* page.css */': read(css),
  '/* vellorind_page.js */': inline(read(module)),
  '/* page.js */': inline(read(script)),
};
let page = read(html);
for (const [placeholder, text] of Object.entries(pieces)) {
  if (!page.includes(placeholder)) throw new Error(`${html} has no ${placeholder}`);
  page = page.replace(placeholder, () => text);
}
writeFileSync(output, page);
