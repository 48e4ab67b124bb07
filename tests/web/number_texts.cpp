// Prints, for a table of hard doubles and many drawn ones, the text portable::to_chars gives
// and what portable::from_chars reads back from it (as bits). Natively these are the standard
// calls, in WebAssembly the fallbacks of portable.h on emscripten's libc: number_texts.sh
// compares the two outputs byte for byte.
#include "portable/portable.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

void Print(double x) {
    char text[64];
    const auto end = portable::to_chars(text, text + sizeof text, x).ptr;
    double back = 0;
    const auto reading = portable::from_chars(text, end, back);
    std::printf("%016" PRIx64 " %s %d %016" PRIx64 "\n", portable::bit_cast<std::uint64_t>(x),
                std::string(text, end).c_str(), static_cast<int>(reading.ec),
                portable::bit_cast<std::uint64_t>(back));
}

} // namespace

int main() {
    using Limits = std::numeric_limits<double>;
    for (const double x : {0.0,
                           0.1,
                           0.3,
                           1e21,
                           1e22,
                           1e23,
                           5e-324,
                           1e-323,
                           Limits::min(),
                           Limits::max(),
                           Limits::epsilon(),
                           Limits::infinity(),
                           1.0,
                           1e4,
                           1e5,
                           1e15,
                           1e16,
                           0.001,
                           0.0001,
                           123456789012345680000.0,
                           9007199254740993.0,
                           2.2250738585072009e-308,
                           299792458.0,
                           1.602176634e-19}) {
        Print(x);
        Print(-x);
    }
    for (int exponent = -1074; exponent <= 1023; ++exponent)
        Print(std::ldexp(1.0, exponent));
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 20000; ++i) {
        const double x = portable::bit_cast<double>(random());
        if (x == x) Print(x);
        Print(static_cast<double>(random() % 100000000) *
              std::pow(10.0, static_cast<int>(random() % 60) - 30));
    }
}
