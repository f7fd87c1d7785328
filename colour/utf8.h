#pragma once

#include <optional>
#include <string_view>

// Takes the first code point off well-formed UTF-8 text and returns it; nothing, leaving the text
// as it was, for an ill-formed start: a stray continuation byte, a truncated sequence, an overlong
// form, a surrogate or a value past U+10FFFF. Only for non-empty text.
std::optional<char32_t> TakeCodePoint(std::string_view& text);
