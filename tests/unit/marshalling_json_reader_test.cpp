// The strict JSON reader on its own: what it accepts must read exactly as an independent parser reads it (kind of
// every number included), and what it refuses must fail with JsonReadException without quoting the input.
#include <cstdint>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/JsonReader.h"
#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/Link.h"
#include "servicecontract/model/auth/Account.h"

namespace {

using orvane::norix::commons::JsonReadException;
using orvane::norix::marshalling::JsonDocument;
using orvane::norix::marshalling::JsonKind;
using orvane::norix::marshalling::ObjectMapper;
using Oracle = nlohmann::ordered_json;

// The name becomes the test's suffix in the instantiation below, so it has to be unique in the
// list and made only of letters, digits and underscores.
struct Text {
  const char* name;
  std::string json;
};

// GoogleTest finds this overload through the argument's type and prints the name in its reports;
// otherwise a failing case could dump a text of a thousand members or 256 brackets.
void PrintTo(const Text& c, std::ostream* os) { *os << c.name; }

// Without an inner text the innermost value is an empty container of the same kind, which adds a
// level of its own: nested(2, '{', '}') gives {"k":{"k":{}}}, three deep. So nested(255, '{', '}')
// and nested(256, '[', ']', "1") both reach 256 levels.
std::string nested(int depth, char open, char close, const std::string& inner = "") {
  std::string out;
  for (int i = 0; i < depth; ++i) out += open == '{' ? "{\"k\":" : std::string(1, open);
  out += inner.empty() ? (open == '{' ? "{}" : "[]") : inner;
  for (int i = 0; i < depth; ++i) out += close;
  return out;
}

// Equal values of equal kinds: the oracle's == takes 1 and 1.0 for equal, the written text does not.
void expectSame(const Oracle& expected, const Oracle& actual, const std::string& path) {
  // Comes first because the branches below rely on both sides having the same shape. It also tells
  // number kinds apart: 1 is unsigned and 1.0 is a float. A failed ASSERT leaves only this call,
  // so the callers go on to compare the siblings.
  ASSERT_EQ(expected.type(), actual.type()) << path;
  if (expected.is_structured()) {
    // The loop below tests only the expected side's end, so without equal sizes the second
    // iterator could run past its own.
    ASSERT_EQ(expected.size(), actual.size()) << path;
    auto a = actual.begin();
    // Both sides are walked in step. The oracle type keeps members in the order they were written,
    // so a reader that returned the right members in another order would fail on the key check.
    for (auto e = expected.begin(); e != expected.end(); ++e, ++a) {
      if (expected.is_object()) {
        ASSERT_EQ(e.key(), a.key()) << path;
      }
      // Only object iterators have a key; asking an array iterator for one throws. List elements
      // therefore all appear as "#": in {"b":[true,null]} both elements report the path /b/#.
      expectSame(*e, *a, path + "/" + (expected.is_object() ? e.key() : "#"));
    }
  } else {
    // Comparing the written form also separates values that == takes for equal, such as -0.0 and
    // 0.0.
    EXPECT_EQ(expected.dump(), actual.dump()) << path;
  }
}

class ValidTexts : public ::testing::TestWithParam<Text> {};

TEST_P(ValidTexts, ReadAsTheOracleReadsThem) {
  // A reference is enough here: the document may point into this text instead of copying it, and
  // the parameter outlives the document.
  const std::string& text = GetParam().json;
  Oracle expected = Oracle::parse(text);
  JsonDocument document(text);
  expectSame(expected, document.root().toJson(), "");
}

// Read in place (the text taken over and decoded inside itself), every text reads to the same value.
TEST_P(ValidTexts, ReadTheSameInPlace) {
  const std::string& text = GetParam().json;
  Oracle expected = Oracle::parse(text);
  // The document gets its own copy, since it decodes inside the text it takes over and the
  // parameter must stay as it was. The braces after InPlace matter: with parentheses this line
  // would declare a function, not a document.
  JsonDocument document(std::string(text), JsonDocument::InPlace{});
  expectSame(expected, document.root().toJson(), "");
}

// The texts sit on the edges of what is accepted: the ends of the 64-bit ranges and one step past
// them, the largest and smallest doubles, and the deepest nesting. Moving a limit in the reader
// means moving its neighbours both here and in the list of invalid texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidTexts,
    ::testing::Values(
        // scalars and blanks
        Text{"null", "null"}, Text{"true", "true"}, Text{"false", " \t\r\nfalse\n "},
        Text{"byte_order_mark", "\xEF\xBB\xBF{\"a\":1}"},
        // numbers
        Text{"zero", "0"}, Text{"minus_zero", "-0"}, Text{"minus_zero_float", "-0.0"},
        Text{"int64_max", "9223372036854775807"}, Text{"int64_min", "-9223372036854775808"},
        Text{"above_int64_max", "9223372036854775808"}, Text{"uint64_max", "18446744073709551615"},
        Text{"above_uint64_max", "18446744073709551616"}, Text{"below_int64_min", "-9223372036854775809"},
        Text{"thirty_digits", "123456789012345678901234567890"}, Text{"fraction", "[0.1,-1.5,1.0,3.25]"},
        Text{"exponents", "[1e2,1E2,1e+2,1e-2,-1.5e-3,0e0,0E-0,2.5E+10]"},
        Text{"largest_double", "1.7976931348623157e308"}, Text{"smallest_subnormal", "4.9e-324"},
        Text{"underflow_to_zero", "[1e-400,-1e-400,2.4e-324,0.0000001e-320]"},
        Text{"huge_negative_exponent", "1e-99999999999999999999999"},
        Text{"zero_with_huge_exponent", "0e99999999999999999999"},
        Text{"long_mantissa", "0.30000000000000000000000000000000000000000000001"},
        // strings
        Text{"empty_string", "\"\""}, Text{"short_escapes", R"("\"\\\/\b\f\n\r\t")"},
        Text{"unicode_escapes", R"(["\u0041","\u00e9","\u20AC","\uFFFF","\u0000x"])"},
        Text{"surrogate_pairs", R"(["\uD83D\uDE00","\ud800\udc00","\uDBFF\uDFFF"])"},
        Text{"raw_utf8", "[\"\xC3\xA9\",\"\xE2\x82\xAC\",\"\xF0\x9F\x98\x80\",\"\xF4\x8F\xBF\xBF\",\"\x7F\"]"},
        Text{"escapes_around_utf8", "\"a\\n\xC3\xA9\\u00e9\xF0\x9F\x98\x80\\\\\""},
        // structures
        Text{"empty_containers", " [ [ ] , { } , [ { } ] ] "},
        Text{"object_members", R"({"a":1,"b":[true,null],"c":{"d":"e"},"":0})"},
        Text{"escaped_keys", R"({"\u0061":1,"a\nb":2,"\"":3})"},
        // a name is unique within its own object only
        Text{"same_name_in_different_objects", R"({"k":{"k":1},"l":[{"k":1},{"k":2}],"m":{"k":{"k":[]}}})"},
        Text{"many_members",
             [] {
               // Gives {"m0":0,"m1":1, and so on up to "m999":999}. The comma is written in front
               // of each member but the first, so none trails at the end.
               std::string t = "{";
               for (int i = 0; i < 1000; ++i) t += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
               return t + "}";
             }()},
        Text{"deepest_arrays", nested(256, '[', ']', "1")}, Text{"deepest_objects", nested(255, '{', '}')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, FindsAMemberByName) {
  JsonDocument document(R"({"a":1,"b":2})");
  // ASSERT, not EXPECT, because the next line dereferences the pointer and a null one would end
  // the whole test run. An absent name gives a null pointer, not an exception.
  ASSERT_NE(document.root().find("b"), nullptr);
  EXPECT_EQ(document.root().find("b")->integer(), 2);
  EXPECT_EQ(document.root().find("c"), nullptr);
}

// A member given twice in one object fails the read, whichever way the name is written, in small objects and in
// large ones; the failure names the member and where its second mention starts, never a value.
TEST(JsonReader, AMemberGivenTwiceFailsTheRead) {
  struct Case {
    const char* name;
    std::string json;
    const char* message;
  };
  std::string large = "{";
  // Ends in a comma so that a case can append its repeated member directly. The opening brace
  // takes 1 byte, m0 to m9 take 7 each and m10 to m99 take 9 each: 1 + 70 + 810 = 881. Bytes are
  // counted from 1, so the appended member starts at 882.
  for (int i = 0; i < 100; ++i) large += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  const Case cases[] = {
      {"text_member", R"({"username":"first","username":"second"})", R"(Duplicate member "username" at byte 21)"},
      {"list_then_empty_list", R"({"items":[{"uuid":"a"}],"items":[]})", R"(Duplicate member "items" at byte 25)"},
      {"null_then_value", R"({"a":null,"b":1,"a":2})", R"(Duplicate member "a" at byte 17)"},
      {"escaped_spelling", R"({"a":1,"\u0061":2})", R"(Duplicate member "a" at byte 8)"},
      {"inside_a_list_element", R"([{"k":1},{"k":1,"k":2}])", R"(Duplicate member "k" at byte 17)"},
      {"name_with_a_line_feed", R"({"a\nb":1,"a\nb":2})", R"(Duplicate member "a\nb" at byte 11)"},
      {"large_object_first_again", large + "\"m0\":0}", "Duplicate member \"m0\" at byte 882"},
      {"large_object_last_again", large + "\"m99\":0}", "Duplicate member \"m99\" at byte 882"},
      // A token answer whose access token is given twice: neither token may be taken.
      {"token_answer",
       R"({"access_token":"first-token","token_type":"Bearer","expires_in":3600,"access_token":"second-token"})",
       R"(Duplicate member "access_token" at byte 71)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows that the text is well formed apart from the repetition, so the refusal below can only
    // come from the duplicate check.
    EXPECT_NO_THROW({ Oracle parsed = Oracle::parse(c.json); }) << "the oracle reads it (keeping one of the two)";
    for (bool inPlace : {false, true}) {
      try {
        // Each document lives for one statement only; what is tested is that its constructor
        // throws. The in-place branch passes a copy because c.json is read again afterwards.
        if (inPlace)
          JsonDocument document(std::string(c.json), JsonDocument::InPlace{});
        else
          JsonDocument document(c.json);
        // ADD_FAILURE records the failure and carries on, so one accepted text doesn't hide the
        // results of the remaining cases.
        ADD_FAILURE() << "accepted";
      } catch (const JsonReadException& e) {
        EXPECT_STREQ(e.what(), c.message) << (inPlace ? "in place" : "");
      }
    }
    // Plain JSON answers (a token answer, an error report) are parsed by the same reader.
    try {
      ObjectMapper::parse(c.json);
      ADD_FAILURE() << "parsed";
    } catch (const JsonReadException& e) {
      EXPECT_STREQ(e.what(), c.message) << "parsed as plain JSON";
    }
  }
}

// The kind follows from how the number is written: a minus sign gives Integer, no sign gives
// Unsigned, and a point or an exponent gives Float even for a whole value such as 1e0. An integer
// beyond 64 bits, here 2 to the power of 64, also becomes Float instead of failing.
TEST(JsonReader, NumberKinds) {
  JsonDocument document("[-1,1,1.0,1e0,-9223372036854775808,18446744073709551615,18446744073709551616]");
  auto items = document.root().items();
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].kind(), JsonKind::Integer);
  EXPECT_EQ(items[1].kind(), JsonKind::Unsigned);
  EXPECT_EQ(items[2].kind(), JsonKind::Float);
  EXPECT_EQ(items[3].kind(), JsonKind::Float);
  EXPECT_EQ(items[4].integer(), INT64_MIN);
  EXPECT_EQ(items[5].unsignedInteger(), UINT64_MAX);
  EXPECT_EQ(items[6].kind(), JsonKind::Float);
}

TEST(JsonReader, TextWithoutEscapesIsNotCopied) {
  // Kept in a named variable because the document refers to its bytes; it has to live as long as
  // the texts read from it are used.
  std::string text = R"(["plain","esc\n"])";
  JsonDocument document(text);
  // Compares addresses, not contents: the bracket is at offset 0, the quote at 1 and the "p" at 2.
  // The second text can't be a plain view, since its line feed stands as two characters in the
  // source.
  EXPECT_EQ(document.root().items()[0].string().data(), text.data() + 2);
  EXPECT_EQ(document.root().items()[1].string(), "esc\n");
}

TEST(JsonReader, InPlaceTextsWithEscapesAreDecodedInsideTheTakenText) {
  // Long runs of plain text between the escapes, each decoded shorter than it stood; the texts that follow an
  // escaped one must still read as written.
  std::string plain(5000, 'p');
  // Three runs of 5000 characters also make the string far too long for std::string's inline
  // buffer, so moving it hands over the heap block and the addresses stay the same.
  std::string text =
      "[\"" + plain + "\\\"" + plain + "\\u00e9\\uD83D\\uDE00" + plain + "\",\"after\",\"\\n\",{\"k\\\"\":\"v\"}]";
  // Both ends are noted before the move, as the size and contents of a moved-from string can't be
  // relied on.
  const char* begin = text.data();
  const char* end = begin + text.size();
  JsonDocument document(std::move(text), JsonDocument::InPlace{});
  auto items = document.root().items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].string(), plain + "\"" + plain + "\xC3\xA9\xF0\x9F\x98\x80" + plain);
  EXPECT_EQ(items[1].string(), "after");
  EXPECT_EQ(items[2].string(), "\n");
  EXPECT_EQ(items[3].members()[0].key, "k\"");
  EXPECT_EQ(items[3].members()[0].value.string(), "v");
  // No text was copied elsewhere: all of them lie inside the text taken over (a moved string keeps its block).
  for (std::string_view t : {items[0].string(), items[1].string(), items[2].string(), items[3].members()[0].key}) {
    // Together the two checks place the whole text within the original block, its last byte
    // included. The key is covered too, because it also holds an escape.
    EXPECT_GE(t.data(), begin);
    EXPECT_LE(t.data() + t.size(), end);
  }
}

struct Bad {
  const char* name;
  std::string json;
  bool oracleAccepts = false;  // where the oracle is lax: our nesting limit, a NUL byte after the value
};

void PrintTo(const Bad& c, std::ostream* os) { *os << c.name; }

class InvalidTexts : public ::testing::TestWithParam<Bad> {};

TEST_P(InvalidTexts, FailWithoutQuotingTheInput) {
  const Bad& c = GetParam();
  // The oracle confirms that a text is really invalid, so that a mistake in the table doesn't pass
  // for strictness. For the flagged cases it can't serve as a witness, and only the reader's
  // refusal is checked.
  if (!c.oracleAccepts) {
    EXPECT_ANY_THROW({ Oracle parsed = Oracle::parse(c.json); }) << "the oracle accepts it";
  }
  try {
    JsonDocument document(c.json);
    FAIL() << "accepted";
  } catch (const JsonReadException& e) {
    // Only where it broke: nothing of the text itself.
    static const std::regex form("(Malformed JSON|JSON nested too deeply) at byte [0-9]+");
    // regex_match has to cover the entire message, so a single extra word, such as a piece of the
    // input, fails the test. A search would let it through.
    EXPECT_TRUE(std::regex_match(std::string(e.what()), form)) << e.what();
  }
}

TEST_P(InvalidTexts, FailTheSameInPlace) {
  const Bad& c = GetParam();
  // Stays empty if the first read accepts the text. No failure message equals that, so the test
  // fails whichever of the two ways of reading accepts the input.
  std::string viewMessage;
  try {
    JsonDocument document(c.json);
  } catch (const JsonReadException& e) {
    viewMessage = e.what();
  }
  try {
    JsonDocument document(std::string(c.json), JsonDocument::InPlace{});
    FAIL() << "accepted";
  } catch (const JsonReadException& e) {
    EXPECT_EQ(std::string(e.what()), viewMessage);
  }
}

// Some literals are split on purpose: "\x01b" would be one hex escape and "\01" one octal escape.
// Texts with a NUL byte need their length, or std::string would stop at it and leave a valid "1".
// The three nesting cases are each 257 levels deep, one past the limit; the mixed one has 200
// arrays, 56 objects and the empty object inside them.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidTexts,
    ::testing::Values(
        // empty, truncated, trailing garbage
        Bad{"empty", ""}, Bad{"blanks_only", " \n\t"}, Bad{"byte_order_mark_only", "\xEF\xBB\xBF"},
        Bad{"two_byte_order_marks",
            "\xEF\xBB\xBF\xEF\xBB\xBF"
            "1"},
        Bad{"open_array", "["}, Bad{"open_object", "{"}, Bad{"after_key", R"({"a")"}, Bad{"after_colon", R"({"a":)"},
        Bad{"after_comma", "[1,"}, Bad{"open_string", "\"abc"}, Bad{"open_escape", "\"\\"},
        Bad{"open_unicode_escape", "\"\\u12"}, Bad{"truncated_true", "tru"}, Bad{"truncated_null", "nul"},
        Bad{"truncated_utf8_at_end", "\"\xE2\x82"}, Bad{"two_values", "1 2"}, Bad{"two_objects", "{}{}"},
        Bad{"closing_twice", "[1]]"}, Bad{"word_after_value", "[1]x"},
        Bad{"nul_after_value", std::string("1\0", 2), true},  // the oracle stops at a NUL byte
        Bad{"nul_before_value", std::string("\0"
                                            "1",
                                            2)},
        // structure
        Bad{"trailing_comma_array", "[1,]"}, Bad{"trailing_comma_object", R"({"a":1,})"}, Bad{"leading_comma", "[,1]"},
        Bad{"lone_comma_object", "{,}"}, Bad{"missing_comma", "[1 2]"}, Bad{"missing_colon", R"({"a" 1})"},
        Bad{"missing_value", R"({"a":})"}, Bad{"number_key", "{1:2}"}, Bad{"single_quotes", "{'a':1}"},
        Bad{"bare_word", "[undefined]"}, Bad{"capital_true", "True"}, Bad{"comment", "/* c */ 1"},
        Bad{"line_comment", "1 // c"}, Bad{"mismatched_close", "[1}"}, Bad{"form_feed_blank", "\f1"},
        Bad{"vertical_tab_blank", "\v1"},
        Bad{"no_break_space_blank",
            "\xC2\xA0"
            "1"},
        // numbers
        Bad{"leading_zero", "01"}, Bad{"leading_zero_negative", "-01"}, Bad{"leading_zeros_in_array", "[00]"},
        Bad{"lone_minus", "-"}, Bad{"plus_sign", "+1"}, Bad{"point_first", ".5"}, Bad{"point_last", "1."},
        Bad{"point_before_exponent", "1.e5"}, Bad{"bare_exponent", "1e"}, Bad{"exponent_sign_only", "1e+"},
        Bad{"hexadecimal", "0x10"}, Bad{"nan", "NaN"}, Bad{"infinity", "Infinity"}, Bad{"minus_infinity", "-Infinity"},
        Bad{"overflow", "1e400"}, Bad{"negative_overflow", "-1.5e309"},
        Bad{"overflow_by_digits", "1" + std::string(400, '0') + ".0"},
        Bad{"just_above_largest_double", "1.7976931348623159e308"},
        // strings
        Bad{"unknown_escape", R"("\x")"}, Bad{"single_quote_escape", R"("\'")"}, Bad{"bad_hex", R"("\uGGGG")"},
        Bad{"short_hex", R"("\u12")"}, Bad{"lone_high_surrogate", R"("\uD800")"},
        Bad{"high_surrogate_then_text", R"("\uD800x")"}, Bad{"high_surrogate_then_escape", R"("\uD800\n")"},
        Bad{"high_surrogate_then_non_low", R"("\uD800\u0041")"}, Bad{"two_high_surrogates", R"("\uD800\uD800")"},
        Bad{"lone_low_surrogate", R"("\uDC00")"}, Bad{"low_then_high", R"("\uDC00\uD800")"},
        Bad{"raw_control_character",
            "\"a\x01"
            "b\""},
        Bad{"raw_tab", "\"a\tb\""}, Bad{"raw_newline", "\"a\nb\""}, Bad{"raw_control_after_escape", "\"\\n\x1F\""},
        Bad{"utf8_ff", "\"\xFF\""}, Bad{"utf8_lone_continuation", "\"\x80\""}, Bad{"utf8_overlong_nul", "\"\xC0\x80\""},
        Bad{"utf8_overlong_three_bytes", "\"\xE0\x80\xAF\""}, Bad{"utf8_encoded_surrogate", "\"\xED\xA0\x80\""},
        Bad{"utf8_above_10ffff", "\"\xF4\x90\x80\x80\""}, Bad{"utf8_f5", "\"\xF5\x80\x80\x80\""},
        Bad{"utf8_truncated_before_quote", "\"\xE2\x82\""}, Bad{"utf8_bad_after_escape", "\"\\n\xFF\""},
        Bad{"utf8_in_key", "{\"\xC0\xAF\":1}"},
        // nesting beyond the limit
        Bad{"arrays_too_deep", nested(257, '[', ']', "1"), true}, Bad{"objects_too_deep", nested(256, '{', '}'), true},
        Bad{"mixed_too_deep", std::string(200, '[') + nested(56, '{', '}') + std::string(200, ']'), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, FailureTellsTheByteWhereItBroke) {
  struct Case {
    std::string json;
    const char* message;
  };
  // Bytes count from 1. A broken word or number is reported where it starts, not where it goes
  // wrong: "tru" at byte 6, 1e400 at byte 2. Nesting is reported at the bracket that goes one
  // level too deep, the 257th.
  for (const Case& c : {Case{"[1,]", "Malformed JSON at byte 4"}, Case{"{\"a\":tru}", "Malformed JSON at byte 6"},
                        Case{"[1e400]", "Malformed JSON at byte 2"},
                        Case{nested(257, '[', ']', "1"), "JSON nested too deeply at byte 257"}}) {
    try {
      JsonDocument document(c.json);
      ADD_FAILURE() << c.json << " accepted";
    } catch (const JsonReadException& e) {
      EXPECT_STREQ(e.what(), c.message) << c.json;
    }
  }
}

// --- what a read may hold ------------------------------------------------------------------------------------

using orvane::norix::marshalling::AnyValue;
using orvane::norix::marshalling::OrderedMap;
using orvane::norix::marshalling::ReadBudget;
using orvane::norix::marshalling::ReadBudgetExceeded;
using orvane::norix::restcontract::Link;
using orvane::servicecontract::model::auth::Account;

// Joins n items with commas between the two ends: "[" and "]" around three items of "{}" give
// [{},{},{}]. The item gets its index, so members can have distinct names, which an object needs
// to be read at all.
std::string repeated(const std::string& open, const std::function<std::string(int)>& item, int n,
                     const std::string& close) {
  std::string out = open;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + item(i);
  return out + close;
}

struct Shape {
  const char* name;
  std::string json;
  // Reads the text with the budget; the number of values it holds in the end.
  std::function<std::size_t(const std::string&, ReadBudget&)> read;
  // What each of the values takes in memory at least, beside the text: a charge below it would let the memory
  // be spent before the budget sees it.
  std::size_t leastPerValue;
  int values;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// Used both to build the texts and as the count expected back, so the two can't drift apart.
constexpr int kValues = 500;

std::vector<Shape> shapes() {
  auto uuid = [](int i) {
    // Counts from 1 and pads to twelve digits: index 0 ends in 000000000001 and index 499 in
    // 000000000500. The subtraction is unsigned, so an index of more than twelve digits would
    // wrap.
    std::string digits = std::to_string(i + 1);
    return "00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
  };
  // The least per value adds up what one element needs: its slot in the result plus, depending on
  // the shape, the parsed node or the object behind a pointer. For the plain texts, 21 is the 20
  // characters and their terminator. These are lower bounds, so the real charge may be higher
  // without failing the test.
  return {
      {"empty links",
       repeated(
           "[", [](int) { return "{}"; }, kValues, "]"),
       [](const std::string& t, ReadBudget& b) { return ObjectMapper::readValue<std::vector<Link>>(t, b).size(); },
       sizeof(Link) + sizeof(orvane::norix::marshalling::JsonValue), kValues},
      {"tiny additional members",
       repeated(
           "{", [](int i) { return "\"member-" + std::to_string(i) + "\":{\"v\":0}"; }, kValues, "}"),
       [](const std::string& t, ReadBudget& b) {
         return ObjectMapper::readValue<OrderedMap<std::string, AnyValue>>(t, b).size();
       },
       sizeof(std::pair<std::string, AnyValue>) + sizeof(orvane::norix::marshalling::JsonMember) + sizeof(Oracle),
       kValues},
      {"small accounts",
       repeated(
           "[", [&](int i) { return R"({"$type":"auth.Account","uuid":")" + uuid(i) + R"(","username":"u"})"; },
           kValues, "]"),
       [](const std::string& t, ReadBudget& b) {
         return ObjectMapper::readValue<std::vector<std::shared_ptr<Account>>>(t, b).size();
       },
       sizeof(Account) + sizeof(std::shared_ptr<Account>), kValues},
      {"plain JSON of texts",
       repeated(
           "[", [](int i) { return "\"" + std::string(20, static_cast<char>('a' + i % 26)) + "\""; }, kValues, "]"),
       [](const std::string& t, ReadBudget& b) { return ObjectMapper::parse(t, b).size(); },
       sizeof(Oracle) + sizeof(std::string) + 21, kValues},
  };
}

class ReadBudgets : public ::testing::TestWithParam<Shape> {};

// Each shape is charged at least what its values take, and reads with a budget of exactly its charge; one byte
// less fails with the budget's own message, also from inside a record.
TEST_P(ReadBudgets, ReadUpToTheLimitAndFailJustPastIt) {
  const Shape& shape = GetParam();
  // A budget that can't run out serves as the measure: the read goes through and spent() then
  // tells what this shape costs.
  ReadBudget unbounded(SIZE_MAX);
  ASSERT_EQ(shape.read(shape.json, unbounded), static_cast<std::size_t>(shape.values));
  const std::size_t need = unbounded.spent();
  // The text itself counts as well as the values, so the charge has to reach the text's size plus
  // 500 times the least per value.
  EXPECT_GE(need, shape.json.size() + shape.values * shape.leastPerValue);

  // A fresh budget for every read, so that each starts with nothing spent. Passing with exactly
  // the measured amount shows that the limit is inclusive and that the same text costs the same
  // again.
  ReadBudget enough(need);
  EXPECT_EQ(shape.read(shape.json, enough), static_cast<std::size_t>(shape.values));

  ReadBudget short1(need - 1);
  try {
    shape.read(shape.json, short1);
    ADD_FAILURE() << "read with a budget of " << need - 1;
  } catch (const ReadBudgetExceeded& e) {
    // The limit is named in plain bytes here. A limit of whole mebibytes is worded differently, so
    // a change to the shapes that made need - 1 such a number would fail this comparison.
    EXPECT_EQ(std::string(e.what()), "The JSON text takes more than " + std::to_string(need - 1) +
                                         " bytes to hold as values, the most that one read holds.");
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadBudgets, ::testing::ValuesIn(shapes()), [](const auto& info) {
  // Test names can't hold spaces, so "empty links" becomes
  // Shapes/ReadBudgets.ReadUpToTheLimitAndFailJustPastIt/empty_links. Names that differ only in a
  // space and an underscore would collide.
  std::string name = info.param.name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

// A text longer than the budget fails before it is parsed; a budget in whole mebibytes is named in them.
TEST(ReadBudget, ATextOverTheBudgetFailsAtOnceNamingTheLimit) {
  // The quotes bring the text to 1048578 bytes, two more than the limit used below, although the
  // string inside them would just fit.
  const std::string text = "\"" + std::string(std::size_t{1} << 20, 'x') + "\"";
  try {
    ObjectMapper::readValue<std::string>(text, std::size_t{1} << 20);
    ADD_FAILURE() << "read";
  } catch (const ReadBudgetExceeded& e) {
    EXPECT_STREQ(
        e.what(),
        "The JSON text takes more than 1 MiB (1048576 bytes) to hold as values, the most that one read holds.");
  }
  // The same text reads without an explicit limit, so it was the limit that failed it above and
  // not the text.
  EXPECT_EQ(ObjectMapper::readValue<std::string>(text).size(), std::size_t{1} << 20);
}

// The budget follows the read: a nested read charges its own budget, and the outer one is current again after it.
TEST(ReadBudget, TheCurrentBudgetIsTheInnermostReads) {
  ReadBudget outer(SIZE_MAX);
  {
    // Makes the outer budget current until the end of the block. The inner budget is declared
    // later and so is destroyed first, while the scope is still in place.
    ReadBudget::Scope scope(outer);
    ReadBudget inner(SIZE_MAX);
    ObjectMapper::readValue<std::vector<Link>>("[{},{}]", inner);
    EXPECT_GT(inner.spent(), 2 * sizeof(Link));
    // Not even part of the nested read may be charged here, or a read started inside another would
    // use up its caller's allowance.
    EXPECT_EQ(outer.spent(), 0u);
    // The nested read has to restore the budget it found, not clear it; otherwise the rest of the
    // outer read would go uncounted.
    EXPECT_EQ(ReadBudget::current(), &outer);
  }
  // With the scope gone nothing is current, so no pointer to the outer budget, a local of this
  // test, is left behind for later tests.
  EXPECT_EQ(ReadBudget::current(), nullptr);
}

}  // namespace
