#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code points of well-formed UTF-8, or nothing for any ill-formed byte sequence: a stray
// continuation byte, a truncated sequence, an overlong form, a surrogate or a value past U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);
