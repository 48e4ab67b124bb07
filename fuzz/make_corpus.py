#!/usr/bin/env python3
"""Writes the seed corpora into fuzz/corpus/: the formulas of the test tables, generated
formulas, configuration scripts (the built-in one, cut and varied) and lessons (the shipped
ones, cut and varied). Files already there (inputs of past findings) stay."""
import hashlib
import pathlib
import re
import struct

FUZZ = pathlib.Path(__file__).resolve().parent
REPO = FUZZ.parent
CORPUS = FUZZ / "corpus"

# Same order as AwkwardAbscissas in fuzz_input.cpp; selector '0' + i picks entry i.
AWKWARD = [0, 1, -1, 0.5, -0.5, 2, 3, -2.5, 3.141592653589793, 0.1, 100, -100, 1e10, -1e10,
           1e19, -1e19, 1e300, -1e300, 1.7976931348623157e308, -1.7976931348623157e308,
           float("inf"), float("-inf"), float("nan"), None, 5e-324, 2.2250738585072014e-308,
           None, 2147483647.0, -2147483649.0, 9223372036854775808.0, 1e-300, 4.5e15]

KEYWORDS = ("SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 "
            "F3 F4 COT LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 "
            "BESSJ1 WURZEL WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP "
            "GAMMALN HEAVISIDE SINW COSW TANW COTW ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI "
            "BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC COTH SZ W5").split()


def abscissa(x):
    """The bytes that make TakeAbscissa return x."""
    for i, value in enumerate(AWKWARD):
        if value is not None and value == x and str(value) == str(x):
            return bytes([ord("0") + i])
    return b"\x01" + struct.pack("<d", x)


def c_string(literal):
    """The bytes of a C++ string literal body (the escapes the tests use)."""
    out = bytearray()
    i = 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and literal[i + 1] == "x":
            digits = re.match(r"[0-9A-Fa-f]+", literal[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif c == "\\":
            out += {"n": b"\n", "t": b"\t", "\\": b"\\", '"': b'"'}[literal[i + 1]]
            i += 2
        else:
            out += c.encode("cp1252")
            i += 1
    return bytes(out)


def table_rows():
    """(formula, x) of every FormulaCase row in the tests."""
    row = re.compile(r'FormulaCase\{"((?:[^"\\]|\\.)*)",\s*([-+0-9.eE]+),')
    rows = []
    for path in sorted((REPO / "tests").glob("*/*_test.cpp")):
        for formula, x in row.findall(path.read_text(encoding="utf-8")):
            rows.append((c_string(formula), float(x)))
    return rows


def generated_formulas():
    formulas = [f"{k}(X)" for k in KEYWORDS]
    formulas += [f"{k}({k}(X)+1)*X" for k in KEYWORDS[::3]]
    formulas += [f"{k}(X;2)" for k in ("LOG", "BETA", "WP", "EXPP", "GSUMME")]
    formulas += ["(" * 256 + "X" + ")" * 256, "(" * 300 + "X", "SIN(" * 300 + "X",
                 "|" * 100 + "X", "[" * 100 + "X", "-(" * 200 + "X", "X^" * 200 + "2",
                 "9999999999^9999999999", "X^X^X^X", "10^308*10^308", "1E308*10",
                 "(0-1)^0.5", "2147483647+1", "INT(1E300)", "FRAC(1E300)", "GSUMME(1E9)",
                 "EULERPHI(2147483647)", "EULERPHI(1E300)", "MCARLO(1E300)", "MCARLO(0-1E300)",
                 "GAMMA(171.7)", "GAMMALN(1E308)", "BESSJ0(1E300)", "SN(X;0.99999999)",
                 "X*P;3", "P;P;P", "1;2;3;P", "K0+K6+PI+PHI+\xC9", "X\xB7X", "1\xE92", "",
                 " ", "((", "))", "X+", "*X", ";", "1/0", "0/0", "LN(0)", "TAN(PI/2)",
                 "DIGAMMA(0-1E300)", "AI(0-1E300)", "BI(1E300)", "EI(700)", "CI(1E300)",
                 "HEAVISIDE(0)", "X" * 2000, "1+" * 1000 + "1", "SIN(X)" + "*COS(X)" * 300]
    return [f.encode("cp1252") for f in formulas]


def sequences(rows):
    """Inputs of several lines: formulas whose state (P, MCARLO) carries to the next line."""
    seqs = [
        [b"0X*P;3", b"0X*P"],
        [b"0MCARLO(6)"] * 8,
        [b"0MCARLO(0)", b"1MCARLO(1E9)", b"6MCARLO(0-7)"],
        [b"01;2", b"6P", b"0LOG(8;2)", b"0LOG(X)"],
        [b"0BETA(2;3)", b"6BETA(X)", b"61/0", b"6P"],
        [b"0SN(X;0.5)", b":CN(X)", b";DN(X)"],
        [b"0", b"0((", b"0X"],
    ]
    seqs += [[abscissa(x) + f for f, x in rows[i:i + 5]] for i in range(0, len(rows), 5)]
    seqs += [[b"\x01" + struct.pack("<d", x) + b"SIN(X)/X" for x in (0.0, 1e-300, -0.0, 1e20)]]
    return [b"\n".join(s) for s in seqs]


def scripts():
    builtin = (REPO / "app" / "script" / "builtin_script.cpp").read_text(encoding="utf-8")
    lines = [c_string(s) for s in re.findall(r'^\s*"((?:[^"\\]|\\.)*)",?$', builtin, re.M)]
    variants = [lines, lines[:-3], lines[:6], lines[:12], lines[:20]]
    variants += [lines[:i] + [b"2147483647"] * 3 + lines[i:] for i in range(4, 40, 7)]
    variants += [[b"[", b"A", b"B", b"[3", b"1" * 20] + [b"#" + d] + [b"-2147483648"] * 12
                 for d in (b"1", b"4", b"RX", b"13", b"11", b"15", b"L22", b"H", b"9")]
    variants += [[b"[3", b""], [b"", b"[3"], [b"[3", b"[3", b"["], [b"["] * 20, [b"#1"] * 50,
                 [b"[", b"Z", b"A", b"", b"[3", b"$FFF", b"#4", b"$7FFFFFFF", b"$ff", b"-$10"]]
    return [b"\n".join(v) for v in variants]


def lessons():
    shipped = [p.read_bytes() for p in sorted((REPO / "data" / "lessons").glob("*.vellorind"))]
    variants = shipped + [s[:len(s) // 2] for s in shipped]
    variants += [shipped[0].replace(b"\n", b"\r\n")]
    variants += [b"\xef\xbb\xbf[Vellorind-Lektion]\nVersion=1\nName=\xc3\x9cbung\n[Schritt 1]\n"
                 b"Formel=X\xc2\xb7\xc3\x89^2\nA=-500\nTangente=Ja\nGitter=TRUE\nVerz\xc3\xb6gerung=50\n",
                 b"[Vellorind-Lektion]\nFarbe=rot\nVersion=2\n",
                 b"[Vellorind-Lektion]\nVersion=1\n[Schritt 2]\nFormel=X\n",
                 b"[Vellorind-Lektion]\nVersion=1\n" + b"[Schritt 1]\nFormel=X\n" * 3,
                 b"[Vellorind-Lektion]\nVersion=1\n[Schritt 1]\nFormel=X\nZoomenUndVerschieben=ja\n"
                 b"Wertetabelle=ja\nAusschnitt=2 1,5 -0,25\n[Schritt 2]\nFormel=X\n"
                 b"Ausschnitt=0.001\t1e+06 -1e+06\n"]
    return variants


def write(target, inputs):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for data in inputs:
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def main():
    rows = table_rows()
    singles = [abscissa(x) + f for f, x in rows]
    # Each generated formula at one awkward abscissa, going round the table.
    singles += [bytes([ord("0") + i % len(AWKWARD)]) + f
                for i, f in enumerate(generated_formulas())]
    write("evaluate_formula_fuzzer", singles)
    write("evaluation_sequence_fuzzer", sequences(rows))
    write("compiled_vs_literal_fuzzer", sequences(rows))
    write("config_script_fuzzer", scripts())
    write("lesson_fuzzer", lessons())


if __name__ == "__main__":
    main()
