// Compares the answers of two `vellorind-eval --batch` runs on the same input, line by line:
// the status must be the same, and the value the same within 1e-9 of max(|a|, |b|, 1) (the
// evaluator reports no intermediates to measure against). The cases in the differences file
// may differ, for the cause given there; a listed case that no longer differs fails too, so
// that the list stays true.
//
//   node compare_evaluations.mjs INPUT ANSWERS_A ANSWERS_B DIFFERENCES
//
// DIFFERENCES: lines X<TAB>FORMULA<TAB>CAUSE, the formula with bytes outside printable ASCII
// and '\' written as \xNN; '#' starts a comment line. A case stands for every line of INPUT
// with that X and formula.
import { readFileSync } from "node:fs";

const Tolerance = 1e-9;

// Bytes as characters, so that Windows-1252 formulas survive unchanged.
function lines(path) {
    const text = readFileSync(path, "latin1");
    return text.endsWith("\n") ? text.slice(0, -1).split("\n") : text.split("\n");
}

function escapeFormula(formula) {
    return formula.replace(/[^\x20-\x5b\x5d-\x7e]/g,
        (c) => "\\x" + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0"));
}

// "%.17g" as C prints it: numbers, inf and nan with their signs.
function readValue(text) {
    const magnitude = text.replace(/^-/, "");
    if (magnitude === "inf") return text.startsWith("-") ? -Infinity : Infinity;
    if (magnitude === "nan") return NaN;
    return Number(text);
}

function agree(a, b) {
    const [valueA, statusA] = a.split("\t");
    const [valueB, statusB] = b.split("\t");
    if (statusA !== statusB) return false;
    const x = readValue(valueA);
    const y = readValue(valueB);
    if (Number.isNaN(x) || Number.isNaN(y)) return Number.isNaN(x) && Number.isNaN(y);
    if (!Number.isFinite(x) || !Number.isFinite(y)) return x === y;
    return Math.abs(x - y) <= Tolerance * Math.max(Math.abs(x), Math.abs(y), 1);
}

function main([inputPath, pathA, pathB, differencesPath]) {
    const input = lines(inputPath);
    const answersA = lines(pathA);
    const answersB = lines(pathB);
    if (answersA.length !== input.length || answersB.length !== input.length) {
        console.error(`answers for ${answersA.length} and ${answersB.length} of ` +
            `${input.length} lines: a run stopped early`);
        return 1;
    }
    const listed = new Map();
    for (const line of lines(differencesPath)) {
        if (line === "" || line.startsWith("#")) continue;
        const [x, formula, cause] = line.split("\t");
        listed.set(`${x}\t${formula}`, { cause, differs: false });
    }
    let failures = 0;
    input.forEach((line, i) => {
        if (agree(answersA[i], answersB[i])) return;
        const tab = line.indexOf("\t");
        const key = `${line.slice(0, tab)}\t${escapeFormula(line.slice(tab + 1))}`;
        const entry = listed.get(key);
        if (entry) {
            entry.differs = true;
            return;
        }
        ++failures;
        console.log(`line ${i + 1}: ${key}\n  ${answersA[i]}\n  ${answersB[i]}`);
    });
    for (const [key, entry] of listed) {
        if (entry.differs) continue;
        ++failures;
        console.log(`listed but no longer different (${entry.cause}): ${key}`);
    }
    return failures === 0 ? 0 : 1;
}

process.exitCode = main(process.argv.slice(2));
