/*
 * Implements the script's target interface on top of a window it refers to but does not own. No
 * control is remembered between calls, so controls may come and go while the target exists.
 */
#pragma once
// Carries the configuration script's changes out on the main window's controls.

#include "script/script_target.h"

class TFInter;
class QWidget;

class TWindowScriptTarget : public TScriptTarget {
  public:
    explicit TWindowScriptTarget(TFInter& window) : window_(window) {}

    void SetHelpContext(int context) override;
    void SetShown(std::string_view control, bool shown) override;
    void SetHeight(std::string_view control, int height) override;
    void SetLeftAndWidth(std::string_view control, int left, int width) override;
    void SetCaption(std::string_view control, std::string_view text) override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetTrackBar(std::string_view control, const TSliderLines& lines) override;
    void SetGridRowCount(int rows) override;
    void SetHeaderCell(int column, std::string_view text) override;
    void SetDescription(const std::vector<std::string>& lines) override;

  private:
    // Defined in the .cpp, where the control types are complete; null if none has that name and
    // type.
    template <typename TControl>
    TControl* Find(std::string_view control) const;

    // Must outlive this object.
    TFInter& window_;
};
