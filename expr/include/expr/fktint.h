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
#include <memory>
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

struct TCachedFormula;
struct TCompiledFormula;
class TFormulaCache;

// The evaluator: the state that carries over from one evaluation to the next, the compiled
// forms of the formulas it evaluated last and the flag that cuts its evaluations short. Every
// evaluation reads and writes its own evaluator alone, so evaluators on different threads
// never meet. A copy carries the state and the compiled formulas on; it watches no flag.
class TEvaluator {
  public:
    TEvaluator();
    explicit TEvaluator(const TEvaluatorState& state);
    ~TEvaluator();
    TEvaluator(const TEvaluator& other);
    TEvaluator& operator=(const TEvaluator& other);

    // Lives as long as the evaluator; every evaluation reads and writes it.
    TEvaluatorState State;

    // Value of the formula `text` at abscissa `x`. Never fails: problems show only in
    // State.EvalStatus and in defined substitute values. The text is read once and its
    // compiled form kept for the following calls with the same text.
    double EvaluateFormula(std::string_view text, double x);

    // The same result and state, reading the text anew at every call.
    double EvaluateFormulaLiteral(std::string_view text, double x);

    // The auxiliary formula F1 to F5 (`index` 0 to 4) at `x`, as the formula naming it is
    // evaluated: compiled, or read literally inside EvaluateFormulaLiteral; chains of them
    // deeper than the language allows are refused.
    double EvaluateAuxFormula(int index, double x);

    // The compiled form of the (non-empty) `text`, valid while nothing else is compiled
    // beyond what the running evaluations use: for the interpreters of the language.
    const TCompiledFormula& Compiled(std::string_view text);

    // While a flag is watched, another thread may raise it to cut the evaluations of this
    // evaluator short: the costly steps (binomial coefficients, the special keywords) then give
    // up at once, and what the evaluation returns and leaves is of no use. Null watches nothing.
    void WatchCancelFlag(const std::atomic<bool>* flag) { cancel_ = flag; }
    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

  private:
    double ReadLiterally(std::string_view text, double x);

    std::unique_ptr<TFormulaCache> cache_;
    const TCachedFormula* last_; // the entry found last; the same text is asked for again at once
    const std::atomic<bool>* cancel_ = nullptr;
    int auxNesting_ = 0;            // F1-F5 running inside each other
    bool readingLiterally_ = false; // inside EvaluateFormulaLiteral: F1-F5 read literally too
};

// Whether evaluating `text` may change what later evaluations give or leave: it applies ';'
// (which sets P), draws a random number (MCARLO) or runs an auxiliary formula (F1 to F5).
// Without, EvaluateFormula is a function of x, P, Q and R alone and a value may be used again.
// Reads the text as the evaluator does but touches no evaluator.
bool FormulaHasSideEffects(std::string_view text);
