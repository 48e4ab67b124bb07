// The compiled evaluator and its jet form against the literal one: generated formulas over
// the whole language, its quirks and its malformed texts, evaluated in sequences that carry
// the module state over, must give the same bits and leave the same state.
#include "eval_limits.h"
#include "expr/fktint.h"
#include "expr/jet.h"
#include "keywords.h"

#include <array>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The value's bits and the whole state an evaluation leaves.
struct TOutcome {
    std::uint64_t valueBits;
    TEvaluatorState state;

    bool operator==(const TOutcome&) const = default;
};

TOutcome Evaluate(double (*evaluator)(std::string_view, double), const std::string& formula,
                  double x) {
    const double value = evaluator(formula, x);
    return {std::bit_cast<std::uint64_t>(value), SnapshotEvaluatorState()};
}

double JetValue(std::string_view formula, double x) {
    const TJetEvaluation jet = EvaluateFormulaJet(formula, x);
    EXPECT_EQ(jet.Status, EvaluatorState.EvalStatus);
    return jet.Jet.F;
}

const std::vector<std::string> KeywordNames = [] {
    std::vector<std::string> names;
    std::string_view list = KeywordList;
    for (auto blank = list.find(' '); !list.empty(); blank = list.find(' ')) {
        names.emplace_back(list.substr(0, blank));
        list = blank == std::string_view::npos ? std::string_view{} : list.substr(blank + 1);
    }
    return names;
}();

// Pieces a formula is made of, grouped so that the generator can weigh them.
const std::vector<std::string> Operands = {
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
const std::vector<std::string> Operators = {"+", "-", "*", "\xB7", "/", "%", "~",
                                            "#", "&", "<", ">",    ";", "^", "\\"};
const std::vector<std::string> Oddities = {
    ")",   "]",     "|",      "(",         "[",         " ",     ",",     "$",
    "Y",   "x",     "\x01",   "\xFF",      "?",         "(-X^",  "(-X^2", "(-",
    "W(",  "S(",    "AR(",    "F(",        "LO(",       "E(",    "ZZ(",   "SINX(",
    "SIN", "GAMMA", "W3(-X^", "MCARLO(0)", "MCARLO(X)", "F1(X)", "F2(X)", "0-"};

class TFormulaGenerator {
  public:
    explicit TFormulaGenerator(std::uint32_t seed) : random(seed) {}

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
        const int kind = depth > 4 ? 0 : Pick(6);
        switch (kind) {
        case 1: Bracketed(text, depth, "(", ")"); break;
        case 2: Bracketed(text, depth, Pick(2) == 0 ? "[" : "|", Pick(2) == 0 ? "]" : "|"); break;
        case 3: Bracketed(text, depth, KeywordName() + "(", Pick(6) == 0 ? "" : ")"); break;
        default: // X most often, as in the formulas students plot
            text += Pick(4) == 0 ? "X" : Operands[Pick(static_cast<int>(Operands.size()))];
        }
    }

    void Bracketed(std::string& text, int depth, const std::string& open,
                   const std::string& close) {
        text += open;
        Expression(text, depth + 1, 1 + Pick(3));
        text += close;
    }

    // Every keyword, most spelled right, some shortened or wrong.
    std::string KeywordName() {
        std::string name = KeywordNames[Pick(static_cast<int>(KeywordNames.size()))];
        if (Pick(8) == 0) name.resize(1 + Pick(static_cast<int>(name.size())));
        if (Pick(16) == 0) name += "Z";
        return name;
    }

    std::string Oddity() { return Oddities[Pick(static_cast<int>(Oddities.size()))]; }

    // Nesting around the depth limit, and texts where "(-X^" cuts the rest.
    std::string Deep() {
        const int depth = MaxNestingDepth - 3 + Pick(8);
        const std::string openers[] = {"(", "SIN(", "|", "[0-", "-(", "(-X^2+"};
        const std::string& opener = openers[Pick(6)];
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += opener;
        text += "X";
        if (Pick(2) == 0) text += std::string(static_cast<std::size_t>(depth), ')');
        return text;
    }

    std::mt19937 random;
};

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::array Abscissas = {0.0, -0.0, 1.0,    -1.0,  0.5, -2.5, 3.0,
                                  7.0, 1e10, -1e300, 1e308, Inf, -Inf, NaN};

void ExpectSame(const TOutcome& literal, const TOutcome& other, const char* name,
                const std::string& formula, double x) {
    ASSERT_EQ(literal, other) << '"' << formula << "\" at x = " << x << ": literal "
                              << std::bit_cast<double>(literal.valueBits) << ' '
                              << literal.state.EvalStatus << ", " << name << ' '
                              << std::bit_cast<double>(other.valueBits) << ' '
                              << other.state.EvalStatus;
}

// Runs the literal evaluator, then the jet form and the compiled one from the same state, and
// compares what each gives and leaves; the state then carries on into the next evaluation.
void ExpectSameOutcome(const std::string& formula, double x) {
    const TEvaluatorState before = SnapshotEvaluatorState();
    const TOutcome literal = Evaluate(EvaluateFormulaLiteral, formula, x);
    RestoreEvaluatorState(before);
    ExpectSame(literal, Evaluate(JetValue, formula, x), "jet", formula, x);
    RestoreEvaluatorState(before);
    ExpectSame(literal, Evaluate(EvaluateFormula, formula, x), "compiled", formula, x);
}

TEST(Differential, GeneratedFormulasGiveTheSameBitsAndState) {
    TFormulaGenerator generator(20261216);
    std::vector<std::string> recent;
    for (int sequence = 0; sequence < 300; ++sequence) {
        ResetEvaluatorState();
        EvaluatorState.ParamP = generator.Pick(3) - 1 + generator.Pick(4) * 0.25;
        EvaluatorState.ParamQ = generator.Pick(5) * 0.25;
        EvaluatorState.ParamR = generator.Pick(3) == 0 ? NaN : 2.5;
        EvaluatorState.RandomState = static_cast<std::uint32_t>(generator.Pick(1 << 30));
        for (auto& aux : EvaluatorState.AuxFormulas)
            aux = generator.Pick(3) == 0 ? "" : generator.Formula();
        for (int step = 0; step < 40; ++step) {
            // Repeated texts run from the cache; new ones replace older entries.
            const bool again = !recent.empty() && generator.Pick(3) == 0;
            const std::string formula = again ? recent[static_cast<std::size_t>(generator.Pick(
                                                    static_cast<int>(recent.size())))]
                                              : generator.Formula();
            if (!again) recent.push_back(formula);
            if (recent.size() > 24) recent.erase(recent.begin());
            if (generator.Pick(20) == 0) EvaluatorState.AuxFormulas[generator.Pick(5)] = formula;
            for (int i = 0; i < 3; ++i) {
                ExpectSameOutcome(formula, Abscissas[generator.Pick(Abscissas.size())]);
                if (HasFailure()) return;
            }
        }
    }
}

// Texts that exercise one rule each, at every abscissa.
TEST(Differential, QuirksGiveTheSameBitsAndState) {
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
    formulas.push_back(std::string(MaxNestingDepth + 1, '(') + "X");
    formulas.push_back("1+" + std::string(3000, '[') + "X");
    ResetEvaluatorState();
    EvaluatorState.AuxFormulas = {"X^2", "F1(X)+1", "F3(X)", "MCARLO(X);X", "F5(X)"};
    for (const auto& formula : formulas) {
        for (const double x : Abscissas) {
            ExpectSameOutcome(formula, x);
            if (HasFailure()) return;
        }
    }
}

} // namespace
