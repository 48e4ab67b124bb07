// Writes the English texts of translations/vellorind_en.ts as a C++ table sorted by context,
// source and comment, for the page's TranslatedTemplate and its controls; run by the build
// with node.
//   node english_texts.mjs vellorind_en.ts english_texts.cpp
import { readFileSync, writeFileSync } from 'node:fs';

const [tsFile, cppFile] = process.argv.slice(2);
const ts = readFileSync(tsFile, 'utf8');

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescaped = (text) =>
  text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    return entities[name] ?? whole;
  });

// Bytes as a C++ literal: UTF-8 as it stands, quotes, backslashes and controls escaped in
// octal, which takes no more than three digits and so cannot swallow what follows.
const literal = (text) =>
  '"' + text.replace(/["\\\x00-\x1f]/g, (c) => '\\' + c.charCodeAt(0).toString(8).padStart(3, '0')) + '"';

const rows = [];
for (const context of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = unescaped(/<name>([\s\S]*?)<\/name>/.exec(context[1])[1]);
  for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
    const comment = /<comment>([\s\S]*?)<\/comment>/.exec(message[1]);
    const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message[1]);
    if (!source || !translation) continue;
    // Texts gone from the sources, and those not translated yet, stay German.
    if (/type="(vanished|obsolete)"/.test(translation[1]) || translation[2] === '') continue;
    rows.push([name, unescaped(source[1]), comment ? unescaped(comment[1]) : '', unescaped(translation[2])]);
  }
}
const bytes = (text) => Buffer.from(text, 'utf8');
const order = (a, b) => Buffer.compare(bytes(a[0]), bytes(b[0])) ||
  Buffer.compare(bytes(a[1]), bytes(b[1])) || Buffer.compare(bytes(a[2]), bytes(b[2]));
rows.sort(order);
const unique = rows.filter((row, i) => i === 0 || order(row, rows[i - 1]) !== 0);

writeFileSync(cppFile, `// Generated from ${tsFile.split('/').pop()} by web/english_texts.mjs; do not edit.
#include "english_texts.h"

const TEnglishText EnglishTexts[] = {
${unique.map((row) => `    {${row.map(literal).join(', ')}},`).join('\n')}
};
const std::size_t EnglishTextCount = ${unique.length};
`);
