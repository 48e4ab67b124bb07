// The value table below the plot: its extra takes room from the plot and gives it back bit for
// bit, its rows follow A and the abscissas typed into the coloured cells, a bad abscissa is
// marked and computes nothing, a click moves A, and the table goes to the clipboard for a
// spreadsheet.
#include "extras_menu.h"
#include "paint_box.h"
#include "panel.h"
#include "pass/plot_scale.h"
#include "pass/point_table.h"
#include "string_grid.h"
#include "track_bar.h"
#include "value_table_panel.h"
#include "window/translator.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <cmath>

namespace {

// Drives the value table through real keys and clicks and reads the results back from the grid,
// the slider and the clipboard. Typed text goes through the cell's editor into the panel, which
// hands out the abscissas; the rows come back either from the window's own passes, awaited with
// AwaitPicture, or from ComputeRows, which computes them on the spot. A test has to call ShowTable
// before it types, because with the extra off the panel names no abscissas.
class ValueTablePanel : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        panel = window->findChild<TValueTablePanel*>();
        ASSERT_NE(panel, nullptr);
    }
    // The switches are saved for the next window and the language holds for the whole program, so
    // both go back to their defaults before another test starts.
    void TearDown() override {
        window->ExtrasMenu->SetExtras({});
        UseLanguage(TLanguage::German);
    }

    void ShowTable() {
        window->ExtrasMenu->SetExtras({.ValueTable = true});
        AwaitPicture();
    }

    // The rows as the pass computes them for the abscissas the panel names.
    void ComputeRows() const {
        // Takes formula, scale and evaluator from the window as they are now, so a test sees the
        // rows of the current state without waiting for a pass.
        const TPassInputs inputs = window->PassInputs();
        TPassSeries series{.Evaluator = window->Evaluator()};
        const auto rows = PointTable(series, inputs.Formula, inputs.ScaleFactor,
                                     panel->Abscissas(window->RunState.TrackPos1));
        ASSERT_TRUE(rows);
        panel->ShowRows(*rows);
    }

    // Row 1 is A's; the header is row 0.
    QTableWidgetItem* Cell(int column, int row) const { return window->SG1->item(row, column); }
    QString Text(int column, int row) const { return window->SG1->Cell(column, row); }

    // The first key opens the x cell's editor; F2 opens it for a text typed away.
    QLineEdit* StartTyping(int row, const QString& first) const {
        TStringGrid* grid = window->SG1;
        grid->setCurrentCell(row, 0);
        if (first.isEmpty()) {
            QTest::keyClick(grid, Qt::Key_F2);
        } else {
            QTest::keyClicks(grid, first);
        }
        // Null when the key opened no editor, which callers check before typing on.
        return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    }

    // Return: the grid takes the text from its editor a moment later.
    static void Finish(QLineEdit* editor) {
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The first character goes to the grid and opens the editor, the others go to the editor:
    // "0,5" is sent as "0" and then ",5". An empty text opens the editor with F2 and clears it
    // with Backspace.
    void Type(int row, const QString& text) const {
        QLineEdit* editor = StartTyping(row, text.left(1));
        ASSERT_NE(editor, nullptr) << "no editor opened";
        if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text.mid(1));
        Finish(editor);
    }

    void Click(int column, int row) const {
        TStringGrid* grid = window->SG1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(Cell(column, row)).center());
    }

    // Looks from the given column to the last one; starting at 1 leaves out x, which keeps its
    // text even when nothing was computed.
    bool RowEmptyFrom(int column, int row) const {
        for (; column < window->SG1->columnCount(); ++column)
            if (!Text(column, row).isEmpty()) return false;
        return true;
    }

    TValueTablePanel* panel = nullptr;
};

TEST_F(ValueTablePanel, TakesItsRoomFromThePlotAndGivesItBackBitForBit) {
    // Picture and scale are kept from before the switch and compared without tolerance at the end:
    // a scale that came back off by one bit would fail.
    const QImage designed = window->OffscreenBitmap;
    const double designedScale = window->RunState.ScaleFactor;
    EXPECT_TRUE(window->P18->isHidden());
    EXPECT_TRUE(panel->Abscissas(0).empty()) << "no table computed with the extra off";

    // Ctrl+7 toggles the extra, and the change of size and the new table together cost a single
    // pass.
    EXPECT_EQ(PassesDuring([&] { QTest::keyClick(window.get(), Qt::Key_7, Qt::ControlModifier); }),
              1);
    AwaitPicture();
    EXPECT_TRUE(window->P18->isVisible());
    // The panel takes 118 of the 672 pixels at the bottom, which leaves the plot 554.
    EXPECT_EQ(window->P18->geometry(), QRect(0, 672 - 118, 826, 118));
    EXPECT_EQ(window->PaintBox1->geometry(), QRect(0, 0, 826, 672 - 118));
    EXPECT_EQ(window->RunState.ScaleFactor, ScaleFactorFor(826, 672 - 118));
    EXPECT_TRUE(window->SG1->horizontalHeader()->isVisible()) << "the header stays in view";
    const QStringList titles = {
        "x", "f(x)", "f′(x)", "f″(x)", "κ(x)", "r", "Anstieg der Tangente", "Normale", "Status"};
    for (int column = 0; column < titles.size(); ++column)
        EXPECT_EQ(window->SG1->horizontalHeaderItem(column)->text(), titles[column]);
    // The grid counts its header as row 0, hence the one row more.
    EXPECT_EQ(window->SG1->rowCount(), 1 + TValueTablePanel::FirstRows);

    QTest::keyClick(window.get(), Qt::Key_7, Qt::ControlModifier);
    AwaitPicture();
    EXPECT_TRUE(window->P18->isHidden());
    EXPECT_EQ(window->PaintBox1->geometry(), QRect(0, 0, 826, 672));
    EXPECT_EQ(window->RunState.ScaleFactor, designedScale);
    EXPECT_EQ(window->OffscreenBitmap, designed);
}

// End to end: the passes fill the rows, and the plot is that of a window as much lower.
TEST_F(ValueTablePanel, ThePassesComputeTheRowsAndThePlotIsThatOfASmallerBox) {
    // A starts at 0, where 1/X has its pole. Nothing here calls ComputeRows, so the texts can only
    // come from the window's passes.
    window->E1->setText("1/X");
    ShowTable();
    EXPECT_EQ(Text(8, 1), "Pol");
    Type(2, "2");
    AwaitPicture();
    EXPECT_EQ(Text(1, 2), "0,5");
    // The slider has 50 positions to a unit: 25 is x = 0,5, and 1/0,5 gives the 2 expected below.
    window->TB1->SetPosition(25);
    AwaitPicture();
    EXPECT_EQ(Text(0, 1), "0,5");
    EXPECT_EQ(Text(1, 1), "2");
    const QImage tabled = window->OffscreenBitmap;
    EXPECT_EQ(tabled.size(), QSize(826, 554));
    window->ExtrasMenu->SetExtras({});
    AwaitPicture();
    // Without the table, a window 118 pixels lower leaves the plot the same 826 x 554 box, so the
    // two pictures must be equal.
    window->resize(window->width(), window->height() - 118);
    // The resize has to reach the plot before its picture is awaited.
    QApplication::processEvents();
    AwaitPicture();
    EXPECT_EQ(window->PaintBox1->size(), QSize(826, 554));
    EXPECT_EQ(window->OffscreenBitmap, tabled);
}

TEST_F(ValueTablePanel, ARememberedSwitchShowsThePanelFromTheStart) {
    ShowTable();
    // Built while the first window still has the extra on; TearDown switches it off only
    // afterwards.
    TFInter next; // starts with the switches this window saved
    next.show();
    QApplication::processEvents();
    ::AwaitPicture(next);
    EXPECT_TRUE(next.P18->isVisible());
    EXPECT_EQ(next.PaintBox1->geometry(), QRect(0, 0, 826, 672 - 118));
    EXPECT_EQ(next.RunState.ScaleFactor, ScaleFactorFor(826, 672 - 118));
    EXPECT_TRUE(next.SG1->horizontalHeader()->isVisible());
}

// 1/X: a pole at A, and at 2 every column: f' = -1/4, f'' = 1/4, kappa = 0,228..., the secant
// (1/2,02 - 1/2) / 0,02 = -0,2475 and the normal's slope 4.
TEST_F(ValueTablePanel, ShowsTheRowsOfAAndOfTheTypedAbscissas) {
    window->E1->setText("1/X");
    ShowTable();
    Type(2, "2");
    ComputeRows();
    EXPECT_EQ(Text(0, 1), "0");
    EXPECT_EQ(Text(8, 1), "Pol");
    for (int column = 1; column < 8; ++column)
        EXPECT_EQ(Text(column, 1), "") << "column " << column << " at the pole";
    // The grid rounds to two decimals: r = 1/0,228... shows as 4,38, and the secant's -0,2475 as
    // -0,25, the same text as f'. The empty last entry is the status of an ordinary point.
    const QStringList atTwo = {"2", "0,5", "-0,25", "0,25", "0,23", "4,38", "-0,25", "4", ""};
    for (int column = 0; column < atTwo.size(); ++column)
        EXPECT_EQ(Text(column, 2), atTwo[column]) << "column " << column;

    window->TB1->SetPosition(25);
    ComputeRows();
    EXPECT_EQ(Text(0, 1), "0,5") << "the first row follows A";
    EXPECT_EQ(Text(1, 1), "2");
    EXPECT_EQ(Text(0, 2), "2");
}

// Checks that each typed abscissa costs one pass, that comma and point both serve as decimal sign,
// and that the table grows by a row whenever its last one is filled, up to MostRows.
TEST_F(ValueTablePanel, TypingAnAbscissaAsksForItsRowAndTheLastRowOpensANewOne) {
    ShowTable();
    EXPECT_EQ(PassesDuring([&] { Type(2, "0,5"); }), 1);
    EXPECT_EQ(PassesDuring([&] { Type(3, "-1.25"); }), 1);
    // Entry 0 is A's, so grid row r is entry r - 1: the texts typed into rows 2 and 3 are xs[1]
    // and xs[2]. A row without a number gives NaN and keeps its place, so the later rows stay
    // matched.
    const std::vector<double> xs = panel->Abscissas(window->RunState.TrackPos1);
    ASSERT_EQ(xs.size(), std::size_t(TValueTablePanel::FirstRows));
    EXPECT_EQ(xs[1], 0.5);
    EXPECT_EQ(xs[2], -1.25);
    EXPECT_TRUE(std::isnan(xs[3]));
    EXPECT_EQ(Cell(0, 2)->background().color(), TValueTablePanel::InputColor);
    EXPECT_FALSE(Cell(1, 2)->flags() & Qt::ItemIsEditable) << "only x is typed";

    Type(TValueTablePanel::FirstRows, "3");
    EXPECT_EQ(window->SG1->rowCount(), 1 + TValueTablePanel::FirstRows + 1);
    // Each round fills the last row and so creates the cell the next round writes to. The round at
    // MostRows adds none, which keeps the count at MostRows plus the header.
    for (int row = window->SG1->rowCount() - 1; row <= TValueTablePanel::MostRows; ++row)
        Cell(0, row)->setText("1");
    EXPECT_EQ(window->SG1->rowCount(), 1 + TValueTablePanel::MostRows);
}

// The passes go on while a teacher types: A moves, rows come, and what is typed stays.
TEST_F(ValueTablePanel, RowsComingWhileAnAbscissaIsTypedLeaveTheTypingAlone) {
    ShowTable();
    QLineEdit* editor = StartTyping(2, "1");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, ",5");
    // A moves and new rows arrive while the editor is open; neither may touch the half-typed text.
    window->TB1->SetPosition(10);
    ComputeRows();
    EXPECT_EQ(editor->text(), "1,5");
    Finish(editor);
    EXPECT_EQ(Text(0, 2), "1,5");
    EXPECT_EQ(panel->Abscissas(0)[1], 1.5);

    // The same in A's own row, whose x cell is the one a moving slider rewrites. The typed -2 must
    // win over the slider's 20: -2 * 50 = -100.
    editor = StartTyping(1, "-");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "2");
    window->TB1->SetPosition(20);
    ComputeRows();
    Finish(editor);
    EXPECT_EQ(window->TB1->Position(), -100) << "A's row moves A";
}

TEST_F(ValueTablePanel, ADoubleClickEditsAnXCellOnly) {
    ShowTable();
    // Column 1 holds a computed value and must not open an editor; column 0 holds x and must.
    for (const int column : {1, 0}) {
        const QModelIndex cell = window->SG1->model()->index(2, column);
        QWidget* viewport = window->SG1->viewport();
        const QPoint at = window->SG1->visualRect(cell).center();
        // As a real double-click comes: a click, then the second press as a double-click.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        EXPECT_EQ(window->SG1->indexWidget(cell) != nullptr, column == 0) << "column " << column;
    }
}

TEST_F(ValueTablePanel, ABadAbscissaTurnsItsCellRedAndComputesNothing) {
    ShowTable();
    const int positionOfA = window->TB1->Position();
    // The messages tell four faults apart: text that is not a number as a whole, nothing typed, an
    // infinite value, and a number outside the range of double, where 1e999 overflows and -1e-999
    // underflows.
    const struct {
        const char* typed;
        const char* reason;
    } cases[] = {{"abc", "„abc“ ist keine Zahl."},
                 {"1,2,3", "„1,2,3“ ist keine Zahl."},
                 {"1.5.", "„1.5.“ ist keine Zahl."},
                 {"--1", "„--1“ ist keine Zahl."},
                 {"+-1", "„+-1“ ist keine Zahl."},
                 {"1,5e", "„1,5e“ ist keine Zahl."},
                 {"0x10", "„0x10“ ist keine Zahl."},
                 {"1 000", "„1 000“ ist keine Zahl."},
                 {"", "Bitte eine Zahl für x eingeben."},
                 {"inf", "„inf“ ist keine endliche Zahl."},
                 {"1e999", "„1e999“ ist zu groß oder zu nahe an 0."},
                 {"-1e-999", "„-1e-999“ ist zu groß oder zu nahe an 0."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from a valid, computed row, so that the check for empty cells proves
        // the old values were removed and not just never there.
        Type(2, "2");
        ComputeRows();
        ASSERT_FALSE(RowEmptyFrom(1, 2));
        EXPECT_EQ(PassesDuring([&] { Type(2, QString::fromUtf8(c.typed)); }), 0);
        EXPECT_EQ(Cell(0, 2)->background().color(), TValueTablePanel::FaultColor);
        EXPECT_EQ(Text(0, 2), QString::fromUtf8(c.typed));
        EXPECT_EQ(Cell(0, 2)->toolTip(), QString::fromUtf8(c.reason));
        EXPECT_TRUE(std::isnan(panel->Abscissas(0)[1]));
        EXPECT_TRUE(RowEmptyFrom(1, 2)) << "no values of the abscissa before";

        // The same text in A's row is marked as well, but starts no pass and leaves the slider
        // where it was.
        EXPECT_EQ(PassesDuring([&] { Type(1, QString::fromUtf8(c.typed)); }), 0);
        EXPECT_EQ(Cell(0, 1)->background().color(), TValueTablePanel::FaultColor);
        EXPECT_EQ(window->TB1->Position(), positionOfA);
    }
    // A valid number takes back both the colour and the tooltip of the last fault.
    Type(2, "3");
    EXPECT_EQ(Cell(0, 2)->background().color(), TValueTablePanel::InputColor);
    EXPECT_TRUE(Cell(0, 2)->toolTip().isEmpty());
}

TEST_F(ValueTablePanel, AnAbscissaTypedIntoAsRowMovesA) {
    ShowTable();
    // 1,234 * 50 = 61,7 rounds to position 62, and 62 / 50 = 1,24 is what the row shows
    // afterwards: A's row gives the slider's abscissa, not the typed one.
    Type(1, "1,234");
    EXPECT_EQ(window->TB1->Position(), 62);
    AwaitPicture();
    ComputeRows();
    EXPECT_EQ(Text(0, 1), "1,24");
}

TEST_F(ValueTablePanel, AClickOnARowMovesAToTheNearestSliderPosition) {
    ShowTable();
    // -0,011 * 50 = -0,55 goes to -1, the nearest position, and not to 0. Abscissas beyond the
    // slider's range end at its limits.
    const struct {
        const char* x;
        int position;
    } cases[] = {
        {"1,234", 62}, {"-0,011", -1}, {"1000", window->TB1->Max()}, {"-1000", window->TB1->Min()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Type(2, QString::fromUtf8(c.x));
        Click(3, 2);
        EXPECT_EQ(window->TB1->Position(), c.position);
        EXPECT_EQ(window->RunState.TrackPos1, c.position);
    }
    // Row 3 was never filled; A stays at the minimum, where the last case put it.
    Click(3, 3);
    EXPECT_EQ(window->TB1->Position(), window->TB1->Min()) << "an empty row moves nothing";
}

// Hands the panel invented rows instead of computed ones, so that the copied text can be compared
// character by character, and copies them with a click on D3. ShowFixture runs in the current
// language, so a test that wants another one sets it first.
class CopiedValueTable : public ValueTablePanel {
  protected:
    // A's row curved, a pole at 1 and a jump at 2, the row after them empty.
    void ShowFixture() {
        ShowTable();
        // The typed abscissas are those of the pole's and the jump's rows below, so grid and rows
        // agree.
        Type(2, "1");
        Type(3, "2");
        TPointRow a{.X = 0.5,
                    .F = 1.25,
                    .D1 = -2,
                    .D2 = 0.125,
                    .Kappa = 0.0125,
                    .Radius = 80,
                    .TangentSlope = -1.875,
                    .NormalSlope = 0.5};
        panel->ShowRows({a,
                         {.X = 1, .Status = TPointKind::Pole},
                         {.X = 2, .F = -0.75, .Status = TPointKind::Jump},
                         {}});
        window->D3->click();
    }

    // Empty when the clipboard holds nothing in that format, so a missing format fails the
    // comparison.
    QString Copied(const char* format) const {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data == nullptr ? QString() : QString::fromUtf8(data->data(format));
    }
};

// The copy carries the full values where the grid rounds: 0,0125 and -1,875 keep all their digits.
// Values a row lacks stay as empty fields, so each line has eight tabs, and the row without an
// abscissa is left out.
TEST_F(CopiedValueTable, AsTabSeparatedTextWithExactNumbers) {
    ShowFixture();
    EXPECT_EQ(Copied("text/plain"),
              "x\tf(x)\tf′(x)\tf″(x)\tκ(x)\tr\tAnstieg der Tangente\tNormale\tStatus\n"
              "0,5\t1,25\t-2\t0,125\t0,0125\t80\t-1,875\t0,5\t\n"
              "1\t\t\t\t\t\t\t\tPol\n"
              "2\t-0,75\t\t\t\t\t\t\tSprungstelle\n");
}

// The same rows as markup: an empty field still gets its cell, which keeps the columns aligned,
// and the charset line covers the letters outside ASCII in the header.
TEST_F(CopiedValueTable, AsAnHtmlTable) {
    ShowFixture();
    EXPECT_EQ(Copied("text/html"),
              "<meta charset=\"utf-8\">\n<table>\n"
              "<tr><th>x</th><th>f(x)</th><th>f′(x)</th><th>f″(x)</th><th>κ(x)</th><th>r</th>"
              "<th>Anstieg der Tangente</th><th>Normale</th><th>Status</th></tr>\n"
              "<tr><td>0,5</td><td>1,25</td><td>-2</td><td>0,125</td><td>0,0125</td><td>80</td>"
              "<td>-1,875</td><td>0,5</td><td></td></tr>\n"
              "<tr><td>1</td><td></td><td></td><td></td><td></td><td></td><td></td><td></td>"
              "<td>Pol</td></tr>\n"
              "<tr><td>2</td><td>-0,75</td><td></td><td></td><td></td><td></td><td></td><td></td>"
              "<td>Sprungstelle</td></tr>\n"
              "</table>\n");
}

TEST_F(CopiedValueTable, WithTheDecimalPointAndTheWordsOfEnglish) {
    ASSERT_TRUE(UseLanguage(TLanguage::English));
    // Lets the window take up the new language before the table is filled.
    QApplication::processEvents();
    AwaitPicture();
    ShowFixture();
    const QStringList lines = Copied("text/plain").split(QLatin1Char('\n'));
    // The header, three rows and the empty piece after the final line break.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "0.5\t1.25\t-2\t0.125\t0.0125\t80\t-1.875\t0.5\t");
    EXPECT_EQ(lines[2], "1\t\t\t\t\t\t\t\tpole");
    EXPECT_EQ(lines[3], "2\t-0.75\t\t\t\t\t\t\tjump");
    EXPECT_EQ(Text(1, 1), "1.25") << "the grid's numbers as well";
}

} // namespace
