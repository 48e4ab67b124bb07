#pragma once
// What the configuration script can change in the window. Controls are named as in the
// window design ("TB1", "L7", "P23"...); texts are Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

struct TSliderLines {
    int Maximum = 0;
    int Minimum = 0;
    int Frequency = 0;
    int Position = 0;
    std::string Caption;
};

class TScriptTarget {
  public:
    virtual ~TScriptTarget() = default;

    virtual void SetHelpContext(int context) = 0;
    virtual void SetShown(std::string_view control, bool shown) = 0;
    virtual void SetHeight(std::string_view control, int height) = 0;
    virtual void SetLeftAndWidth(std::string_view control, int left, int width) = 0;
    // The caption of a label, panel, button or check box, or the text of an edit.
    virtual void SetCaption(std::string_view control, std::string_view text) = 0;
    virtual void SetChecked(std::string_view control, bool checked) = 0;
    // Minimum 0, then maximum, minimum, tick frequency and position, by the track-bar rules.
    virtual void SetTrackBar(std::string_view control, const TSliderLines& lines) = 0;
    virtual void SetGridRowCount(int rows) = 0;
    virtual void SetHeaderCell(int column, std::string_view text) = 0;
    virtual void SetDescription(const std::vector<std::string>& lines) = 0;
};
