#pragma once
// Captions that follow the language in use. A control keeps what its caption was made of, a
// text of the configuration script or a slider's value, so that RenewCaptions can make it anew
// after a change of language.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QWidget;

// A text of the configuration script (Windows-1252) in the language in use: its translation in
// the context "Script", in which builtin_script.cpp marks the script's texts.
QString ScriptText(std::string_view text);

// The caption of a label, button or panel: a text of the script, or a slider's value with the
// decimal mark of the language in use.
void ShowScriptCaption(QWidget* control, std::string_view text);
void ShowValueCaption(QLabel* label, double value);

// The description, one text of the script a line.
void ShowScriptDescription(QPlainTextEdit* memo, const std::vector<std::string>& lines);

// Makes each caption and description below `window` that the functions above set anew.
void RenewCaptions(const QWidget& window);
