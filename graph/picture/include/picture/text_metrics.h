#pragma once
// How wide a text is in the plot's font, as the platform that shows the picture measures it:
// Qt's font metrics on the desktop, the canvas's measureText in a browser.

#include "picture/plot_values.h"

#include <string>
#include <string_view>

class TTextMetrics {
  public:
    virtual ~TTextMetrics() = default;

    // The advance of `text` (UTF-8) in pixels.
    virtual double Width(const TPlotFont& font, std::string_view text) const = 0;

    // `text` cut at the end to fit `width` pixels, with "…" where it was cut; unchanged if it
    // fits.
    virtual std::string Elided(const TPlotFont& font, std::string_view text, int width) const;
};
