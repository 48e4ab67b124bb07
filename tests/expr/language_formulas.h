/*
 * Texts grow by recursion: Formula picks a shape, Expression joins terms with operators, and
 * Factor writes an operand or goes through Bracketed back into Expression one level deeper. Each
 * choice is drawn from one seeded engine, so adding, dropping or moving a draw can change the rest
 * of the sequence for that seed. The fixed tables need no engine, and the long texts of both kinds
 * are sized by MaxNestingDepth, so they follow the limit when it changes.
 */
#pragma once
// Formulas over the whole language for the tests that compare evaluations: a generator of
// formulas with its quirks and malformed texts, a table of texts that exercise one rule each,
// and the abscissas where the language's edges lie.

#include "eval_limits.h"
#include "keywords.h"

#include <array>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Cuts KeywordList at its blanks, once at start-up, so a new keyword reaches the generator by
// itself. Two blanks in a row would give an empty name, which KeywordName cannot take because Pick
// needs at least 1.
inline const std::vector<std::string> KeywordNames = [] {
    std::vector<std::string> names;
    std::string_view list = KeywordList;
    for (auto blank = list.find(' '); !list.empty(); blank = list.find(' ')) {
        names.emplace_back(list.substr(0, blank));
        // The last name has no blank after it. Without this test npos + 1 would wrap to 0, substr
        // would return the same list and the loop would not end.
        list = blank == std::string_view::npos ? std::string_view{} : list.substr(blank + 1);
    }
    return names;
}();

// Pieces a formula is made of, grouped so that the generator can weigh them.
inline const std::vector<std::string> Operands = {
    "X",
    "0",
    "1",
    "2",
    "3.5",
    "0.25",
    ".",
    "1.2.3",
    "7\xE9"
    "5",
    "9999999999",
    "1" + std::string(310, '0'),
    "2147483647",
    "K",
    "K0",
    "K3",
    "K6",
    "K7",
    "K9",
    "KX",
    "P",
    "PI",
    "PHI",
    "PH",
    "Q",
    "R",
    "\xC9",
    "-X",
    "--X",
    "-",
    "0.5",
};
// Fourteen entries, all equally likely. Each is a single byte, and \xB7 lies outside ASCII, so the
// texts must be handled as bytes.
inline const std::vector<std::string> Operators = {"+", "-", "*", "\xB7", "/", "%", "~",
                                                   "#", "&", "<", ">",    ";", "^", "\\"};
// These go in before a factor or at the end of the text with no operator of their own, so even a
// well-formed F1(X) can land directly against its neighbour.
inline const std::vector<std::string> Oddities = {
    ")",   "]",     "|",      "(",         "[",         " ",     ",",     "$",
    "Y",   "x",     "\x01",   "\xFF",      "?",         "(-X^",  "(-X^2", "(-",
    "W(",  "S(",    "AR(",    "F(",        "LO(",       "E(",    "ZZ(",   "SINX(",
    "SIN", "GAMMA", "W3(-X^", "MCARLO(0)", "MCARLO(X)", "F1(X)", "F2(X)", "0-"};

class TFormulaGenerator {
  public:
    explicit TFormulaGenerator(std::uint32_t seed) : random(seed) {}

    // Of 20 kinds, 0 nests deeply, 1 and 2 put a prefix before the expression, and 3 allows up to
    // 60 terms where the others stop at 8. The bracket opened by kind 2 is not closed here.
    std::string Formula() {
        std::string text;
        const int kind = Pick(20);
        if (kind == 0) return Deep();
        if (kind == 1) text = "-";
        if (kind == 2) text = "(-X^";
        Expression(text, 0, 1 + Pick(kind == 3 ? 60 : 8));
        if (Pick(8) == 0) text += Oddity();
        return text;
    }

    // Uniform from 0 to n - 1, so n must be at least 1. A call from outside the class advances the
    // same engine and so affects the formulas that follow.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  private:
    void Expression(std::string& text, int depth, int terms) {
        for (int term = 0; term < terms; ++term) {
            if (term > 0) text += Operators[Pick(static_cast<int>(Operators.size()))];
            if (Pick(24) == 0) text += Oddity();
            Factor(text, depth);
        }
    }

    void Factor(std::string& text, int depth) {
        if (Pick(8) == 0) text += '-';
        // This ends the recursion: brackets open at depths 0 to 4 only, so at most five nest. Of
        // the six kinds 0, 4 and 5 give a plain operand. Half the factors open a bracket with two
        // terms on average, so the expected size does not grow from level to level.
        const int kind = depth > 4 ? 0 : Pick(6);
        switch (kind) {
        case 1: Bracketed(text, depth, "(", ")"); break;
        // Opener and closer are drawn separately, so half of these pairs do not match, as in
        // "[X|".
        case 2: Bracketed(text, depth, Pick(2) == 0 ? "[" : "|", Pick(2) == 0 ? "]" : "|"); break;
        case 3: Bracketed(text, depth, KeywordName() + "(", Pick(6) == 0 ? "" : ")"); break;
        default: // X most often, as in the formulas students plot
            // X gets a quarter of the draws and one in 30 of the rest, 27.5 percent in all,
            // against 2.5 for each other operand.
            text += Pick(4) == 0 ? "X" : Operands[Pick(static_cast<int>(Operands.size()))];
        }
    }

    void Bracketed(std::string& text, int depth, const std::string& open,
                   const std::string& close) {
        text += open;
        // The only place where depth rises, which Factor relies on to stop.
        Expression(text, depth + 1, 1 + Pick(3));
        text += close;
    }

    // Every keyword, most spelled right, some shortened or wrong.
    std::string KeywordName() {
        std::string name = KeywordNames[Pick(static_cast<int>(KeywordNames.size()))];
        // The new length runs from 1 to the full length, so the name is never emptied and
        // sometimes stays whole: three letters become one, two or three.
        if (Pick(8) == 0) name.resize(1 + Pick(static_cast<int>(name.size())));
        if (Pick(16) == 0) name += "Z";
        return name;
    }

    std::string Oddity() { return Oddities[Pick(static_cast<int>(Oddities.size()))]; }

    // Nesting around the depth limit, and texts where "(-X^" cuts the rest.
    std::string Deep() {
        // Runs from MaxNestingDepth - 3 to MaxNestingDepth + 4, four depths within the limit and
        // four beyond it.
        const int depth = MaxNestingDepth - 3 + Pick(8);
        const std::string openers[] = {"(", "SIN(", "|", "[0-", "-(", "(-X^2+"};
        // The 6 must match the number of openers.
        const std::string& opener = openers[Pick(6)];
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += opener;
        text += "X";
        // The closers are round whatever the opener was, so "|" and "[0-" stay unmatched. The
        // other half of the texts end right after the X.
        if (Pick(2) == 0) text += std::string(static_cast<std::size_t>(depth), ')');
        return text;
    }

    std::mt19937 random;
};

inline constexpr double Inf = std::numeric_limits<double>::infinity();
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// 0.0 and -0.0 compare equal and NaN differs from itself, so results at these points need a
// comparison by bits or a separate case for NaN.
inline constexpr std::array Abscissas = {0.0, -0.0, 1.0,    -1.0,  0.5, -2.5, 3.0,
                                         7.0, 1e10, -1e300, 1e308, Inf, -Inf, NaN};

// Texts that exercise one rule each.
inline std::vector<std::string> QuirkFormulas() {
    std::vector<std::string> formulas = {
        "",
        " ",
        "   ",
        "-",
        "+",
        "-X^2",
        "+X",
        "(-X^2)",
        "2^(-X^3)",
        "X^0.5",
        "X\\2",
        "SQRT(0-1)+2^2",
        "INT(X)+2^2",
        "SGN(SQRT(0-1))+2^2",
        "INT(X)+SGN(2)+X^2",
        "1/0+2\\3",
        "5;7",
        "P;X;P",
        "X*P;3",
        "P",
        "MCARLO(0)+MCARLO(6)",
        "F1(X)+F2(X)",
        "|X|[X]",
        "[X-1]",
        "0-0",
        "-0",
        "X-X",
        "-(0)",
        "1,5*X",
        "1 . 5",
        "1.2.3",
        "7\xE9"
        "5",
        "K7+K",
        "PHI*PH",
        "\xC9\xB7X",
        "Y",
        "X)",
        "X]+1",
        "(X",
        "SIN",
        "SIN(",
        "W(X)",
        "S(X)",
        "F(X)",
        "ARC(X)",
        "COTH(X)",
        "W5(X)",
        "X~3",
        "X~0",
        "X%2",
        "X#2",
        "X&2",
        "X<2>1",
        "9999999999*2",
        "X^3^2",
        "X\\3\\2",
        "(0-X)^2.5",
        "(0-X)^3",
        "TAN(X)^2",
        "EXPP(X)",
        "WP(X)",
        "LOG(X)",
        "BETA(X)",
        "SN(X)+CN(X)+DN(X)",
        "TIME(X)",
        "SZ(X)",
        "HEAVISIDE(X)",
        "X*X",
        "X\xB7X*X",
        "X+2-X",
        "X-0.5",
        "X*3",
        "X/3",
        "X/0",
        "2*X",
        "3+X",
        "2-X",
        "2/X",
        "X*1E10",
        "SIN(X)*SQRT(X)",
        "LN(X)+X",
    };
    formulas.push_back("(-X^" + std::string(300, '1') + ")");
    formulas.push_back("X+(-X^2)*(-X^3)" + std::string(260, '+') + "1");
    formulas.push_back(std::string(MaxNestingDepth, '(') + "X" + std::string(MaxNestingDepth, ')'));
    // One level more than the text before, so the two enclose the limit.
    formulas.push_back(std::string(MaxNestingDepth + 1, '(') + "X");
    formulas.push_back("1+" + std::string(3000, '[') + "X");
    return formulas;
}
