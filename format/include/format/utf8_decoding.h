#pragma once
// UTF-8 as the programs meet it in formulas and in the text their messages quote.

#include <cstddef>
#include <optional>
#include <string_view>

// Decodes one UTF-8 sequence at `at` and moves `at` past it; nothing, with `at` unchanged, when
// the sequence is malformed, overlong or a surrogate.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at);
