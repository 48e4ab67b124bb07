#pragma once
// A message as a sentence template and its arguments: the template is German, the source
// language, with %1 to %9 where the arguments go, so that a translation may put them in
// another order. The command-line tool fills the German template as it stands; the plot
// translates it first (QCoreApplication::translate with Context).

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TMessage {
    const char* Context = "";  // of the translation
    const char* Template = ""; // UTF-8
    std::vector<std::string> Arguments;
};

// `text` with each %1 to %9 replaced by its argument in one pass, so that a % in an argument
// stays as it is; a placeholder without argument becomes empty, any other % stays.
std::string FilledTemplate(std::string_view text, std::span<const std::string> arguments);

// The message in German.
std::string GermanText(const TMessage& message);
