#pragma once
// UTF-8 text measured and changed the way the printed columns and headings need it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "norix/commons/Utf8.h"

namespace orvane::cli::print {

using norix::commons::appendUtf8;
using norix::commons::decodeUtf8;
using norix::commons::Utf8Char;

// The length of a text as the columns count it: UTF-16 code units, so a character beyond U+FFFF counts two.
// A byte that starts no valid sequence counts one, as the replacement character it would be shown as.
std::size_t utf16Length(std::string_view text);

// Upper-cases every letter (full Unicode, "ß" becoming "SS"); bytes that are not valid UTF-8 are kept as they are.
std::string upperCase(std::string_view text);

}  // namespace orvane::cli::print
