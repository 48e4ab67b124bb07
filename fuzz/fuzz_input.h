#pragma once
// Reading fuzzer input: lines, abscissas, and the CPU-time limit every run must keep.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// The input cut at every '\n', at most `maxLines` pieces (the last keeps the rest).
std::vector<std::string_view> SplitLines(std::string_view input, std::size_t maxLines);

// Takes an abscissa off the front of `input`: a control byte followed by eight bytes gives
// those bytes as a double, any other byte picks one of a table of awkward values (NaN,
// infinities, huge, tiny, integer limits).
double TakeAbscissa(std::string_view& input);

// CPU time of this thread, so that a busy shared machine does not fake a slow input.
std::chrono::nanoseconds ThreadCpuTime();

// Anything slower than this is a finding.
inline constexpr std::chrono::milliseconds RunTimeLimit{10};

// Runs `work` and aborts, printing describe(), when it takes longer than RunTimeLimit twice:
// `restart` puts back what the first run changed before the second one, so a one-off stall
// (first touch of a table, page faults) is not reported.
template <typename Work, typename Restart, typename Describe>
void RunWithinTimeLimit(const Work& work, const Restart& restart, const Describe& describe);

// Prints what was too slow and aborts, so libFuzzer keeps the input.
[[noreturn]] void ReportSlowRun(const std::string& what, std::chrono::nanoseconds took);

template <typename Work, typename Restart, typename Describe>
void RunWithinTimeLimit(const Work& work, const Restart& restart, const Describe& describe) {
    auto start = ThreadCpuTime();
    work();
    if (ThreadCpuTime() - start <= RunTimeLimit) return;
    restart();
    start = ThreadCpuTime();
    work();
    const auto took = ThreadCpuTime() - start;
    if (took > RunTimeLimit) ReportSlowRun(describe(), took);
}
