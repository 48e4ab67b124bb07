// The formula box after each pass: a red frame and the diagnosis as its tooltip for a formula
// the window could not read as written or that fails where it is drawn; as designed otherwise.
#include "extras_menu.h"
#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

using FormulaDiagnosis = WindowTest;

TEST_F(FormulaDiagnosis, FramesABadFormulaAndClearsTheFrameForASoundOne) {
    const QString designedSheet = window->E1->styleSheet();
    const struct {
        const char* typed;
        const char* tooltip; // a part of it; empty: sound
    } cases[] = {
        {"X**2", "\u201E**\u201C an Stelle 2"},
        {"2X", "fehlt ein Operator"},
        {"\u03C0*X", "schreibe PI"},
        {"SQRT(X)", "nicht definiert"},
        {"X*SIN(X+1)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        window->E1->setText(QString::fromUtf8(c.typed));
        window->D1->click();
        AwaitPicture();
        const QString tooltip = window->E1->toolTip();
        if (*c.tooltip == 0) {
            EXPECT_TRUE(tooltip.isEmpty());
            EXPECT_EQ(window->E1->styleSheet(), designedSheet);
        } else {
            EXPECT_TRUE(tooltip.contains(QString::fromUtf8(c.tooltip))) << tooltip.toStdString();
            EXPECT_TRUE(window->E1->styleSheet().contains("border"));
        }
    }
}

TEST_F(FormulaDiagnosis, TheGapsSwitchRedrawsWithoutTheGraphWhereFFails) {
    window->E1->setText("LN(X)");
    window->D1->click();
    AwaitPicture();
    const QImage designed = window->OffscreenBitmap;
    QAction* gaps = window->ExtrasMenu->Action(QString::fromUtf8("Definitionslücken aussparen"));
    ASSERT_NE(gaps, nullptr);
    EXPECT_EQ(gaps->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));
    gaps->trigger();
    AwaitPicture();
    EXPECT_NE(window->OffscreenBitmap, designed);
    gaps->trigger();
    AwaitPicture();
    EXPECT_EQ(window->OffscreenBitmap, designed);
}

} // namespace
