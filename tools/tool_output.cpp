#include "eval_modes.h"

#include <array>
#include <cstdio>
#include <ostream>

std::string Format17(double value) {
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17g", value);
    return buffer.data();
}

void Report(std::ostream& out, std::ostream& err, std::string_view message) {
    out.flush();
    err << "vellorind-eval: " << message << '\n';
}

int Fail(std::ostream& out, std::ostream& err, std::string_view message) {
    Report(out, err, message);
    return ExitMalformed;
}
