#pragma once
// The state of one reading of a formula: the normalised text, the scanner's position and
// lookahead, and the operator levels of the parser.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Windows-1252 characters with a meaning in formulas.
inline constexpr int EulerSign = 0xC9; // É: Euler's number
inline constexpr int MiddleDot = 0xB7; // ·: product
inline constexpr int AccentedE = 0xE9; // é: read as part of a number
inline constexpr int EndOfText = -1;   // what every position beyond the text reads as

// The values a formula reads from outside its text.
enum class TVariable : std::uint8_t { X, P, Q, R };

struct TSavedLevel {
    unsigned char levelOperator;
    std::uint8_t levelPrecedence;
};

struct TEvalContext {
    explicit TEvalContext(std::string normalisedText);

    std::string text;
    std::ptrdiff_t length;
    std::ptrdiff_t position = 1; // 1-based index of the next unread character
    unsigned char lookaheadOperator = 0;
    std::uint8_t lookaheadPrecedence = 0;
    unsigned char levelOperator = 0;
    std::uint8_t levelPrecedence = 0;
    std::vector<TSavedLevel> SavedLevels;
    int nestingDepth = 0;
};

// The character at 1-based position `at`, as an unsigned byte; EndOfText beyond the text.
inline int CharAt(const TEvalContext& context, std::ptrdiff_t at) {
    return at >= 1 && at <= context.length ? static_cast<unsigned char>(context.text[at - 1])
                                           : EndOfText;
}

inline int CurrentChar(const TEvalContext& context) {
    return CharAt(context, context.position);
}
