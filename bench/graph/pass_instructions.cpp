// Draws a formula of the evaluation benchmark set at the design size, so that callgrind can
// count the instructions of a drawing pass, which a loaded machine does not disturb:
//   pass_instructions memo|inorder <formula index> <passes>
// A first pass fills the caches (glyphs, compiled formula); only CountedPasses is meant to be
// counted (bench/graph/count_pass_instructions.sh).
#include "bench_formulas.h"
#include "bitmap_pass.h"
#include "full_pass.h"
#include "headless_run.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

[[gnu::noinline]] void CountedPasses(TPassSeries& series, long passes, QImage& bitmap,
                                     const TPassInputs& inputs) {
    for (long i = 0; i < passes; ++i)
        Darstellungx(series, bitmap, inputs);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pass_instructions memo|inorder|extras INDEX PASSES\n");
        return 2;
    }
    const std::string_view sampling = argv[1];
    const long index = std::strtol(argv[2], nullptr, 10);
    const long passes = std::strtol(argv[3], nullptr, 10);
    if ((sampling != "memo" && sampling != "inorder" && sampling != "extras") || index < 0 ||
        index >= static_cast<long>(std::size(bench_formulas::Formulas)) || passes < 0)
        return 2;
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const auto& f = bench_formulas::Formulas[index];
    std::string formula = f.formula;
    if (sampling == "inorder") formula += InOrderSuffix;
    TPassInputs inputs = FullPass(formula, 826, 672);
    if (sampling == "extras") ShowEveryExtra(inputs);
    QImage bitmap(inputs.Width, inputs.Height, QImage::Format_RGB32);
    TPassSeries series;
    Darstellungx(series, bitmap, inputs);
    CountedPasses(series, passes, bitmap, inputs);
    std::printf("%s\n", f.name);
}
