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

// Runs `work`; when it takes longer than RunTimeLimit, runs `retry` (the same work done
// afresh) up to three times and aborts, printing describe(), if every run is too slow. A busy
// machine or a first touch of memory can stall a run or two; a slow input is slow every time.
template <typename Work, typename Retry, typename Describe>
void RunWithinTimeLimit(const Work& work, const Retry& retry, const Describe& describe);

// Prints what was too slow and aborts, so libFuzzer keeps the input.
[[noreturn]] void ReportSlowRun(const std::string& what, std::chrono::nanoseconds took);

template <typename Work>
std::chrono::nanoseconds CpuTimeOf(const Work& work) {
    const auto start = ThreadCpuTime();
    work();
    return ThreadCpuTime() - start;
}

template <typename Work, typename Retry, typename Describe>
void RunWithinTimeLimit(const Work& work, const Retry& retry, const Describe& describe) {
    if (CpuTimeOf(work) <= RunTimeLimit) return;
    std::chrono::nanoseconds took{};
    for (int attempt = 0; attempt < 3; ++attempt) {
        took = CpuTimeOf(retry);
        if (took <= RunTimeLimit) return;
    }
    ReportSlowRun(describe(), took);
}
