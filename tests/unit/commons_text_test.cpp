// The text helpers below the client: each trimming rule, ASCII letter case, sizes, the forms of escaping, and server
// text joining a message.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "norix/commons/Text.h"

namespace orvane::norix::commons {
namespace {

TEST(Trimming, EachRuleDropsOnlyItsOwnCharacters) {
  struct Case {
    std::string text;
    std::string httpField;
    std::string whitespace;
    std::string controlsAndSpaces;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {" \tvalue\t \r\n", "value", "value", "value"},
      // A header line ends in CR LF; before the field a line end is not a blank.
      {"\r\nvalue", "\r\nvalue", "value", "value"},
      {"\v\fvalue\f\v", "\v\fvalue\f\v", "value", "value"},
      // Other controls count only for the command-line rule.
      {"\x01\x1bsecret\x1f\r", "\x01\x1bsecret\x1f", "\x01\x1bsecret\x1f", "secret"},
      {"in  side", "in  side", "in  side", "in  side"},
      // Nothing beyond ASCII is white space to any rule.
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimHttpField(c.text), c.httpField) << c.text;
    EXPECT_EQ(trimWhitespace(c.text), c.whitespace) << c.text;
    EXPECT_EQ(trimControlsAndSpaces(c.text), c.controlsAndSpaces) << c.text;
  }
}

TEST(LetterCase, OnlyAsciiLettersCompareWithoutCase) {
  EXPECT_TRUE(equalsIgnoreCase("Content-Length", "content-LENGTH"));
  EXPECT_TRUE(equalsIgnoreCase("", ""));
  EXPECT_FALSE(equalsIgnoreCase("Content-Length", "Content-Lengt"));
  EXPECT_FALSE(equalsIgnoreCase("[", "{"));                // 0x5B and 0x7B differ by the case bit but are no letters
  EXPECT_FALSE(equalsIgnoreCase("\xC3\xA9", "\xC3\x89"));  // é and É: beyond ASCII nothing is folded
  EXPECT_EQ(toLowerAscii("APPLICATION/Json;\xC3\x89"), "application/json;\xC3\x89");
  EXPECT_EQ(toUpperAscii("add_group_admin[{\xC3\xA9}]"), "ADD_GROUP_ADMIN[{\xC3\xA9}]");  // letters only, ASCII only
}

// The view, the given-up and the stream forms of escaping show the same text, whatever needs escaping and where.
TEST(Sizes, WholeMebibytesAreNamedSoWithTheExactCount) {
  EXPECT_EQ(sizeText(std::size_t{256} * 1024 * 1024), "256 MiB (268435456 bytes)");
  EXPECT_EQ(sizeText(1000), "1000 bytes");
  EXPECT_EQ(sizeText(1024 * 1024 + 1), "1048577 bytes");
}

TEST(EscapingForms, EveryFormShowsTheSameText) {
  struct Case {
    std::string text;
    LineFeeds lineFeeds;
    std::string shown;
  };
  const std::string long_ = std::string(20000, 'x') + "Zo\xC3\xAB";  // beyond any stream buffer and no SSO
  const Case cases[] = {
      {"", LineFeeds::Escaped, ""},
      {"Zo\xC3\xAB \xF0\x9F\x98\x80", LineFeeds::Escaped, "Zo\xC3\xAB \xF0\x9F\x98\x80"},
      {"\x1b[2J", LineFeeds::Escaped, "\\x1B[2J"},       // at the start
      {"a\x7f\x01", LineFeeds::Escaped, "a\\x7F\\x01"},  // at the end, one after another
      {"\xC3\xA9\xC2\x9B"
       "31m",
       LineFeeds::Escaped, "\xC3\xA9\\u009B31m"},  // C1 behind a kept character
      {"a\xff"
       "b\xE2\x82",
       LineFeeds::Escaped, "a\\xFFb\\xE2\\x82"},  // stray and cut-short bytes
      // Characters that reorder or split a line unseen, shown like C1 controls; their neighbours stay.
      {"invoice\xE2\x80\xAE"
       "fdp.exe",
       LineFeeds::Escaped, "invoice\\u202Efdp.exe"},
      {"\xD8\x9C|\xE2\x80\x8E|\xE2\x80\x8F|\xE2\x80\xAA|\xE2\x80\xAB|\xE2\x80\xAC|\xE2\x80\xAD", LineFeeds::Escaped,
       "\\u061C|\\u200E|\\u200F|\\u202A|\\u202B|\\u202C|\\u202D"},
      {"\xE2\x81\xA6|\xE2\x81\xA7|\xE2\x81\xA8|\xE2\x81\xA9|\xE2\x80\xA8|\xE2\x80\xA9", LineFeeds::Kept,
       "\\u2066|\\u2067|\\u2068|\\u2069|\\u2028|\\u2029"},
      // Their neighbours U+061B, U+061D, U+200D, U+2010, U+2027, U+202F, U+2065 and U+206A stay.
      {"\xD8\x9B\xD8\x9D\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", LineFeeds::Escaped,
       "\xD8\x9B\xD8\x9D\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
      {"\\u202E", LineFeeds::Escaped, "\\u202E"},  // already escaped: not again
      {"one\ntwo\r", LineFeeds::Kept, "one\ntwo\\x0D"},
      {"one\ntwo", LineFeeds::Escaped, "one\\x0Atwo"},
      {long_ + "\x1b" + long_, LineFeeds::Escaped, long_ + "\\x1B" + long_},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeControls(std::string_view(c.text), c.lineFeeds), c.shown) << c.text.substr(0, 40);
    EXPECT_EQ(escapeControls(std::string(c.text), c.lineFeeds), c.shown) << c.text.substr(0, 40);
    std::ostringstream out;
    escapeControls(out, c.text, c.lineFeeds);
    EXPECT_EQ(out.str(), c.shown) << c.text.substr(0, 40);
  }
}

TEST(EscapingForms, AGivenUpTextIsHandedBackUncopiedWhenNothingNeedsEscaping) {
  std::string text(100000, 'x');
  text += "Zo\xC3\xAB\n";
  const char* buffer = text.data();
  std::string kept = escapeControls(std::move(text), LineFeeds::Kept);
  EXPECT_EQ(kept.data(), buffer);
  EXPECT_EQ(kept.size(), 100005U);
  EXPECT_EQ(escapeControls(std::move(kept)).substr(100000), "Zo\xC3\xAB\\x0A");  // a line feed is escaped
}

TEST(ServerTexts, JoinAMessageEscapedSoTheyCannotForgeItsLines) {
  const std::string hostile = "Ops\nIllegalStateException:forged\x1b[2J";
  EXPECT_EQ("The group " + ServerText(hostile) + " failed.",
            "The group Ops\\x0AIllegalStateException:forged\\x1B[2J failed.");
  EXPECT_EQ(ServerText(std::optional<std::string>()) + ": " + ServerText(std::optional<std::string>("x")), "null: x");
  EXPECT_EQ(orNull(std::nullopt), "null");
  EXPECT_EQ(orNull(std::string("")), "");
}

}  // namespace
}  // namespace orvane::norix::commons
