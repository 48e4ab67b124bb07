#pragma once
// The formula language: evaluates a formula y = f(x) typed by the user.
// Text is single-byte Windows-1252; 0xC9 is Euler's number, 0xB7 a product sign.
//
// Two evaluators read the language. EvaluateFormula runs a compiled form of the text;
// EvaluateFormulaLiteral reads the text anew at every call and is the reference. The rule that
// holds the two together: from the same state, both give the same bits of the value and leave
// the same state behind.

#include <array>
#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// How the latest evaluation went; a later setter overwrites an earlier value.
enum TEvalStatus : std::uint8_t {
    esOk = 0,
    esSyntax = 1, // empty formula, unknown character or name
    esDomain = 2, // argument or operand outside the domain
    esStep = 3,   // a step function (INT, HEAVISIDE) was evaluated
    esRange = 4,  // a result above ValueLimit
};

// "esOk" .. "esRange"; "es?" for a byte outside the five values.
std::string_view EvalStatusName(TEvalStatus status);
std::ostream& operator<<(std::ostream& out, TEvalStatus status);

// Upper limit of results and substitute value for overflows and poles.
inline constexpr double ValueLimit = 1e10;

// Everything an evaluation carries over to the next one.
struct TEvaluatorState {
    TEvalStatus EvalStatus = esOk;
    double ParamP = 0; // set by ';'
    double ParamQ = 0;
    double ParamR = 0;
    std::array<std::string, 5> AuxFormulas; // F1 to F5
    std::uint32_t RandomState = 0;          // generator of MCARLO

    // Equal to the last bit, NaN payloads included.
    bool operator==(const TEvaluatorState& other) const;
};

// The evaluator's state: lives for the whole run; every evaluation reads and writes it.
extern TEvaluatorState EvaluatorState;

// A copy of the state, for trial evaluations that must leave no trace.
TEvaluatorState SnapshotEvaluatorState();
void RestoreEvaluatorState(const TEvaluatorState& snapshot);

// Puts the state back to its values at program start.
void ResetEvaluatorState();

// Value of the formula `text` at abscissa `x`. Never fails: problems show only in
// EvalStatus and in defined substitute values. The text is read once and its compiled form
// kept for the following calls with the same text.
double EvaluateFormula(std::string_view text, double x);

// The same result and state, reading the text anew at every call.
double EvaluateFormulaLiteral(std::string_view text, double x);

// Whether evaluating `text` may change what later evaluations give or leave: it applies ';'
// (which sets P), draws a random number (MCARLO) or runs an auxiliary formula (F1 to F5).
// Without, EvaluateFormula is a function of x, P, Q and R alone and a value may be used again.
// Reads the text as the evaluator does but touches no shared state, so it needs no turn.
bool FormulaHasSideEffects(std::string_view text);

// While a flag is watched, another thread may raise it to cut the evaluations of this thread
// short: the costly steps (binomial coefficients, the special keywords) then give up at once,
// and what the evaluation returns and leaves is of no use. Null watches nothing.
void WatchCancelFlag(const std::atomic<bool>* flag);
