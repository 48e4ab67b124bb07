/*
 * Number format and error messages shared by the modes.
 */
#include "eval_modes.h"
#include "eval_tool.h"
#include "format/quoted_text.h"

#include <array>
#include <cstdio>
#include <ostream>

std::string Format17(double value) {
    std::array<char, 40> buffer{};
    // 17 significant digits are enough to read the same double back. The longest result, such as
    // -1.7976931348623157e+308, has 24 characters and fits the buffer.
    std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
    return buffer.data();
}

namespace {

std::string_view FaultText(AbscissaFault fault) {
    switch (fault) {
    case AbscissaFault::NotFinite: return "is not a finite number";
    case AbscissaFault::TooLarge: return "is too large for a double";
    case AbscissaFault::TooSmall: return "is too small for a double (it would read as 0)";
    default: return "is not a decimal number (like -1.5, 0,25 or 2e-3)";
    }
}

} // namespace

std::string NumberComplaint(std::string_view name, std::string_view typed) {
    return std::string(name) + ' ' + Quoted(typed) + ' ' +
           std::string(FaultText(AbscissaFaultOf(typed)));
}

void Report(std::ostream& out, std::ostream& err, std::string_view message) {
    // Answers already written go out before the message, so the two keep their order where both
    // streams end in one place.
    out.flush();
    err << "vellorind-eval: " << message << '\n';
}

int Fail(std::ostream& out, std::ostream& err, std::string_view message) {
    Report(out, err, message);
    // Returned so that a caller can report and leave in one statement.
    return ExitMalformed;
}
