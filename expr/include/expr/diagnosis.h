#pragma once
// What is wrong with a formula, found by reading it the way the evaluator does, and which of
// its keywords have a value only for some arguments. It evaluates nothing: EvalStatus, ParamP
// and the random numbers stay as they are. The messages for the user are in
// format/diagnosis_text.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class TDiagnosisKind : std::uint8_t {
    EmptyFormula,           // nothing but blanks (esSyntax)
    UnknownCharacter,       // `text` is no character of the language at this place (esSyntax)
    UnknownFunction,        // `text`, the letters of the name read, selects no keyword (esSyntax)
    FunctionWithoutBracket, // `text` names a keyword, but no "(" follows (esSyntax)
    NumberWithExponent,     // "E" follows the number `before`; `replacement` is its value
    MalformedNumber,        // `text` has a second point or an é, or no digit: read otherwise
    ZeroConstant,           // `text` is K7, K8 or K9: read as 0
    SwallowingConstant,     // `text` is K and a character other than a digit: read as K0
    MissingOperator,        // `before` and `text` follow each other with no operator
    MissingOperand,         // an operator or bracket `text` stands where an operand belongs
    PowerWithStars,         // "**" ("^" is the power); an operand is missing between them
    DanglingEnd,            // the text ends after `text` with no operand to follow
    SurplusBracket,         // `text` closes no bracket; the rest is not read
    TooDeep,                // brackets nested deeper than the evaluator reads; the rest is not
    TextCut,                // the text is not read on from here: it is too long after a "(-X^"
    // A keyword `text` that never has a value where it stands (esSyntax):
    EmptyAuxFormula,    // F1 to F5, the auxiliary formulas, which nothing in the program fills
    TanhOutOfRange,     // TANH of a number of magnitude 50 or more
    CothOutOfRange,     // COTH of 0 or of a number of magnitude 50 or more
    EulerPhiOutOfRange, // EULERPHI of a number that does not round to 1 to 10000
    ConstantAboveLimit, // the whole formula is a number above 1e10, which is no value (esRange)
    // Notes, no faults (ArgumentRangeNote): a keyword `text` of an argument that is no number
    // written out, which has a value only where the argument stays in the range above.
    TanhRange,
    CothRange,
    EulerPhiRange,
};

struct TFormulaDiagnosis {
    TDiagnosisKind kind;
    std::size_t position = 0;  // 1-based byte of the text as typed; 0 for an empty formula
    std::string text{};        // the bytes concerned, as typed
    std::string before{};      // the bytes before them, where the kind names them
    char32_t typed = 0;        // UnknownCharacter: the character typed there, if the caller said
    std::string replacement{}; // what to write instead, as formula text (UTF-8); empty if unknown
};

// The first thing wrong with `text` (Windows-1252 bytes, as EvaluateFormula takes them), in
// the order of reading; nothing for a formula that reads in full as written. Characters outside
// the code page reach the text as '?': `typed`, the text the user typed with one character for
// each byte, names them (it is ignored if its length differs).
//
// The evaluator never reads the last character as an operator, takes any closing bracket for
// any other and needs no final one, so "X+" reads as X and "(X+1" as X+1. Such a text is
// diagnosed where the evaluator reads something other than what is written (a last "+" or an
// unmatched ")"), and left alone where it reads what is meant (a missing ")").
//
// A text that reads as written is diagnosed at the first keyword that never has a value there:
// F1 to F5, or TANH, COTH or EULERPHI of a number written out (a constant, in brackets, negated
// or numbers joined by operators too, as in TANH(2*25)) outside the range where they have one;
// else where the whole formula is such a number above 1e10, as COTH(0,00000000000000000001).
std::optional<TFormulaDiagnosis> DiagnoseFormula(std::string_view text,
                                                 std::u32string_view typed = {});

// The first TANH, COTH or EULERPHI of `text` whose argument is no number written out: the
// formula has a value only for the x where that argument stays in the keyword's range. Nothing
// if there is none. A note for a formula that DiagnoseFormula finds nothing wrong with.
std::optional<TFormulaDiagnosis> ArgumentRangeNote(std::string_view text,
                                                   std::u32string_view typed = {});
