#pragma once
// The widths of the plot's texts as Qt lays them out in the window and its pictures.

#include "picture/text_metrics.h"

class TQtTextMetrics final : public TTextMetrics {
  public:
    double Width(const TPlotFont& font, std::string_view text) const override;
    // Qt's own eliding, as the window's texts are cut.
    std::string Elided(const TPlotFont& font, std::string_view text, int width) const override;
};

// The one the desktop's passes measure with.
const TTextMetrics& QtTextMetrics();
