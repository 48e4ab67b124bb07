#include "picture/text_metrics.h"

#include <cstddef>
#include <vector>

namespace {

constexpr std::string_view Ellipsis = "\u2026";

// The lengths of `text`'s prefixes that end between two UTF-8 characters, shortest first.
std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U)
            ends.push_back(i);
    return ends;
}

std::string WithEllipsis(std::string_view text, std::size_t length) {
    std::string elided(text.substr(0, length));
    elided += Ellipsis;
    return elided;
}

} // namespace

// The longest prefix that fits with the ellipsis, found by halving, since the widths grow
// with the characters taken.
std::string TTextMetrics::Elided(const TPlotFont& font, std::string_view text, int width) const {
    if (Width(font, text) <= width) return std::string(text);
    const std::vector<std::size_t> ends = CharacterEnds(text);
    std::size_t fits = 0; // prefixes taken whole: ends[0 .. fits - 1] fit
    std::size_t tooMany = ends.size();
    while (fits < tooMany) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        if (Width(font, WithEllipsis(text, ends[middle])) <= width) {
            fits = middle + 1;
        } else {
            tooMany = middle;
        }
    }
    return WithEllipsis(text, fits == 0 ? 0 : ends[fits - 1]);
}
