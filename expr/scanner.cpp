#include "scanner.h"

#include "keywords.h"
#include "portable/portable.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

void RemoveBlanks(std::string& text) {
    if (text.find_first_not_of(' ') == std::string::npos) {
        text.resize(1); // a text of blanks keeps one
        return;
    }
    std::erase(text, ' ');
}

// "(-X^" anywhere gives the minus the weak binding of school mathematics; the text after each
// such place is cut to 255 characters.
void BindMinusBeforePowers(std::string& text) {
    constexpr std::string_view pattern = "(-X^";
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at)) {
        text = text.substr(0, at + 1) + "0" + text.substr(at + 1, 255);
    }
}

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

bool IsNumberChar(int c) {
    return c == '.' || IsDigit(c) || c == AccentedE;
}

// A numeral too long for a double overflows to infinity or underflows to 0.
double DecimalValue(std::string_view numeral) {
    double value = 0;
    const auto [end, error] = portable::from_chars(numeral.data(), numeral.data() + numeral.size(),
                                                   value, std::chars_format::fixed);
    if (error != std::errc::result_out_of_range) return value;
    const auto integerDigits = numeral.substr(0, numeral.find('.'));
    const bool atLeastOne = integerDigits.find_first_not_of('0') != std::string_view::npos;
    return atLeastOne ? std::numeric_limits<double>::infinity() : 0.0;
}

// Where a second point or an é spoils the numeral; npos if nothing does.
std::size_t SpoilerOf(std::string_view run) {
    const auto point = run.find('.');
    const auto secondPoint = point == std::string_view::npos ? point : run.find('.', point + 1);
    return std::min(secondPoint, run.find(static_cast<char>(AccentedE)));
}

// A spoiled numeral's digits before the spoiler count as a whole number with the point
// ignored ("1.2.3" is 12).
double NumeralValue(std::string_view run) {
    const auto spoiler = SpoilerOf(run);
    if (spoiler == std::string_view::npos) {
        return run == "." ? 0.0 : DecimalValue(run);
    }
    std::string digits;
    portable::copy_if(run.substr(0, spoiler), std::back_inserter(digits), IsDigit);
    return digits.empty() ? 0.0 : DecimalValue(digits);
}

} // namespace

int PrecedenceOf(int c) {
    switch (c) {
    case '+':
    case '-':
    case '#':
    case '&':
    case '<':
    case '>':
    case ';': return 1;
    case '*':
    case MiddleDot:
    case '/':
    case '%':
    case '~': return 2;
    case '^':
    case '\\': return 3;
    case ')':
    case ']':
    case '|': return 0;
    default: return -1;
    }
}

std::string NormaliseFormula(std::string_view text) {
    std::string normalised(text);
    if (normalised.empty()) return normalised;
    portable::replace(normalised, ',', '.');
    RemoveBlanks(normalised);
    if (normalised.front() == '-') normalised.insert(0, 1, '0');
    if (normalised.front() == '+') normalised.insert(0, 1, '0');
    BindMinusBeforePowers(normalised);
    return normalised;
}

std::vector<std::size_t> TypedPositions(std::string_view text, std::string_view normalised) {
    std::vector<std::size_t> positions;
    positions.reserve(normalised.size());
    std::size_t at = 0; // 0-based in `text`
    for (const char c : normalised) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        positions.push_back(at + 1);
        // An inserted 0 is followed by the sign it stands for, never by a typed 0.
        if (at < text.size() && (text[at] == c || (text[at] == ',' && c == '.'))) ++at;
    }
    return positions;
}

bool ReadsAsWritten(std::string_view numeral) {
    return SpoilerOf(numeral) == std::string_view::npos && numeral != ".";
}

double ReadNumber(TEvalContext& context) {
    const auto start = context.position;
    while (IsNumberChar(CurrentChar(context)))
        ++context.position;
    const std::string_view text(context.text);
    return NumeralValue(text.substr(start - 1, context.position - start));
}

bool ReadOperator(TEvalContext& context) {
    if (context.position >= context.length) {
        context.lookaheadPrecedence = 0;
        return true;
    }
    const int op = CurrentChar(context);
    ++context.position;
    const int precedence = PrecedenceOf(op);
    context.lookaheadOperator = static_cast<unsigned char>(op);
    context.lookaheadPrecedence = static_cast<std::uint8_t>(precedence < 0 ? 0 : precedence);
    return precedence >= 0;
}

int LookUpFunction(TEvalContext& context) {
    const auto rest = std::string_view(context.text).substr(context.position - 1);
    const auto bracket = rest.find('(');
    const int code = FunctionCode(rest.substr(0, bracket));
    const auto consumed = bracket == std::string_view::npos ? rest.size() : bracket + 1;
    context.position += static_cast<std::ptrdiff_t>(consumed);
    return code;
}
