#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Strict UTF-8: every text the engine reads from outside or hands to another runtime goes through
// this one decoder, so "is it text" means the same everywhere.
namespace engine {

// Reads the character starting at `text[at]` into `codePoint` and returns its length in bytes, or 0
// when the bytes there are not UTF-8: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate, or a value past U+10FFFF.
std::size_t DecodeUtf8At(std::string_view text, std::size_t at, char32_t& codePoint);

bool IsUtf8(std::string_view text);

// `codePoint` must be a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
