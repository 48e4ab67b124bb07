#pragma once
// The runs of vellorind-eval besides a single value, and what they share.

#include "expr/fktint.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

// Exit status when the input cannot be read or the output cannot be written.
constexpr int ExitIoError = 1;
// Exit status for wrong use and malformed input.
constexpr int ExitMalformed = 2;

// A value as the tool prints it: %.17g, enough digits to read back the same double.
std::string Format17(double value);

// Writes a message on `err`, after what is already on `out`.
void Report(std::ostream& out, std::ostream& err, std::string_view message);

// Ends a run at malformed input with a message; returns ExitMalformed.
int Fail(std::ostream& out, std::ostream& err, std::string_view message);

// Why ParseAbscissa refuses `typed`, given as `name`: "X 'inf' is not a finite number".
std::string NumberComplaint(std::string_view name, std::string_view typed);

// --batch: lines X<TAB>FORMULA from `in`, one answer line each.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, TEvaluator& evaluator);

// --table with its operands FORMULA FROM TO STEP.
int RunTable(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
             TEvaluator& evaluator);

// Exit status of --check for a formula with a fault or with abscissas where it fails.
constexpr int ExitFaultFound = 1;

// --check with its operands FORMULA, or FORMULA --range FROM TO STEP.
int RunCheck(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
             TEvaluator& evaluator);

// --analyse with its operands FORMULA, FORMULA --range FROM TO or FORMULA --at X.
int RunAnalyse(std::span<const std::string> operands, std::ostream& out, std::ostream& err,
               TEvaluator& evaluator);
