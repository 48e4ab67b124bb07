#pragma once
// Lessons in the window: a teacher opens a prepared lesson, steps through it, adds the
// window's state as a step and saves it. The Extras menu holds the commands and the last five
// lessons opened; while one is open the title bar names it and the step shown. Each part works
// without its dialog, so that tests and the command line drive it.

#include "lesson/open_lesson.h"

#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class TFInter;

class TLessonCommands : public QObject {
    Q_OBJECT
  public:
    explicit TLessonCommands(TFInter& window);

    // Opens the lesson in `fileName` at its first step; an empty result when it is shown, else
    // why not, with the window as it was.
    QString Open(const QString& fileName);
    // Writes the lesson open, or one of the window's state, to `fileName` at once or not at all;
    // an empty result when it is written, else why not.
    QString SaveAs(const QString& fileName);
    // Appends the window's state as the lesson's last step, starting a lesson if none is open.
    void AddStep();
    // Closes the open lesson once nothing unsaved is lost, so that the next step added starts
    // a new one.
    void StartAnew();
    // Shows the next or the previous step; nothing at either end or without a lesson.
    void Step(int by);

    bool IsOpen() const { return lesson_.has_value(); }
    const TLesson* Lesson() const { return lesson_ ? &lesson_->Lesson : nullptr; }
    // Whether the open lesson has steps or a name its file does not have yet.
    bool Unsaved() const { return lesson_ && lesson_->Unsaved(); }
    int StepShown() const { return step_; } // from 0
    // " – Name (2/5)" while a lesson is open, for the title bar.
    QString TitleSuffix() const;

    // Before the open lesson gives way to another or the window closes: true when nothing is
    // lost, since nothing was unsaved, the user saved it or let it go; false when they cancel
    // (or saving failed). Asks "Änderungen an der Lektion speichern?" while anything is unsaved.
    bool MayLeaveLesson();

    static constexpr int MostRecentLessons = 5;

  private:
    void AskAndOpen();
    // Saves to the lesson's own file, or asks for one; false when it is not saved.
    bool Save();
    bool AskAndSave();
    QString Name() const; // of the open lesson, "Neue Lektion" when it has none
    void ShowStep(int step);
    void Remember(const QString& fileName);
    void ShowRecentLessons();
    void EnableSteps();
    void Complain(const QString& title, const QString& error) const;

    TFInter& window_;
    std::optional<TOpenLesson> lesson_;
    QString fileName_; // where the open lesson came from or went; empty for a new one
    int step_ = 0;
    QMenu* recent_ = nullptr;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
};
