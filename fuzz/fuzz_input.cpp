/*
 * Cuts raw fuzzer bytes into lines and abscissas, and supplies the clock and the closing report
 * for the time limit. The line pieces and the shortened input are views into the caller's buffer,
 * which must outlive them. Clock readings mean something only as differences taken on one thread.
 */
#include "fuzz_input.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

using Limits = std::numeric_limits<double>;

// Inputs pick entries by position, so reordering or resizing the table changes what saved ones
// replay.
constexpr std::array<double, 32> AwkwardAbscissas = {
    0,
    1,
    -1,
    0.5,
    -0.5,
    2,
    3,
    -2.5,
    3.141592653589793,
    0.1,
    100,
    -100,
    1e10,
    -1e10,
    1e19,
    -1e19,
    1e300,
    -1e300,
    Limits::max(),
    Limits::lowest(),
    Limits::infinity(),
    -Limits::infinity(),
    Limits::quiet_NaN(),
    -Limits::quiet_NaN(),
    Limits::denorm_min(),
    Limits::min(),
    -0.0,
    2147483647.0,
    -2147483649.0,
    9223372036854775808.0,
    1e-300,
    4.5e15,
};

} // namespace

std::vector<std::string_view> SplitLines(std::string_view input, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    // One place stays free for the rest: with maxLines 2, "a\nb\nc" gives "a" and "b\nc".
    while (lines.size() + 1 < maxLines) {
        const auto end = input.find('\n');
        if (end == std::string_view::npos) break;
        lines.push_back(input.substr(0, end));
        input.remove_prefix(end + 1);
    }
    lines.push_back(input);
    return lines;
}

double TakeAbscissa(std::string_view& input) {
    if (input.empty()) return 0;
    const auto selector = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    // With fewer than eight bytes left, a control byte picks from the table too. There '1' (49)
    // gives (49 + 256 - 48) % 32 = 1, the second entry.
    if (selector < 0x20 && input.size() >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, input.data(), sizeof raw);
        input.remove_prefix(sizeof raw);
        return raw;
    }
    // '0' picks the first entry, so seed files stay readable.
    return AwkwardAbscissas[(selector + AwkwardAbscissas.size() * 8 - '0') %
                            AwkwardAbscissas.size()];
}

std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void ReportSlowRun(const std::string& what, std::chrono::nanoseconds took) {
    std::fprintf(stderr, "==SLOW== %.3f ms (limit %lld ms): %s\n",
                 static_cast<double>(took.count()) / 1e6,
                 static_cast<long long>(RunTimeLimit.count()), what.c_str());
    std::abort();
}
