// The formula syntax: normalisation, numbers, constants, names, operators and brackets.
#include "formula_case.h"
#include "keywords.h"

#include <numbers>
#include <string>

namespace {

// The expected value of the constant PHI, about 1.618.
const double GoldenRatio = (std::sqrt(5.0) + 1) / 2;
const double Pi = std::numbers::pi;

class SyntaxCases : public FormulaTable {};

TEST_P(SyntaxCases, GiveTheirValueAndStatus) {
    ExpectFormula(GetParam());
}

// Blanks vanish and a comma becomes a decimal point, but lower case is not accepted. A minus
// before a power is treated in two ways: at the start of a formula or in "(-X^2)" it applies to
// the whole power, giving -9 at 3, while in "2*-X^2" it belongs to the operand, giving 2 * (-3)^2
// = 18. "(-2^2)" is 4 for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Normalisation, SyntaxCases,
    testing::Values(
        FormulaCase{"x*sin(x)", 1, 0, esSyntax}, FormulaCase{"X*SIN(X)", 1, std::sin(1.0), esOk},
        FormulaCase{"1,5*X", 2, 3, esOk}, FormulaCase{"S I N ( X )", 1, std::sin(1.0), esOk},
        FormulaCase{" ", 1, 0, esSyntax}, FormulaCase{"   ", 1, 0, esSyntax},
        FormulaCase{"", 1, 0, esSyntax}, FormulaCase{"-X^2", 3, -9, esOk},
        FormulaCase{"+X", 3, 3, esOk}, FormulaCase{"2*-X^2", 3, 18, esOk},
        FormulaCase{"(-X^2)", 3, -9, esOk}, FormulaCase{"(-2^2)", 0, 4, esOk},
        FormulaCase{"EXP(-X^2)", 1, std::exp(-1.0), esOk}, FormulaCase{"X-X^2", 3, -6, esOk}));

// Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9. One sign may follow an operator, so X--1
// is 2 + 1, but a second one is an error. The literal with \xB7 is split because a hex escape
// would otherwise take in the following digit 3.
INSTANTIATE_TEST_SUITE_P(
    PrecedenceAndSigns, SyntaxCases,
    testing::Values(FormulaCase{"2^3^2", 0, 64, esOk}, FormulaCase{"2*3^2", 0, 18, esOk},
                    FormulaCase{"8/2/2", 0, 2, esOk}, FormulaCase{"1+2*3", 0, 7, esOk},
                    FormulaCase{"2*(3+4)-1", 0, 13, esOk}, FormulaCase{"X--1", 2, 3, esOk},
                    FormulaCase{"X---1", 2, 1, esSyntax}, FormulaCase{"(+X)", 2, 2, esSyntax},
                    FormulaCase{"2\xB7"
                                "3",
                                0, 6, esOk},
                    FormulaCase{"12-3-4", 0, 5, esOk}));

// There is no implied multiplication: 2X at 5 is 2, as the text after the number is not used. P, Q
// and R read parameters that are 0 in a fresh evaluator, whereas unknown names such as Y end with
// esSyntax.
INSTANTIATE_TEST_SUITE_P(
    Operands, SyntaxCases,
    testing::Values(FormulaCase{"PI", 0, Pi, esOk}, FormulaCase{"PHI", 0, GoldenRatio, esOk},
                    FormulaCase{"P", 0, 0, esOk}, FormulaCase{"PH+1", 0, 0, esSyntax},
                    FormulaCase{"K2", 0, 9.869604401089358, esOk},
                    FormulaCase{"K6", 0, 1.6487212707, esOk}, FormulaCase{"K9", 0, 0, esOk},
                    FormulaCase{"KA", 0, 2.506628274631, esOk},
                    FormulaCase{"KA+1", 0, 3.506628274631, esOk},
                    FormulaCase{"K", 0, 2.506628274631, esOk},
                    FormulaCase{"\xC9", 0, std::exp(1.0), esOk}, FormulaCase{"Q+R", 0, 0, esOk},
                    FormulaCase{"Y", 0, 0, esSyntax}, FormulaCase{"U+1", 0, 0, esSyntax},
                    FormulaCase{"2X", 5, 2, esOk}, FormulaCase{"2SIN(X)+1", 5, 2, esSyntax}));

// A number too large for a double becomes ValueLimit with esRange, but one too small becomes 0
// with esOk. An operand missing after an operator is no error either: X+ is simply X.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SyntaxCases,
    testing::Values(FormulaCase{"X2", 7, 7, esOk}, FormulaCase{"X+", 7, 7, esOk},
                    FormulaCase{"1E5", 0, 1, esSyntax}, FormulaCase{"1.2.3", 0, 12, esOk},
                    FormulaCase{"1.5\xE9", 0, 15, esOk},
                    FormulaCase{"2\xE9"
                                "5",
                                0, 2, esOk},
                    FormulaCase{".5", 0, 0.5, esOk}, FormulaCase{"5.", 0, 5, esOk},
                    FormulaCase{".", 0, 0, esOk}, FormulaCase{"0.1+0.2", 0, 0.1 + 0.2, esOk},
                    FormulaCase{std::string(400, '9'), 0, ValueLimit, esRange},
                    FormulaCase{"0." + std::string(400, '0') + "1", 0, 0, esOk}));

// The kinds of closing bracket are interchangeable, and the end of the text closes whatever is
// open. A closing bracket without an opener ends the formula, so X)+5 is just X.
INSTANTIATE_TEST_SUITE_P(
    Brackets, SyntaxCases,
    testing::Values(FormulaCase{"(X]", 2, 2, esOk}, FormulaCase{"|X-1|", -2, 3, esOk},
                    FormulaCase{"[X]", 2.7, 2, esOk}, FormulaCase{"X)+5", 2, 2, esOk},
                    FormulaCase{"SIN(X", 1, std::sin(1.0), esOk},
                    FormulaCase{"((X+1)*2", 1, 4, esOk}, FormulaCase{"|X)*2", -3, 6, esOk},
                    FormulaCase{"X+2Y+1", 1, 3, esSyntax}, FormulaCase{"X+2Y", 1, 3, esOk}));

// Where a short form fits several keywords, these rows expect the one with the lowest code: S is
// SQR (1) rather than SIN (24), and ARC is ARCCOS (36) rather than ARCTAN (46). Not all short
// forms are accepted, as LO, M and T show, and a name without its bracket is an error.
INSTANTIATE_TEST_SUITE_P(
    FunctionNames, SyntaxCases,
    testing::Values(FormulaCase{"W(4)", 0, 2, esOk}, FormulaCase{"C(0)", 0, 1, esOk},
                    FormulaCase{"S(3)", 0, 9, esOk}, FormulaCase{"E(0)", 0, 1, esOk},
                    FormulaCase{"V(0-2)", 0, -1, esOk},
                    FormulaCase{"ARC(0.5)", 0, std::acos(0.5), esOk},
                    FormulaCase{"ARCO(1)", 0, 0, esOk}, FormulaCase{"LO(8)", 0, 0, esSyntax},
                    FormulaCase{"M(8)", 0, 0, esSyntax}, FormulaCase{"T(8)", 0, 0, esSyntax},
                    FormulaCase{"IN(8)", 0, 0, esSyntax}, FormulaCase{"FOO(X)", 1, 0, esSyntax},
                    FormulaCase{"SINX+COS(X)", 1, 0, esSyntax},
                    FormulaCase{"X+SIN", 1, 1, esSyntax},
                    FormulaCase{"1+LO(8)*2", 0, 1, esSyntax}));

// The separator binds as tightly as a sum and groups from the left. LOG(X;2+1) at 3 is therefore
// (3;2)+1, the logarithm of 4 to base 2, which is 2. In LOG(8;1+1) the base is only 1, hence
// esDomain. A product is taken whole, so 2*4 makes base 8.
INSTANTIATE_TEST_SUITE_P(Separator, SyntaxCases,
                         testing::Values(FormulaCase{"LOG(8;2)", 0, 3, esOk, 1e-15},
                                         FormulaCase{"LOG(8;1+1)", 0, 0, esDomain},
                                         FormulaCase{"LOG(X;2*4)", 8, 1, esOk, 1e-15},
                                         FormulaCase{"LOG(X;2+1)", 3, 2, esOk, 1e-15},
                                         FormulaCase{"5;7", 0, 5, esOk},
                                         FormulaCase{"(X;5)+P", 1, 6, esOk}));

// A long formula after "(-X^" is cut to 255 characters after the bracket.
TEST(Normalisation, CutsTheTailAfterAMinusBeforeAPower) {
    std::string formula = "(-X^2)";
    for (int i = 0; i < 200; ++i)
        formula += "+1";
    // "-X^2)" uses 5 of the 255 characters, leaving 250 for 125 copies of "+1"; the power adds 0
    // at x = 0.
    ExpectFormula({formula, 0, 125, esOk});
    // The same tail after a plain 1 is not cut: 1 + 200 = 201.
    ExpectFormula({"1" + formula.substr(6), 0, 201, esOk});
}

TEST(Separator, ChainsFromTheLeftAndKeepsTheLastRightOperand) {
    TEvaluator evaluator;
    EXPECT_EQ(evaluator.EvaluateFormula("2;3;4", 0), 2);
    EXPECT_EQ(evaluator.State.ParamP, 4);
    EXPECT_EQ(evaluator.EvaluateFormula("P", 0), 4); // P carries over into later evaluations
    // P is read before the separator stores 3, so the first run still uses the old 4 and gives 2 *
    // 4 = 8; the second finds 3 and gives 6.
    EXPECT_EQ(evaluator.EvaluateFormula("X*P;3", 2), 8);
    EXPECT_EQ(evaluator.EvaluateFormula("X*P;3", 2), 6);
}

TEST(Normalisation, LeavesTheCallersTextAlone) {
    TEvaluator evaluator;
    // The text holds a leading minus, blanks and a comma, all of which normalisation treats
    // specially, so a change made in place would show.
    const std::string formula = "-X , 5";
    evaluator.EvaluateFormula(formula, 1);
    EXPECT_EQ(formula, "-X , 5");
}

struct KeywordCode {
    const char* name;
    int code;
};

// The codes follow from the exact text of the keyword table.
TEST(KeywordTable, EveryKeywordHasItsCode) {
    // A code is the keyword's position in the table text, and the next one follows after its
    // length plus one: SQR at 1 puts SQRT at 5 and EXP at 10. Inserting or renaming a keyword
    // therefore shifts the codes after it, including those written out as constants elsewhere.
    const KeywordCode codes[] = {
        {"SQR", 1},       {"SQRT", 5},       {"EXP", 10},         {"LN", 14},
        {"ABS", 17},      {"SI", 21},        {"SIN", 24},         {"COS", 28},
        {"TAN", 32},      {"ARCCOS", 36},    {"LG", 43},          {"ARCTAN", 46},
        {"SINH", 53},     {"COSH", 58},      {"TANH", 63},        {"INT", 68},
        {"SGN", 72},      {"F1", 76},        {"F2", 79},          {"F3", 82},
        {"F4", 85},       {"COT", 88},       {"LD", 92},          {"ARCSIN", 95},
        {"ARSINH", 102},  {"ARCOSH", 109},   {"ARTANH", 116},     {"SEC", 123},
        {"GAMMA", 127},   {"GAUSS", 133},    {"MCARLO", 139},     {"CI", 146},
        {"EI", 149},      {"BETA", 152},     {"BESSJ0", 157},     {"BESSJ1", 164},
        {"WURZEL", 171},  {"WURZEL3", 178},  {"EHOCH", 186},      {"WURZEL4", 192},
        {"W3", 200},      {"W4", 203},       {"LOG", 206},        {"CSC", 210},
        {"WP", 214},      {"F5", 217},       {"VORZEICHEN", 220}, {"FRAC", 231},
        {"EXPP", 236},    {"GAMMALN", 241},  {"HEAVISIDE", 249},  {"SINW", 259},
        {"COSW", 264},    {"TANW", 269},     {"COTW", 274},       {"ARCTANW", 279},
        {"ARCSINW", 287}, {"GSUMME", 295},   {"SN", 302},         {"CN", 305},
        {"DN", 308},      {"EULERPHI", 311}, {"AI", 320},         {"BI", 323},
        {"ARCCOT", 326},  {"ARCSEC", 333},   {"DIGAMMA", 340},    {"TIME", 348},
        {"ARCCSC", 353},  {"COTH", 360},     {"SZ", 365},         {"W5", 368}};
    int keywordStarts = 0;
    for (int code = 0; code <= 370; ++code)
        keywordStarts += IsKeywordCode(code) ? 1 : 0;
    // Together with the loop below this shows that the 72 listed codes are the only ones accepted
    // from 0 to 370; positions inside a keyword must not count.
    EXPECT_EQ(keywordStarts, 72);
    for (const auto& [name, code] : codes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FunctionCode(name), code);
        EXPECT_TRUE(IsKeywordCode(code));
    }
}

} // namespace
