#pragma once
// The formula language: evaluates a formula y = f(x) typed by the user.
// Text is single-byte Windows-1252; 0xC9 is Euler's number, 0xB7 a product sign.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Values of EvalStatus.
inline constexpr std::uint8_t esOk = 0;
inline constexpr std::uint8_t esSyntax = 1;
inline constexpr std::uint8_t esDomain = 2;
inline constexpr std::uint8_t esStep = 3;
inline constexpr std::uint8_t esRange = 4;

// Upper limit of results and substitute value for overflows and poles.
inline constexpr double ValueLimit = 1e10;

// Module state: lives for the whole run and carries over from one evaluation to the next.
extern std::uint8_t EvalStatus;
extern double ParamP;
extern double ParamQ;
extern double ParamR;
extern std::array<std::string, 5> AuxFormulas;
extern std::uint32_t RandomState;

// Value of the formula `text` at abscissa `x`. Never fails: problems show only in
// EvalStatus and in defined substitute values. The text is read once and its compiled form
// kept for the following calls with the same text.
double EvaluateFormula(std::string_view text, double x);

// The same result and module state, reading the text anew at every call: the reference
// that the compiled form is checked against.
double EvaluateFormulaLiteral(std::string_view text, double x);

// Puts the module state back to its values at program start.
void ResetEvaluatorState();
