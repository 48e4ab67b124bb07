// The script names controls by text, and the window ignores a name it does not find: every
// name the script can use must resolve to a control of the real window, of a kind that takes
// what the script does to it, or a typo would go unnoticed.
#include "panel.h"
#include "script/config_script.h"
#include "track_bar.h"
#include "window/main_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Checks each control the script names against the window instead of changing it.
class TNameChecker : public TScriptTarget {
  public:
    explicit TNameChecker(const TFInter& window) : window_(window) {}

    std::set<std::string> Seen;
    std::set<std::string> Unresolved;

    void SetHelpContext(int) override {}
    void SetShown(std::string_view control, bool) override { Expect<QWidget>(control); }
    void SetHeight(std::string_view control, int) override { Expect<QWidget>(control); }
    void SetLeftAndWidth(std::string_view control, int, int) override { Expect<QWidget>(control); }
    void SetCaption(std::string_view control, std::string_view) override {
        Expect<QLabel, QAbstractButton, QLineEdit, TPanel>(control);
    }
    void SetChecked(std::string_view control, bool) override { Expect<QAbstractButton>(control); }
    void SetTrackBar(std::string_view control, const TSliderLines&) override {
        Expect<TTrackBar>(control);
    }
    void SetGridRowCount(int) override {}
    void SetHeaderCell(int, std::string_view) override {}
    void SetDescription(const std::vector<std::string>&) override {}

  private:
    template <typename... TKinds>
    void Expect(std::string_view control) {
        Seen.insert(std::string(control));
        const QString name = QString::fromLatin1(control.data(), qsizetype(control.size()));
        if ((... || (window_.findChild<TKinds*>(name) != nullptr))) return;
        Unresolved.insert(std::string(control));
    }

    const TFInter& window_;
};

using ScriptControlNames = WindowTest;

// A section that shows every panel and runs every directive once, each followed by more
// argument lines than any directive reads.
TEST_F(ScriptControlNames, EveryNameTheScriptUsesIsAControlOfTheWindow) {
    TRunState state;
    for (const std::string_view directive : DirectiveLines()) {
        state.ScriptLines.emplace_back(directive);
        state.ScriptLines.insert(state.ScriptLines.end(), 12, "1");
    }
    state.ScriptLines.emplace_back("[");
    TNameChecker checker(*window);
    ApplySection(state, std::string(32, '1'), checker);
    for (const char* name : {"P15", "TB8", "tb8y", "E4", "CB7", "D1", "S16"})
        EXPECT_EQ(checker.Seen.count(name), 1u) << name << " was never named";
    EXPECT_TRUE(checker.Unresolved.empty()) << "first unresolved: " << *checker.Unresolved.begin();
}

} // namespace
