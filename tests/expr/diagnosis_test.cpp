// The diagnosis of a formula: what it finds, where, and that it reads as the evaluator does.
#include "expr/diagnosis.h"
#include "expr/fktint.h"
#include "expr/sample_failures.h"
#include "formula_advice.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using K = TDiagnosisKind;

struct DiagnosisCase {
    // The bytes the evaluator reads, in its one-byte code page. A typed character that has no
    // place there stands as '?'.
    std::string formula;
    // The same text in Unicode, one code point for each byte of `formula`, so that a '?' can be
    // traced to what was typed. It is empty where the bytes alone must do, and of no use if its
    // length differs.
    std::u32string typed;
    // Positions count from 1 in the text as typed, blanks included: in " - 2 X" the X is at 6. An
    // empty formula has position 0. Fields left out of a case keep their defaults and are compared
    // all the same.
    TFormulaDiagnosis expected;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. The cut at 40
// bytes keeps the case with 300 opening brackets readable.
void PrintTo(const DiagnosisCase& c, std::ostream* os) {
    *os << '"' << c.formula.substr(0, 40) << '"';
}

class FaultyFormulas : public testing::TestWithParam<DiagnosisCase> {};

// Each field is compared separately, so one run shows all that differ. The kind and the typed
// character are cast to integers, so a failure prints them as numbers.
TEST_P(FaultyFormulas, GiveTheFirstFaultWhereItIsTyped) {
    const auto& [formula, typed, expected] = GetParam();
    const auto diagnosis = DiagnoseFormula(formula, typed);
    ASSERT_TRUE(diagnosis.has_value());
    EXPECT_EQ(static_cast<int>(diagnosis->kind), static_cast<int>(expected.kind));
    EXPECT_EQ(diagnosis->position, expected.position);
    EXPECT_EQ(diagnosis->text, expected.text);
    EXPECT_EQ(diagnosis->before, expected.before);
    EXPECT_EQ(static_cast<std::uint32_t>(diagnosis->typed),
              static_cast<std::uint32_t>(expected.typed));
    EXPECT_EQ(diagnosis->replacement, expected.replacement);
}

// In "2*?" typed as 2*Π the '?' at 3 is matched with the third code point, which gives the
// replacement PI; without a usable `typed` the same '?' is reported with no replacement. Literals
// such as "X\xD7" "2" are split because a hex escape would otherwise take the digit 2 as part of
// itself.
INSTANTIATE_TEST_SUITE_P(
    Characters, FaultyFormulas,
    testing::Values(
        DiagnosisCase{"?*X", U"\u03C0*X", {K::UnknownCharacter, 1, "?", "", U'\u03C0', "PI"}},
        DiagnosisCase{"2*?", U"2*\u03A0", {K::UnknownCharacter, 3, "?", "", U'\u03A0', "PI"}},
        DiagnosisCase{
            "?X", U"\u221AX", {K::UnknownCharacter, 1, "?", "", U'\u221A', "SQRT(\u2026)"}},
        DiagnosisCase{"X?2",
                      U"X\u2212"
                      "2",
                      {K::UnknownCharacter, 2, "?", "", U'\u2212', "-"}},
        DiagnosisCase{"X?2",
                      U"X\u22C5"
                      "2",
                      {K::UnknownCharacter, 2, "?", "", U'\u22C5', "*"}},
        DiagnosisCase{"?*X", U"\u03C0", {K::UnknownCharacter, 1, "?"}}, // typed of another length
        DiagnosisCase{"?*X", U"", {K::UnknownCharacter, 1, "?"}},
        // Characters of the code page that the language lacks, known by their byte.
        DiagnosisCase{"X\xB2", U"", {K::UnknownCharacter, 2, "\xB2", "", 0, "^2"}},
        DiagnosisCase{"X\xD7"
                      "2",
                      U"",
                      {K::UnknownCharacter, 2, "\xD7", "", 0, "*"}},
        DiagnosisCase{"6\xF7"
                      "2",
                      U"",
                      {K::UnknownCharacter, 2, "\xF7", "", 0, "/"}},
        DiagnosisCase{"X\x96"
                      "1",
                      U"",
                      {K::UnknownCharacter, 2, "\x96", "", 0, "-"}},
        DiagnosisCase{"X:2", U"", {K::UnknownCharacter, 2, ":", "", 0, "/"}},
        DiagnosisCase{"x*SIN(X)", U"", {K::UnknownCharacter, 1, "x", "", 0, "X"}},
        DiagnosisCase{"Y", U"", {K::UnknownCharacter, 1, "Y"}},
        DiagnosisCase{"X+2Y", U"", {K::UnknownCharacter, 4, "Y"}}, // read as X+2
        DiagnosisCase{"X$", U"", {K::UnknownCharacter, 2, "$"}}));

// An exponent is reported at its E, with the mantissa in `before`: in "-EXP(X)*1E3" the E is the
// tenth character and 1E3 becomes 1000. "1E" has no digits after the E, so it counts as a missing
// operator between 1 and E. A malformed number is instead reported at its first character and
// quoted whole.
INSTANTIATE_TEST_SUITE_P(
    NamesAndNumbers, FaultyFormulas,
    testing::Values(
        DiagnosisCase{"SINN(X)", U"", {K::UnknownFunction, 1, "SINN"}},
        DiagnosisCase{"1+LO(8)*2", U"", {K::UnknownFunction, 3, "LO"}},
        DiagnosisCase{"SINX+COS(X)", U"", {K::UnknownFunction, 1, "SINX"}},
        DiagnosisCase{"X+SIN", U"", {K::FunctionWithoutBracket, 3, "SIN", "", 0, "SIN(\u2026)"}},
        DiagnosisCase{"E^X", U"", {K::FunctionWithoutBracket, 1, "E", "", 0, "E(\u2026)"}},
        DiagnosisCase{"-EXP(X)*1E3", U"", {K::NumberWithExponent, 10, "E", "1", 0, "1000"}},
        DiagnosisCase{"2,5E-2*X", U"", {K::NumberWithExponent, 4, "E", "2,5", 0, "0.025"}},
        DiagnosisCase{"1E300", U"", {K::NumberWithExponent, 2, "E", "1", 0, "1*10^300"}},
        DiagnosisCase{"1E", U"", {K::MissingOperator, 2, "E", "1"}},
        DiagnosisCase{"1.2.3", U"", {K::MalformedNumber, 1, "1.2.3"}},     // read as 12
        DiagnosisCase{"1,5\xE9", U"", {K::MalformedNumber, 1, "1,5\xE9"}}, // read as 15
        DiagnosisCase{"X* ,", U"", {K::MalformedNumber, 4, ","}},          // read as 0
        DiagnosisCase{"KA+1", U"", {K::SwallowingConstant, 1, "KA"}},      // read as K0+1
        DiagnosisCase{"K7", U"", {K::ZeroConstant, 1, "K7"}},              // read as 0
        DiagnosisCase{"K*X", U"", {K::SwallowingConstant, 1, "K*"}}));

// A missing operator is placed at the second operand, with the first one in `before`: "12 X" gives
// position 4, text X, before 12. A closing bracket too many is a fault, while one too few is not:
// "SIN(X" is among the sound formulas below.
INSTANTIATE_TEST_SUITE_P(
    OperatorsAndBrackets, FaultyFormulas,
    testing::Values(DiagnosisCase{"X**2", U"", {K::PowerWithStars, 2, "**", "", 0, "^"}},
                    DiagnosisCase{"2X", U"", {K::MissingOperator, 2, "X", "2"}}, // read as 2
                    DiagnosisCase{"12 X", U"", {K::MissingOperator, 4, "X", "12"}},
                    DiagnosisCase{"X2", U"", {K::MissingOperator, 2, "2", "X"}}, // read as X
                    DiagnosisCase{"(X+1)(X-1)", U"", {K::MissingOperator, 6, "(", ")"}},
                    DiagnosisCase{"2|X|", U"", {K::MissingOperator, 2, "|", "2"}}, // read as 2
                    DiagnosisCase{"LOG(X,2)", U"", {K::MissingOperator, 6, ",", "X", 0, ";"}},
                    DiagnosisCase{"()", U"", {K::MissingOperand, 2, ")"}},
                    DiagnosisCase{"(+X)", U"", {K::MissingOperand, 2, "+"}},
                    DiagnosisCase{"X+", U"", {K::DanglingEnd, 2, "+"}}, // read as X
                    DiagnosisCase{"SIN(", U"", {K::DanglingEnd, 4, "("}},
                    DiagnosisCase{"-", U"", {K::DanglingEnd, 1, "-"}},
                    DiagnosisCase{"X)+1", U"", {K::SurplusBracket, 2, ")"}}, // read as X
                    DiagnosisCase{"(X+1))", U"", {K::SurplusBracket, 6, ")"}},
                    DiagnosisCase{"SIN(X) )", U"", {K::SurplusBracket, 8, ")"}},
                    DiagnosisCase{"X|+1", U"", {K::SurplusBracket, 2, "|"}}));

// A formula that reads as written, with a keyword that never has a value where it stands; a
// fault in the reading comes first, and the first such keyword as typed.
INSTANTIATE_TEST_SUITE_P(
    Keywords, FaultyFormulas,
    testing::Values(DiagnosisCase{"F1(X)", U"", {K::EmptyAuxFormula, 1, "F1"}},
                    DiagnosisCase{"X+F5(2)", U"", {K::EmptyAuxFormula, 3, "F5"}},
                    DiagnosisCase{"F(X)", U"", {K::EmptyAuxFormula, 1, "F"}}, // F1
                    DiagnosisCase{"SIN(F3(X))*2", U"", {K::EmptyAuxFormula, 5, "F3"}},
                    DiagnosisCase{"F1(TANH(60))", U"", {K::EmptyAuxFormula, 1, "F1"}},
                    DiagnosisCase{"TANH(60)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"X*TANH(-50)", U"", {K::TanhOutOfRange, 3, "TANH"}},
                    DiagnosisCase{"TANH(|-(50)|)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{" T A N H ( 60 )", U"", {K::TanhOutOfRange, 2, "T A N H"}},
                    DiagnosisCase{"TANH(X)+COTH(0)", U"", {K::CothOutOfRange, 9, "COTH"}},
                    DiagnosisCase{"COTH(-0,0)", U"", {K::CothOutOfRange, 1, "COTH"}},
                    DiagnosisCase{"COTH(75", U"", {K::CothOutOfRange, 1, "COTH"}},
                    DiagnosisCase{"EULERPHI(0)", U"", {K::EulerPhiOutOfRange, 1, "EULERPHI"}},
                    DiagnosisCase{"EULERPHI(0,5)", U"", {K::EulerPhiOutOfRange, 1, "EULERPHI"}},
                    DiagnosisCase{"EULERPHI(10000.6)", U"", {K::EulerPhiOutOfRange, 1, "EULERPHI"}},
                    DiagnosisCase{"EU(-PI)", U"", {K::EulerPhiOutOfRange, 1, "EU"}},
                    DiagnosisCase{"TANH(60)+2X", U"", {K::MissingOperator, 11, "X", "2"}}));

// An argument made only of numbers written out and operators is a number too, and so is a
// limited keyword of one; a formula that is a number above 1e10 never has a value.
INSTANTIATE_TEST_SUITE_P(
    Constants, FaultyFormulas,
    testing::Values(DiagnosisCase{"TANH(2*25)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"TANH(100/2)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"TANH(2^6)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"TANH(-(49+1))", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"TANH(70\\2*7)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"X+TANH((25+25)*1;3)", U"", {K::TanhOutOfRange, 3, "TANH"}},
                    DiagnosisCase{"COTH(2-2)", U"", {K::CothOutOfRange, 1, "COTH"}},
                    DiagnosisCase{"COTH(PI*20)", U"", {K::CothOutOfRange, 1, "COTH"}},
                    DiagnosisCase{"EULERPHI(10000+1)", U"", {K::EulerPhiOutOfRange, 1, "EULERPHI"}},
                    DiagnosisCase{"TANH(TANH(1)*70)", U"", {K::TanhOutOfRange, 1, "TANH"}},
                    DiagnosisCase{"COTH(0,00000000000000000001)", U"", {K::ConstantAboveLimit, 1}},
                    DiagnosisCase{"COTH(0,1^20)", U"", {K::ConstantAboveLimit, 1}},
                    DiagnosisCase{"10^5*10^6", U"", {K::ConstantAboveLimit, 1}},
                    DiagnosisCase{"100000*100001", U"", {K::ConstantAboveLimit, 1}},
                    DiagnosisCase{"(10000000001)", U"", {K::ConstantAboveLimit, 1}}));

// Blanks, decimal commas and the zeros put before a leading sign and into "(-X^" move the
// positions of the text read against the text typed.
INSTANTIATE_TEST_SUITE_P(
    Positions, FaultyFormulas,
    testing::Values(DiagnosisCase{"", U"", {K::EmptyFormula, 0}},
                    DiagnosisCase{"   ", U"", {K::EmptyFormula, 0}},
                    DiagnosisCase{" - 2 X", U"", {K::MissingOperator, 6, "X", "2"}},
                    DiagnosisCase{"(-X^2)2", U"", {K::MissingOperator, 7, "2", ")"}},
                    DiagnosisCase{"EXP(-X^2)*(-X^2)$", U"", {K::UnknownCharacter, 17, "$"}},
                    DiagnosisCase{"1 , 5 , 2", U"", {K::MalformedNumber, 1, "1 , 5 , 2"}},
                    DiagnosisCase{std::string(300, '(') + "X", U"", {K::TooDeep, 257, "("}}));

TEST(DiagnoseFormula, SaysWhereTheTextAfterAMinusBeforeAPowerIsCut) {
    std::string formula = "(-X^2)";
    // Together with the six characters before it this makes 406, well past what is read.
    for (int i = 0; i < 200; ++i)
        formula += "+1";
    const auto diagnosis = DiagnoseFormula(formula);
    ASSERT_TRUE(diagnosis.has_value());
    EXPECT_EQ(static_cast<int>(diagnosis->kind), static_cast<int>(K::TextCut));
    EXPECT_EQ(diagnosis->position, 257u); // 255 characters after the bracket are read
    // 256 characters are the bracket and the 255 read after it, so nothing is cut. They also end
    // on a whole "+1": six characters and 125 pairs. A length of 255 would end on '+', a fault of
    // its own.
    EXPECT_FALSE(DiagnoseFormula(formula.substr(0, 256)).has_value());
}

TEST(DiagnoseFormula, FindsNothingWhereTheEvaluatorReadsWhatIsWritten) {
    TEvaluator evaluator;
    // Several entries sit just inside a limit whose other side is among the faulty cases.
    // TANH(2*24) has 48, below 50. EULERPHI takes 0,6 and 10000,5 but not 0,5 and 10000.6, as
    // rounding with halves to even would have it: 1 and 10000 against 0 and 10001. 10^10 is just
    // allowed. COTH of 1e-20 is about 1e20 and too large, but its negative is sound: the limit
    // counts upwards only.
    const std::string sound[] = {"X*SIN(X+1)",
                                 "-X^2",
                                 "EXP(-X^2)",
                                 "LOG(X;2)",
                                 "1,5*X",
                                 "X\xB7"
                                 "2",
                                 "\xC9^X",
                                 "[X]",
                                 "|X|",
                                 "SIN(X",
                                 "((X+1)*2",
                                 "(X]",
                                 "W(4)",
                                 "ARCO(1)",
                                 "K2*X",
                                 "PHI*P",
                                 "X^-2",
                                 "2*-X^2",
                                 "(X;5)+P",
                                 "5.",
                                 ".5",
                                 "X--1",
                                 " S I N ( X ) ",
                                 "E(0)",
                                 "+X",
                                 "|X-1|*2",
                                 "SIN(X)^2",
                                 "2^3^2",
                                 "12-3-4",
                                 "X*(X+1",
                                 "TANH(X)",
                                 "TANH(-49,9)",
                                 "COTH(X)",
                                 "COTH(PI)",
                                 "EULERPHI(0,6)",
                                 "EULERPHI(10000,5)",
                                 "EULERPHI(X*1000)",
                                 "TANH(2*24)",
                                 "TANH(2^5,5)",
                                 "COTH(1/3)",
                                 "-COTH(0,00000000000000000001)",
                                 "COTH(-0,00000000000000000001)",
                                 "10000000000",
                                 "10^10",
                                 "X*10^11"};
    for (const auto& formula : sound) {
        SCOPED_TRACE(formula);
        EXPECT_FALSE(DiagnoseFormula(formula).has_value());
        // A fresh state for each formula, so that a parameter set by one, such as the 5 in
        // "(X;5)+P", does not reach the next.
        evaluator.State = {};
        evaluator.EvaluateFormula(formula, 1.5);
        // Only a syntax failure would contradict the diagnosis; another status at x = 1.5 says
        // nothing about how the formula was read.
        EXPECT_NE(evaluator.State.EvalStatus, esSyntax);
    }
}

// Formulas of a few characters from an alphabet that makes every kind of fault. It lacks H and
// U: TANH, COTH and EULERPHI give esSyntax for some values of their arguments only.
std::string RandomFormula(std::uint32_t& state) {
    constexpr std::string_view alphabet = "X12.,(+-*/^)[]|SINCOTAWEXPLGKRQF;?$ \xC9\xB7\xE9";
    // A linear congruential generator modulo 2^32, by the wraparound of unsigned arithmetic. With
    // an odd factor and an odd increment the lowest bit merely alternates, so the low eight bits
    // are dropped before the remainders are taken. The state belongs to the caller: the same seed
    // gives the same formulas in the same order.
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // One to twelve characters; the blanks are placeholders, each overwritten below.
    std::string formula(1 + next() % 12, ' ');
    for (auto& c : formula)
        c = alphabet[next() % alphabet.size()];
    return formula;
}

// This holds in one direction only: what the evaluator rejects must have a diagnosis. The reverse
// would fail, since "2X" is a fault to the diagnosis while the evaluator reads it as 2 without
// complaint.
TEST(DiagnoseFormula, FindsAFaultWhereverTheEvaluatorReadsOne) {
    TEvaluator evaluator;
    // A fixed seed, so every run tries the same 50000 formulas and a failure can be repeated.
    std::uint32_t state = 2718;
    for (int i = 0; i < 50000; ++i) {
        const auto formula = RandomFormula(state);
        evaluator.State = {};
        evaluator.EvaluateFormula(formula, 1.5);
        if (evaluator.State.EvalStatus == esSyntax) {
            EXPECT_TRUE(DiagnoseFormula(formula).has_value()) << '"' << formula << '"';
        }
    }
}

TEST(DiagnoseFormula, LeavesTheEvaluatorsStateAlone) {
    TEvaluator evaluator;
    evaluator.State.AuxFormulas[0] = "X^2";
    // Leaves marks in the state that a stray evaluation would disturb: a random number drawn, the
    // parameter P at 7 and a domain error as the status.
    evaluator.EvaluateFormula("MCARLO(9)+LN(0-1);7", 1);
    const TEvaluatorState before = evaluator.State;
    // Some of these would change the state if they were evaluated on it: "MCARLO(X);3" and
    // "TANH(2*25;3)" set P to 3. DiagnoseFormula is not handed the evaluator, so an effect could
    // come only through something the two share.
    for (const char* formula : {"MCARLO(X);3", "F1(X);P", "LN(0-1)", "SINN(X)", "2X", "",
                                "TANH(2*25;3)", "COTH(1/0)", "TANH(2^0,5-(-2)^0,5)", "10^11"}) {
        DiagnoseFormula(formula);
    }
    EXPECT_TRUE(evaluator.State == before);
    // These two show that the state compared above was not a blank one: the status and the
    // parameter really came from the formula with LN(0-1) and ";7".
    EXPECT_EQ(evaluator.State.EvalStatus, esDomain);
    EXPECT_EQ(evaluator.State.ParamP, 7);
}

// A note is for an argument that varies or cannot be worked out beforehand. A keyword with a
// constant argument is passed over even when that is out of range, as DiagnoseFormula reports it:
// in "COTH(60)+TANH(X)" the note goes to TANH at position 10.
TEST(ArgumentRangeNote, NamesTheFirstKeywordWhoseArgumentMayLeaveItsRange) {
    struct Case {
        std::string formula;
        std::optional<TFormulaDiagnosis> expected;
    };
    const Case cases[] = {
        {"TANH(X)", TFormulaDiagnosis{K::TanhRange, 1, "TANH"}},
        {"2*COTH(X-1)", TFormulaDiagnosis{K::CothRange, 3, "COTH"}},
        {"EULERPHI(X*100)", TFormulaDiagnosis{K::EulerPhiRange, 1, "EULERPHI"}},
        {"TANH(1)+EU(X)", TFormulaDiagnosis{K::EulerPhiRange, 9, "EU"}},
        {"TANH(EXP(1))", TFormulaDiagnosis{K::TanhRange, 1, "TANH"}}, // no number written out
        {"TANH(P)", TFormulaDiagnosis{K::TanhRange, 1, "TANH"}},
        {"COTH(60)+TANH(X)", TFormulaDiagnosis{K::TanhRange, 10, "TANH"}},
        {"TANH(1)", std::nullopt},
        {"TANH(2*24)", std::nullopt}, // a number: in range
        {"TANH(2*X)", TFormulaDiagnosis{K::TanhRange, 1, "TANH"}},
        {"TANH(5%2)", TFormulaDiagnosis{K::TanhRange, 1, "TANH"}}, // '%' is left to the evaluator
        {"COTH(1/0)", TFormulaDiagnosis{K::CothRange, 1, "COTH"}}, // no number: 1/0 fails
        {"COTH(-PI)", std::nullopt},
        {"EULERPHI(K2)", std::nullopt},
        {"SIN(X)", std::nullopt},
        {"F1(X)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [formula, expected] : cases) {
        SCOPED_TRACE(formula);
        const auto note = ArgumentRangeNote(formula);
        // ends the test on a mismatch, so that beyond the next line both optionals hold a value
        // and may be read.
        ASSERT_EQ(note.has_value(), expected.has_value());
        if (!note) continue;
        EXPECT_EQ(static_cast<int>(note->kind), static_cast<int>(expected->kind));
        EXPECT_EQ(note->position, expected->position);
        EXPECT_EQ(note->text, expected->text);
    }
}

// The kinds where the formula reads as written but fails at whatever x. The others are faults of
// reading, after which the evaluator may still give a value, as 2 for "2X". A new kind of the
// first sort has to be added here, or the random test below will not check it.
bool NeverHasAValue(TDiagnosisKind kind) {
    return kind == K::EmptyAuxFormula || kind == K::TanhOutOfRange || kind == K::CothOutOfRange ||
           kind == K::EulerPhiOutOfRange || kind == K::ConstantAboveLimit;
}

// Formulas of the keywords that fail for some arguments, with numbers within and beyond their
// ranges; no keyword that marks a step, which would overwrite esSyntax.
std::string RandomKeywordFormula(std::uint32_t& state) {
    // Opening brackets come with the names and ")" on its own, so many formulas are unbalanced,
    // which is sound as long as brackets are merely left open. 60 lies beyond the range of TANH
    // and COTH, 10001 beyond that of EULERPHI, and 0 outside those of COTH and EULERPHI.
    constexpr std::string_view tokens[] = {"TANH(", "COTH(", "EULERPHI(", "F2(", "X",     "-",
                                           "0",     "1",     "0,5",       "60",  "10001", "PI",
                                           "K2",    ")",     "+",         "*",   "/",     "|"};
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::string formula;
    // One to ten tokens. The counter is unsigned, so the loop must stop at 0 and not test for a
    // negative count.
    for (auto count = 1 + next() % 10; count > 0; --count)
        formula += tokens[next() % std::size(tokens)];
    return formula;
}

// A formula without diagnosis or note has a value wherever its reading does, and one with a
// keyword that never has a value has none anywhere.
TEST(DiagnoseFormula, SaysWhereAKeywordLeavesTheFormulaWithoutValue) {
    TEvaluator evaluator;
    std::uint32_t state = 1618;
    for (int i = 0; i < 20000; ++i) {
        const auto formula = RandomKeywordFormula(state);
        // The diagnosis and the note depend on the text alone, so they are taken once and then
        // held against the evaluator at each x.
        const auto diagnosis = DiagnoseFormula(formula);
        const bool noted = ArgumentRangeNote(formula).has_value();
        // The abscissas include the limits' edges: 0 for COTH, 0.5 for the rounding in EULERPHI,
        // and 49.99 just below 50 for TANH.
        for (const double x : {-40.0, -1.5, 0.0, 0.5, 2.5, 49.99}) {
            // Besides the status this empties the auxiliary formulas, on which the fault reported
            // for F2 rests.
            evaluator.State = {};
            evaluator.EvaluateFormula(formula, x);
            const TEvalStatus status = evaluator.State.EvalStatus;
            // With a note, a syntax failure at some x is just what was announced, so such formulas
            // are left out. Without one, other failures remain possible, such as a division by
            // zero in "1/X" at x = 0.
            if (!diagnosis && !noted) {
                EXPECT_NE(status, esSyntax) << '"' << formula << "\" at x = " << x;
            }
            if (diagnosis && NeverHasAValue(diagnosis->kind)) {
                // Any failure counts here, not just esSyntax, because a constant above the limit
                // is read correctly and fails by its size.
                EXPECT_TRUE(IsFailure(status)) << '"' << formula << "\" at x = " << x;
            }
        }
    }
}

// The decimal point is moved by the exponent and needless zeros are dropped: 123 with -5 gives
// 0.00123, and 0.010 with 2 gives 1. With a large exponent either way the result is a power of
// ten, without the plus sign: 1 with +21 becomes 1*10^21.
TEST(WithoutExponent, WritesTheNumberOutOrAsAPowerOfTen) {
    struct Case {
        const char* mantissa;
        // Text and not a number: the last case has twenty nines, more than a 64-bit integer holds,
        // and must come out digit for digit.
        const char* exponent;
        const char* written;
    };
    const Case cases[] = {
        {"1", "3", "1000"},
        {"1", "+3", "1000"},
        {"2.5", "-2", "0.025"},
        {".5", "1", "5"},
        {"5.", "-1", "0.5"},
        {"0", "5", "0"},
        {"123", "-5", "0.00123"},
        {"1.5", "10", "15000000000"},
        {"0.010", "2", "1"},
        {"1", "300", "1*10^300"},
        {"2.5", "-30", "2.5*10^-30"},
        {"1", "+21", "1*10^21"},
        {"1", "99999999999999999999", "1*10^99999999999999999999"},
    };
    for (const auto& [mantissa, exponent, written] : cases) {
        SCOPED_TRACE(std::string(mantissa) + "E" + exponent);
        EXPECT_EQ(WithoutExponent(mantissa, exponent), written);
    }
}

} // namespace
