#pragma once
// The keyword table of the formula language and the constants K0 to K6.

#include <array>
#include <string_view>

// The keyword table itself: a name's code is where it first occurs in this text, so a
// shortened name selects the keyword it begins ("W" is WURZEL, "S" is SQR).
inline constexpr std::string_view KeywordList =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 COT "
    "LD ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 WURZEL "
    "WURZEL3 EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW "
    "TANW COTW ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC "
    "COTH SZ W5";

// 1-based position of the first occurrence of `name` in KeywordList; 0 if it occurs nowhere.
constexpr int FunctionCode(std::string_view name) {
    const auto at = KeywordList.find(name);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// True when `code` is where a keyword begins; codes inside a keyword select no function.
constexpr bool IsKeywordCode(int code) {
    const auto length = static_cast<int>(KeywordList.size());
    return code == 1 || (code > 1 && code <= length && KeywordList[code - 2] == ' ');
}

// K0 to K6: sqrt(2 pi), 1/pi, pi^2, sqrt(pi), 1/e, e^2, sqrt(e), to the digits users know.
inline constexpr std::array<double, 7> KConstants = {
    2.506628274631, 0.3183098861837907, 9.869604401089358, 1.772453850906,
    0.367879441171, 7.38905609893,      1.6487212707};

static_assert(KeywordList.size() == 369);
static_assert(FunctionCode("SQRT") == 5 && FunctionCode("W5") == 368);
