#pragma once
// An abscissa as a teacher types it into the value table: a decimal number with a comma or a
// point, an exponent allowed, blanks around it ignored.

#include <optional>
#include <string_view>

enum class TAbscissaFault {
    None,
    Empty,     // nothing but blanks
    Malformed, // no number, or more than one decimal mark
    NotFinite, // "inf", "nan"
    OutOfRange // beyond what a double holds, or so close to 0 that it would read as 0
};

struct TAbscissaInput {
    std::optional<double> Value; // when Fault is None
    TAbscissaFault Fault = TAbscissaFault::None;
};

TAbscissaInput ReadAbscissaInput(std::string_view text);
