#include "expr/diagnosis.h"

#include "elementary_functions.h"
#include "eval_context.h"
#include "formula_advice.h"
#include "keyword_routines.h"
#include "keyword_table.h"
#include "parser.h"
#include "portable/portable.h"
#include "reading_log.h"
#include "scanner.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The text as the parser reads it, and the way back to the text as typed.
struct TReading {
    std::string_view typed;
    std::u32string_view typedCharacters; // one for each byte, or none
    std::string normalised;
    std::vector<std::size_t> positions; // in `typed`, for each character of `normalised`
    std::ptrdiff_t length;
    bool cut; // `normalised` lacks the end of `typed`
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The first position of `typed` that no character of the reading comes from; 0 if none.
std::size_t FirstCutPosition(std::string_view typed, const std::vector<std::size_t>& positions) {
    const auto after = positions.empty() ? 0 : positions.back();
    const auto rest = typed.find_first_not_of(' ', after);
    return rest == std::string_view::npos ? 0 : rest + 1;
}

TReading ReadingOf(std::string_view typed, std::u32string_view typedCharacters) {
    auto normalised = NormaliseFormula(typed);
    auto positions = TypedPositions(typed, normalised);
    const auto length = static_cast<std::ptrdiff_t>(normalised.size());
    const bool cut = FirstCutPosition(typed, positions) != 0;
    const bool oneForEachByte = typedCharacters.size() == typed.size();
    return {.typed = typed,
            .typedCharacters = oneForEachByte ? typedCharacters : std::u32string_view(),
            .normalised = std::move(normalised),
            .positions = std::move(positions),
            .length = length,
            .cut = cut};
}

int CharAt(const TReading& reading, std::ptrdiff_t at) {
    return at >= 1 && at <= reading.length
               ? static_cast<unsigned char>(reading.normalised[static_cast<std::size_t>(at - 1)])
               : EndOfText;
}

std::size_t TypedAt(const TReading& reading, std::ptrdiff_t at) {
    return reading.positions[static_cast<std::size_t>(at - 1)];
}

// The typed bytes that the characters from `at` up to `end` come from.
std::string TypedSpan(const TReading& reading, std::ptrdiff_t at, std::ptrdiff_t end) {
    const auto first = TypedAt(reading, at);
    const auto last = TypedAt(reading, std::min(end, reading.length + 1) - 1);
    return std::string(reading.typed.substr(first - 1, last - first + 1));
}

std::string_view NormalisedSpan(const TReading& reading, std::ptrdiff_t at, std::ptrdiff_t end) {
    return std::string_view(reading.normalised)
        .substr(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(end - at));
}

TFormulaDiagnosis At(const TReading& reading, TDiagnosisKind kind, std::ptrdiff_t at) {
    return {.kind = kind, .position = TypedAt(reading, at), .text = TypedSpan(reading, at, at + 1)};
}

TFormulaDiagnosis UnknownCharacter(const TReading& reading, std::ptrdiff_t at) {
    auto diagnosis = At(reading, TDiagnosisKind::UnknownCharacter, at);
    const auto byte = static_cast<unsigned char>(diagnosis.text.front());
    if (!reading.typedCharacters.empty()) {
        diagnosis.typed = reading.typedCharacters[diagnosis.position - 1];
    }
    diagnosis.replacement = ReplacementFor(diagnosis.typed, byte);
    return diagnosis;
}

// Where the numeral read last begins and ends.
struct TNumeral {
    std::ptrdiff_t at = 0;
    std::ptrdiff_t end = 0;
};

// What stands before `at`: the numeral that ends there, or the character.
std::string Preceding(const TReading& reading, std::ptrdiff_t at, TNumeral numeral) {
    return numeral.end == at ? TypedSpan(reading, numeral.at, numeral.end)
                             : TypedSpan(reading, at - 1, at);
}

// A character that is no operator where one belongs.
TFormulaDiagnosis InsteadOfOperator(const TReading& reading, std::ptrdiff_t at, TNumeral numeral) {
    const int c = CharAt(reading, at);
    const bool afterNumeral = numeral.end == at;
    if (afterNumeral && (c == 'E' || c == 'e')) {
        const auto exponent = ExponentAfter(std::string_view(reading.normalised).substr(at));
        if (!exponent.empty()) {
            auto diagnosis = At(reading, TDiagnosisKind::NumberWithExponent, at);
            diagnosis.before = TypedSpan(reading, numeral.at, numeral.end);
            diagnosis.replacement =
                WithoutExponent(NormalisedSpan(reading, numeral.at, numeral.end), exponent);
            return diagnosis;
        }
    }
    if (!StartsOperand(c)) return UnknownCharacter(reading, at);
    auto diagnosis = At(reading, TDiagnosisKind::MissingOperator, at);
    diagnosis.before = Preceding(reading, at, numeral);
    if (diagnosis.text == ",") diagnosis.replacement = ';';
    return diagnosis;
}

std::optional<TFormulaDiagnosis> AtNumeral(const TReading& reading, const TReadingEvent& event) {
    if (ReadsAsWritten(NormalisedSpan(reading, event.at, event.end))) return std::nullopt;
    auto diagnosis = At(reading, TDiagnosisKind::MalformedNumber, event.at);
    diagnosis.text = TypedSpan(reading, event.at, event.end);
    return diagnosis;
}

std::optional<TFormulaDiagnosis> AtKConstant(const TReading& reading, std::ptrdiff_t at) {
    const int selector = CharAt(reading, at + 1);
    if (selector >= '0' && selector <= '6') return std::nullopt;
    const bool zero = selector >= '7' && selector <= '9';
    auto diagnosis =
        At(reading, zero ? TDiagnosisKind::ZeroConstant : TDiagnosisKind::SwallowingConstant, at);
    diagnosis.text = TypedSpan(reading, at, at + 2);
    return diagnosis;
}

// The letters and digits of a function name from `at`.
std::string_view NameLetters(const TReading& reading, std::ptrdiff_t at, std::ptrdiff_t end) {
    const auto name = NormalisedSpan(reading, at, std::min(end, reading.length + 1));
    const auto letters = portable::find_if_not(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    return name.substr(0, static_cast<std::size_t>(letters - name.begin()));
}

// The first character of the name that a blank parted from the one before it, as typed; `end`
// where none did.
std::ptrdiff_t AfterBlank(const TReading& reading, std::ptrdiff_t at, std::ptrdiff_t end) {
    for (auto i = at + 1; i < end; ++i)
        if (TypedAt(reading, i) - TypedAt(reading, i - 1) > 1) return i;
    return end;
}

// A keyword's name needs its "(" right after it; any other name is unknown. The reading drops
// blanks, so "SIN X" reads as the name SINX: a keyword before the blank lacks its bracket.
std::optional<TFormulaDiagnosis> AtName(const TReading& reading, const TReadingEvent& event) {
    auto letters = NameLetters(reading, event.at, event.end);
    auto lettersEnd = event.at + static_cast<std::ptrdiff_t>(letters.size());
    if (!IsKeywordCode(FunctionCode(letters))) {
        const auto blank = AfterBlank(reading, event.at, lettersEnd);
        const auto beforeBlank = letters.substr(0, static_cast<std::size_t>(blank - event.at));
        if (blank < lettersEnd && IsKeywordCode(FunctionCode(beforeBlank))) {
            letters = beforeBlank;
            lettersEnd = blank;
        }
    }
    const bool bracketFollows = CharAt(reading, lettersEnd) == '(' && lettersEnd + 1 == event.end;
    const bool keyword = IsKeywordCode(FunctionCode(letters));
    if (keyword && bracketFollows) return std::nullopt;
    auto diagnosis = At(
        reading, keyword ? TDiagnosisKind::FunctionWithoutBracket : TDiagnosisKind::UnknownFunction,
        event.at);
    diagnosis.text = TypedSpan(reading, event.at, lettersEnd);
    if (keyword) diagnosis.replacement = std::string(letters) + "(\u2026)";
    return diagnosis;
}

std::optional<TFormulaDiagnosis> AtMissingOperand(const TReading& reading, std::ptrdiff_t at) {
    const int c = CharAt(reading, at);
    if (c == EndOfText) return At(reading, TDiagnosisKind::DanglingEnd, at - 1);
    if (PrecedenceOf(c) < 0) return UnknownCharacter(reading, at);
    if (c == '*' && CharAt(reading, at - 1) == '*') {
        auto diagnosis = At(reading, TDiagnosisKind::PowerWithStars, at - 1);
        diagnosis.text = TypedSpan(reading, at - 1, at + 1);
        diagnosis.replacement = '^';
        return diagnosis;
    }
    return At(reading, TDiagnosisKind::MissingOperand, at);
}

// A closing bracket with none open ends the reading; a '|' before an operand more likely
// opens a magnitude that lacks an operator before it.
std::optional<TFormulaDiagnosis> AtCloser(const TReading& reading, const TReadingEvent& event,
                                          TNumeral numeral) {
    if (event.depth > 0) return std::nullopt;
    if (CharAt(reading, event.at) == '|' && StartsOperand(CharAt(reading, event.at + 1))) {
        auto diagnosis = At(reading, TDiagnosisKind::MissingOperator, event.at);
        diagnosis.before = Preceding(reading, event.at, numeral);
        return diagnosis;
    }
    return At(reading, TDiagnosisKind::SurplusBracket, event.at);
}

// The last character is never read as an operator: an operator there lacks its operand, and
// a closing bracket there must close one.
std::optional<TFormulaDiagnosis> AtTextEnd(const TReading& reading, const TReadingEvent& event,
                                           TNumeral numeral) {
    if (event.at != reading.length) return std::nullopt;
    const int c = CharAt(reading, event.at);
    if (PrecedenceOf(c) > 0) return At(reading, TDiagnosisKind::DanglingEnd, event.at);
    if (PrecedenceOf(c) == 0) {
        if (event.depth > 0) return std::nullopt;
        return At(reading, TDiagnosisKind::SurplusBracket, event.at);
    }
    return InsteadOfOperator(reading, event.at, numeral);
}

TFormulaDiagnosis TextCut(const TReading& reading) {
    return {.kind = TDiagnosisKind::TextCut,
            .position = FirstCutPosition(reading.typed, reading.positions)};
}

bool AtEndOfText(const TReading& reading, const TReadingEvent& event) {
    return event.kind == TReadingEvent::TextEnd ||
           (event.kind == TReadingEvent::NoOperand && event.at > reading.length);
}

std::optional<TFormulaDiagnosis> Examine(const TReading& reading, const TReadingEvent& event,
                                         TNumeral numeral) {
    if (reading.cut && AtEndOfText(reading, event)) return TextCut(reading);
    switch (event.kind) {
    case TReadingEvent::Numeral: return AtNumeral(reading, event);
    case TReadingEvent::KConstant: return AtKConstant(reading, event.at);
    case TReadingEvent::KeywordName:
    case TReadingEvent::UnknownName: return AtName(reading, event);
    case TReadingEvent::NoOperand: return AtMissingOperand(reading, event.at);
    case TReadingEvent::NoOperator: return InsteadOfOperator(reading, event.at, numeral);
    case TReadingEvent::Closer: return AtCloser(reading, event, numeral);
    case TReadingEvent::TextEnd: return AtTextEnd(reading, event, numeral);
    case TReadingEvent::TooDeep: return At(reading, TDiagnosisKind::TooDeep, event.at);
    }
    return std::nullopt;
}

// The first event that shows a fault. The reading has ended once the text ends where an
// operator could follow, whatever events the enclosing levels add.
std::optional<TFormulaDiagnosis> FirstFault(const TReading& reading,
                                            const std::vector<TReadingEvent>& events) {
    TNumeral numeral;
    for (const auto& event : events) {
        if (auto diagnosis = Examine(reading, event, numeral)) return diagnosis;
        if (event.kind == TReadingEvent::TextEnd) break;
        if (event.kind == TReadingEvent::Numeral) numeral = {event.at, event.end};
    }
    if (reading.cut) return TextCut(reading);
    return std::nullopt;
}

using R = TKeywordRoutine;

// A keyword that has a value only for some arguments: its routine and how to say it has none.
struct TLimitedKeyword {
    int code;
    TKeywordRoutine routine;
    TArgumentLimit limit;
};

std::optional<TLimitedKeyword> LimitedKeyword(int code) {
    const TKeywordFacts facts = KeywordFacts(code);
    if (!facts.limit) return std::nullopt;
    return TLimitedKeyword{code, facts.routine, *facts.limit};
}

// Where a limited keyword has a value.
bool Defined(const TLimitedKeyword& keyword, double argument) {
    switch (keyword.routine) {
    case R::HyperbolicTangent: return HyperbolicTangentDefined(argument);
    case R::HyperbolicCotangent: return HyperbolicCotangentDefined(argument);
    case R::EulerPhi: return EulerPhiDefined(argument);
    default: return true; // the table limits no other keyword
    }
}

// The value of its plain function where it has one.
double ValueWhereDefined(const TLimitedKeyword& keyword, double argument) {
    TEvaluatorState untouched; // where the keyword has a value it sets no status
    if (keyword.routine == R::EulerPhi) return EulerPhi(argument, untouched);
    return ElementaryFunction(keyword.code)(argument, untouched);
}

// Nothing in the program fills the auxiliary formulas: each of F1 to F5 reads an empty one.
bool IsEmptyAuxFormula(int code) {
    return IsAuxFormula(KeywordFacts(code).routine);
}

// The call's keyword, named as typed.
TFormulaDiagnosis AtCall(const TReading& reading, const TKeywordCall& call, TDiagnosisKind kind) {
    const auto letters =
        static_cast<std::ptrdiff_t>(NameLetters(reading, call.at, call.end).size());
    return {.kind = kind,
            .position = TypedAt(reading, call.at),
            .text = TypedSpan(reading, call.at, call.at + letters)};
}

std::optional<TFormulaDiagnosis> CallWithoutValue(const TReading& reading,
                                                  const TKeywordCall& call) {
    if (IsEmptyAuxFormula(call.code)) return AtCall(reading, call, TDiagnosisKind::EmptyAuxFormula);
    const auto limited = LimitedKeyword(call.code);
    if (limited && call.argument && !Defined(*limited, *call.argument))
        return AtCall(reading, call, limited->limit.outOfRange);
    return std::nullopt;
}

using TCallDiagnosis = std::optional<TFormulaDiagnosis> (*)(const TReading& reading,
                                                            const TKeywordCall& call);

// The first call, in the order of the names, that `diagnosis` finds something in.
std::optional<TFormulaDiagnosis> FirstCall(const TReading& reading, const TReadingLog& log,
                                           TCallDiagnosis diagnosis) {
    for (const TKeywordCall& call : log.calls) {
        if (auto found = diagnosis(reading, call)) return found;
    }
    return std::nullopt;
}

std::optional<TFormulaDiagnosis> LimitedArgument(const TReading& reading,
                                                 const TKeywordCall& call) {
    const auto limited = LimitedKeyword(call.code);
    if (!limited || call.argument) return std::nullopt;
    return AtCall(reading, call, limited->limit.range);
}

TReadingLog LogOf(const TReading& reading) {
    TEvalContext context(reading.normalised);
    TReadingLog log;
    log.formula = ParseExpression(context, log);
    return log;
}

// A formula that is a constant above ValueLimit, whose every result fails (esRange).
std::optional<TFormulaDiagnosis> ConstantAboveLimit(const TReadingLog& log) {
    if (!log.formula.number || !(*log.formula.number > ValueLimit)) return std::nullopt;
    return TFormulaDiagnosis{.kind = TDiagnosisKind::ConstantAboveLimit, .position = 1};
}

} // namespace

std::optional<double> ConstantKeywordValue(int code, double argument) {
    const auto limited = LimitedKeyword(code);
    if (!limited || !Defined(*limited, argument)) return std::nullopt;
    return ValueWhereDefined(*limited, argument);
}

std::optional<TFormulaDiagnosis> DiagnoseFormula(std::string_view text, std::u32string_view typed) {
    if (IsBlank(text)) return TFormulaDiagnosis{.kind = TDiagnosisKind::EmptyFormula};
    const TReading reading = ReadingOf(text, typed);
    const TReadingLog log = LogOf(reading);
    if (auto fault = FirstFault(reading, log.events)) return fault;
    if (auto call = FirstCall(reading, log, CallWithoutValue)) return call;
    return ConstantAboveLimit(log);
}

std::optional<TFormulaDiagnosis> ArgumentRangeNote(std::string_view text,
                                                   std::u32string_view typed) {
    if (IsBlank(text)) return std::nullopt;
    const TReading reading = ReadingOf(text, typed);
    return FirstCall(reading, LogOf(reading), LimitedArgument);
}
