/*
 * Builds the text of the about box from translated paragraphs and hangs the command that opens it
 * at the end of the Extras menu, after a separator. The text is put together at each click, so it
 * follows the language in use then.
 */
#include "about.h"

#include "extras_menu.h"
#include "vellorind/version.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QtGlobal>
#include <string_view>

namespace {

// The context of the box's texts in the translation.
struct TAbout {
    Q_DECLARE_TR_FUNCTIONS(TAbout)
};

// The size is passed along because a string_view need not end in a zero byte.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString AboutText() {
    const QString paragraph = QStringLiteral("<p>%1</p>");
    return paragraph.arg(
               TAbout::tr("<b>Vellorind</b> Version %1").arg(FromView(VellorindVersion))) +
           paragraph.arg(TAbout::tr("Zeigt den Graphen einer Funktion, die Tangente in einem "
                                    "Punkt A und die Krümmung des Graphen.")) +
           paragraph.arg(TAbout::tr("Mit Qt %1").arg(QString::fromLatin1(qVersion()))) +
           paragraph.arg(TAbout::tr("Handbuch: man vellorind und man vellorind-eval (in %1)")
                             .arg(FromView(VellorindManualFolder)));
}

void AddAboutCommand(TExtrasMenu& extras, QWidget* window) {
    extras.Menu()->addSeparator();
    // QT_TRANSLATE_NOOP only marks the text for translation; AddCommand gets the German source.
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(extras.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Über Vellorind")),
                     &QAction::triggered, window, [window] {
                         QMessageBox::about(window, TAbout::tr("Über Vellorind"), AboutText());
                     });
}
