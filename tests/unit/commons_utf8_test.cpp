// Lenient decoding for orders and lengths: a malformed byte takes one byte and stands for itself or for U+FFFD;
// upper-casing a text given up.
#include <string>

#include <gtest/gtest.h>

#include "norix/commons/Utf8.h"

namespace orvane::norix::commons {
namespace {

struct Case {
  std::string text;
  std::u16string asByte;
  std::u16string asReplacement;
};

TEST(Utf8, ToUtf16WithEachMalformedRule) {
  const Case cases[] = {
      {"", u"", u""},
      {"abc", u"abc", u"abc"},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9", u"\u00E9t\u00E9"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00", u"\xD83D\xDE00"},          // beyond U+FFFF: a surrogate pair
      {"a\xE9z", u"a\u00E9z", u"a\uFFFDz"},                            // a Latin-1 byte
      {"\xC0\x80", u"\u00C0\u0080", u"\uFFFD\uFFFD"},                  // an overlong NUL
      {"\xED\xA0\x80", u"\u00ED\u00A0\u0080", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xE2\x82", u"\u00E2\u0082", u"\uFFFD\uFFFD"},                  // cut short
      {"\xF8\x88\x80\x80\x80", u"\u00F8\u0088\u0080\u0080\u0080", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toUtf16(c.text, Malformed::AsByte), c.asByte) << c.text;
    EXPECT_EQ(toUtf16(c.text, Malformed::AsReplacement), c.asReplacement) << c.text;
  }
}

TEST(Utf8, NextCodePointMovesPastWhatItRead) {
  const std::string text = "\xE2\x82\xAC\xFF!";
  std::size_t at = 0;
  EXPECT_EQ(nextCodePoint(text, at, Malformed::AsByte), U'\u20AC');
  EXPECT_EQ(at, 3u);
  EXPECT_EQ(nextCodePoint(text, at, Malformed::AsByte), char32_t{0xFF});
  EXPECT_EQ(at, 4u);
  EXPECT_EQ(nextCodePoint(text, at, Malformed::AsReplacement), U'!');
  EXPECT_EQ(at, 5u);
}

// A text given up is upper-cased in its own place while every capital takes as many bytes as its letter, and
// beside it from the first one that does not; either way it reads as the copying form has it.
TEST(UpperCase, AGivenUpTextReadsAsTheCopyingFormHasIt) {
  const std::string cases[] = {
      "",
      "plain ascii 1",
      "Zo\xC3\xAB \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1",  // two-byte capitals of two-byte letters
      "Stra\xC3\x9F"
      "e",  // a capital of two letters, in the middle
      "\xC3\x9F"
      "a",                      // ... at the start
      "\xC4\xB1x",              // dotless i: a capital of one byte
      "\xC7\xB0 \xEF\xAC\x93",  // a letter and a ligature with capitals of two characters
      "a\xff"
      "b\xE2\x82"
      "c",  // stray and cut-short bytes are kept
      "\xF0\x9F\x98\x80 smile",
  };
  for (const std::string& text : cases)
    EXPECT_EQ(upperCase(std::string(text)), upperCase(std::string_view(text))) << text;
}

TEST(UpperCase, AGivenUpTextKeepsItsPlaceWhenNoCapitalChangesItsLength) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "zo\xC3\xAB ";
  const char* buffer = text.data();
  std::string upper = upperCase(std::move(text));
  EXPECT_EQ(upper.data(), buffer);
  EXPECT_EQ(upper.substr(0, 10), "ZO\xC3\x8B ZO\xC3\x8B ");
  EXPECT_EQ(upper.size(), 50000U);
}

}  // namespace
}  // namespace orvane::norix::commons
