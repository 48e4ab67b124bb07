#pragma once
// The modal dialogs a command opens, answered as a user would answer them: each answer in turn
// gets the dialog open at its time. A dialog beyond the answers is rejected, so that a test
// whose command asks more than it expects fails instead of waiting for a click.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using TDialogAnswer = std::function<void(QWidget& dialog)>;

// What a dialog asked or said: a message box's text, the title of any other.
inline QString DialogText(QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return box->text();
    return dialog.windowTitle();
}

// The texts of the dialogs `command` opened, in order, each answered by the answer of its turn.
template <typename TCommand>
QStringList AnswerDialogs(TCommand&& command, const std::vector<TDialogAnswer>& answers) {
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        seen << DialogText(*dialog);
        if (static_cast<std::size_t>(seen.size()) <= answers.size())
            answers[static_cast<std::size_t>(seen.size() - 1)](*dialog);
        else if (auto* unexpected = qobject_cast<QDialog*>(dialog))
            unexpected->reject();
    });
    poll.start(10);
    std::forward<TCommand>(command)();
    return seen;
}

// The dialog as the kind an answer expects; a failed test, and the dialog rejected, when it is
// another, so that the command goes on.
template <typename TDialog>
TDialog* Expected(QWidget& dialog) {
    auto* expected = qobject_cast<TDialog*>(&dialog);
    if (expected == nullptr) {
        ADD_FAILURE() << "unexpected dialog: " << DialogText(dialog).toStdString();
        if (auto* other = qobject_cast<QDialog*>(&dialog)) other->reject();
    }
    return expected;
}

// A file dialog given a name, as if typed and confirmed.
inline TDialogAnswer TypeFileName(const QString& name) {
    return [name](QWidget& dialog) {
        if (auto* files = Expected<QFileDialog>(dialog)) {
            files->selectFile(name);
            // selectFile leaves the name field alone while it has the focus: type into it.
            if (auto* typed = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                typed->setText(name);
            static_cast<QDialog*>(files)->accept(); // QFileDialog's own is protected
        }
    };
}

// An input dialog given a text and confirmed.
inline TDialogAnswer TypeText(const QString& text) {
    return [text](QWidget& dialog) {
        if (auto* input = Expected<QInputDialog>(dialog)) {
            input->setTextValue(text);
            input->accept();
        }
    };
}

// A message box's only button, or a dialog's "OK".
inline void Dismiss(QWidget& dialog) {
    if (auto* box = Expected<QDialog>(dialog)) box->accept();
}

// A dialog's "Abbrechen".
inline void Reject(QWidget& dialog) {
    if (auto* box = Expected<QDialog>(dialog)) box->reject();
}

// A message box's button clicked by its label.
inline TDialogAnswer Click(const QString& label) {
    return [label](QWidget& dialog) {
        auto* box = Expected<QMessageBox>(dialog);
        if (box == nullptr) return;
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == label) return button->click();
        ADD_FAILURE() << "no button " << label.toStdString();
        box->reject();
    };
}
