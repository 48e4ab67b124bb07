/*
 * Carries out the lesson commands of the Extras menu. The commands that need a file name ask for
 * one and hand it to Open or SaveAs, which return an empty text on success and otherwise the
 * reason, shown by Complain. The open lesson, its file name and the step shown are one shared
 * state: whatever changes them ends by enabling the step commands and renewing the window's title.
 * Open replaces the lesson without asking, so the menu's paths to it go through MayLeaveLesson
 * first.
 */
#include "lesson_commands.h"

#include "extras_menu.h"
#include "file_names.h"
#include "lesson/open_lesson.h"
#include "lesson_files.h"
#include "qtgraph/picture_files.h"
#include "settings.h"
#include "window/main_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <variant>

namespace {

// The user's settings are stored under these keys; renaming one loses the list or the folder kept
// so far.
const QString RecentKey = QStringLiteral("lessons/recent");
const QString FolderKey = QStringLiteral("lessons/folder");
const QString Extension = QStringLiteral("vellorind");

QStringList RecentLessons() {
    return VellorindSettings().value(RecentKey).toStringList();
}

} // namespace

// Needs the window's ExtrasMenu to exist already. The order of the calls is the order of the
// entries. QT_TRANSLATE_NOOP only marks a text for translation, so AddCommand receives the German
// source text.
TLessonCommands::TLessonCommands(TFInter& window) : QObject(&window), window_(window) {
    TExtrasMenu& menu = *window.ExtrasMenu;
    menu.Menu()->addSeparator();
    connect(menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Neue Lektion")), &QAction::triggered,
            this, &TLessonCommands::StartAnew);
    connect(
        menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Lektion öffnen…"), Qt::CTRL | Qt::Key_O),
        &QAction::triggered, this, &TLessonCommands::AskAndOpen);
    recent_ = menu.Menu()->addMenu(QString());
    recent_->setObjectName(QStringLiteral("RecentLessons"));
    connect(menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Lektion speichern…"),
                            Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            &QAction::triggered, this, &TLessonCommands::AskAndSave);
    connect(menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Schritt hinzufügen")),
            &QAction::triggered, this, &TLessonCommands::AddStep);
    previous_ = menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Vorheriger Schritt"),
                                Qt::ALT | Qt::Key_Left);
    connect(previous_, &QAction::triggered, this, [this] { Step(-1); });
    next_ = menu.AddCommand(QT_TRANSLATE_NOOP("TExtrasMenu", "Nächster Schritt"),
                            Qt::ALT | Qt::Key_Right);
    connect(next_, &QAction::triggered, this, [this] { Step(+1); });
    // Filled anew each time the menu opens, so lessons remembered since then appear; the call
    // below gives the submenu its title and enabled state before that.
    connect(menu.Menu(), &QMenu::aboutToShow, this, &TLessonCommands::ShowRecentLessons);
    ShowRecentLessons();
    EnableSteps();
}

// Nothing is changed until the file has been read, so a failure leaves the open lesson and the
// window alone.
QString TLessonCommands::Open(const QString& fileName) {
    std::variant<TLessonFile, QString> read = ReadLessonFile(fileName);
    if (const auto* why = std::get_if<QString>(&read)) return *why;
    TLessonFile& file = std::get<TLessonFile>(read);
    // The braces are evaluated from left to right: the lesson is copied out of the file before the
    // file is moved.
    lesson_ = TOpenLesson{file.Lesson, std::move(file)};
    fileName_ = fileName;
    Remember(fileName);
    ShowStep(0);
    return {};
}

// Works on a copy that replaces the open lesson only once the bytes are written, so a failed save
// leaves name, file and unsaved state as they were. An open lesson is written with the steps it
// has; the window's state is used only when none is open.
QString TLessonCommands::SaveAs(const QString& fileName) {
    TOpenLesson lesson = lesson_.value_or(TOpenLesson{{{}, {window_.LessonStepShown()}}, {}});
    std::string& name = lesson.Lesson.Name;
    // Must come before Text(), so that the file holds the name too. "kurven.a.vellorind" gives
    // "kurven.a".
    if (name.empty()) name = QFileInfo(fileName).completeBaseName().toStdString();
    std::string text = lesson.Text();
    const QString error = SaveBytes(QByteArray::fromStdString(text), fileName);
    if (!error.isEmpty()) return error;
    lesson.File = TLessonFile{std::move(text), lesson.Lesson};
    lesson_ = std::move(lesson);
    fileName_ = fileName;
    Remember(fileName);
    EnableSteps();
    window_.ShowTitle();
    return {};
}

// The step goes to the end even when an earlier one is shown, and a full lesson is left unchanged.
// The window already shows the new step, so only the number moves.
void TLessonCommands::AddStep() {
    if (!lesson_) lesson_ = TOpenLesson{};
    std::vector<TLessonStep>& steps = lesson_->Lesson.Steps;
    if (static_cast<int>(steps.size()) >= MostLessonSteps) return;
    steps.push_back(window_.LessonStepShown());
    step_ = static_cast<int>(steps.size()) - 1;
    EnableSteps();
    window_.ShowTitle();
}

// The plot stays as it is. Without a lesson the step is 0, which SaveAs and EnableSteps count on.
void TLessonCommands::StartAnew() {
    if (!MayLeaveLesson()) return;
    lesson_.reset();
    fileName_.clear();
    step_ = 0;
    EnableSteps();
    window_.ShowTitle();
}

void TLessonCommands::Step(int by) {
    if (!lesson_) return;
    const int last = static_cast<int>(lesson_->Lesson.Steps.size()) - 1;
    // With five steps and step_ at 4, going on gives clamp(5, 0, 4) = 4, so nothing is shown again
    // and changes made in the window stay. The max keeps the upper bound from falling to -1 when
    // there are no steps.
    const int step = std::clamp(step_ + by, 0, std::max(last, 0));
    if (step != step_) ShowStep(step);
}

QString TLessonCommands::TitleSuffix() const {
    if (!lesson_) return {};
    // One arg call with all three texts, so a "%2" within a lesson's name is not taken for a
    // placeholder.
    return QStringLiteral(" – %1 (%2/%3)")
        .arg(Name(), QString::number(step_ + 1), QString::number(lesson_->Lesson.Steps.size()));
}

bool TLessonCommands::MayLeaveLesson() {
    if (!lesson_ || !lesson_->Unsaved()) return true;
    QMessageBox question(QMessageBox::Question, Name(), tr("Änderungen an der Lektion speichern?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    question.button(QMessageBox::Save)->setText(tr("Speichern"));
    question.button(QMessageBox::Discard)->setText(tr("Verwerfen"));
    question.button(QMessageBox::Cancel)->setText(tr("Abbrechen"));
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    // False when the file dialog is cancelled or writing fails, so the lesson is not given up.
    case QMessageBox::Save: return Save();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

// Needs an open lesson; both callers check for one first.
QString TLessonCommands::Name() const {
    const std::string& name = lesson_->Lesson.Name;
    return name.empty() ? tr("Neue Lektion") : QString::fromStdString(name);
}

// `step` must be a valid index into the open lesson's steps; it is not checked here. It is stored
// first because the title and the step commands read it.
void TLessonCommands::ShowStep(int step) {
    step_ = step;
    window_.ShowLessonStep(lesson_->Lesson.Steps[static_cast<std::size_t>(step)]);
    EnableSteps();
    window_.ShowTitle();
}

void TLessonCommands::AskAndOpen() {
    // Only asks and closes nothing: if the file dialog is then cancelled, the old lesson is still
    // open, unsaved changes included.
    if (!MayLeaveLesson()) return;
    const QString fileName = QFileDialog::getOpenFileName(
        &window_, tr("Lektion öffnen"), VellorindSettings().value(FolderKey).toString(),
        tr("Lektionen (*.vellorind)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (!fileName.isEmpty()) Complain(tr("Lektion öffnen"), Open(fileName));
}

bool TLessonCommands::Save() {
    if (fileName_.isEmpty()) return AskAndSave();
    const QString error = SaveAs(fileName_);
    Complain(tr("Lektion speichern"), error);
    return error.isEmpty();
}

bool TLessonCommands::AskAndSave() {
    const QString start =
        fileName_.isEmpty() ? VellorindSettings().value(FolderKey).toString() : fileName_;
    // Whether to replace a file is asked once the name has its extension.
    const QString fileName = QFileDialog::getSaveFileName(
        &window_, tr("Lektion speichern"), start, tr("Lektionen (*.vellorind)"), nullptr,
        QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    if (fileName.isEmpty()) return false;
    const QString named = ConfirmedSaveName(window_, tr("Lektion speichern"), fileName, Extension);
    if (named.isEmpty()) return false;
    const QString error = SaveAs(named);
    Complain(tr("Lektion speichern"), error);
    return error.isEmpty();
}

// The last lessons opened or saved, newest first; the folder for the next dialog.
void TLessonCommands::Remember(const QString& fileName) {
    // Absolute, so that one file reached from different folders is one entry.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList recent = RecentLessons();
    // Removing before prepending moves a known lesson to the front: a, b, c becomes b, a, c when b
    // is opened.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > MostRecentLessons)
        recent.removeLast();
    QSettings settings = VellorindSettings();
    settings.setValue(RecentKey, recent);
    settings.setValue(FolderKey, QFileInfo(path).absolutePath());
    // The lesson is already opened or saved by now; a failure here costs only the list and the
    // folder.
    if (!KeepSettings(settings)) window_.ExtrasMenu->SayChoicesAreNotKept();
}

void TLessonCommands::ShowRecentLessons() {
    recent_->setTitle(tr("Zuletzt geöffnete Lektionen"));
    recent_->clear();
    const QStringList recent = RecentLessons();
    for (const QString& path : recent) {
        // A single & would mark a shortcut letter in a menu and vanish from the name, so it is
        // doubled.
        QAction* action = recent_->addAction(
            QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            // A file that is gone stays in the list, and Open says why when it is chosen.
            if (MayLeaveLesson()) Complain(tr("Lektion öffnen"), Open(path));
        });
    }
    recent_->setEnabled(!recent.isEmpty());
}

// Without a lesson the count is 0 and both are off. With three steps and step_ at 2, 3 < 3 fails
// and only the previous step is offered.
void TLessonCommands::EnableSteps() {
    const int count = lesson_ ? static_cast<int>(lesson_->Lesson.Steps.size()) : 0;
    previous_->setEnabled(step_ > 0 && count > 0);
    next_->setEnabled(step_ + 1 < count);
}

// An empty error shows nothing, so callers pass on a result without testing it.
void TLessonCommands::Complain(const QString& title, const QString& error) const {
    if (!error.isEmpty()) QMessageBox::warning(&window_, title, error);
}
