#include "format/message_template.h"

// Copies the template byte by byte and puts arguments in place of placeholders.
std::string FilledTemplate(std::string_view text, std::span<const std::string> arguments) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        if (!placeholder) {
            filled += text[i];
            continue;
        }
        // The increment steps onto the digit and the loop then passes it. Only one digit counts:
        // "%12" is argument 1 followed by "2".
        const auto index = static_cast<std::size_t>(text[++i] - '1');
        if (index < arguments.size()) filled += arguments[index];
    }
    return filled;
}

std::string GermanText(const TMessage& message) {
    return FilledTemplate(message.Template, message.Arguments);
}
