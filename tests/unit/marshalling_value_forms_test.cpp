// The text forms of the contract's value types, both ways, and the texts a reader refuses.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::ftest {
namespace {

using namespace orvane::norix::marshalling;

// A test-only record, ValueHolder, has one member for each value type under test, and the
// parameterised cases wrap a member's JSON text in a small ValueHolder document. The good texts
// are read through ObjectMapper, written again and compared as text, either unchanged or in their
// normalised form. The bad texts must raise JsonReadException with a message that names the member
// but does not repeat its value. Placing the values inside a record, not reading them bare, is
// what makes that member path checkable. The remaining tests call Uri directly for long addresses
// and check how deeply nested input is limited.
#define ORVANE_FIELDS_ValueHolder(F)                 \
  F(get, When, when, ORVANE_ABSENT, Opt<Instant>)    \
  F(get, Day, day, ORVANE_ABSENT, Opt<LocalDate>)    \
  F(get, Span, span, ORVANE_ABSENT, Opt<Duration>)   \
  F(get, Offset, offset, ORVANE_ABSENT, Opt<Period>) \
  F(get, Month, month, ORVANE_ABSENT, Opt<Month>)    \
  F(get, Data, data, ORVANE_ABSENT, Opt<Bytes>)      \
  F(get, Id, id, ORVANE_ABSENT, Opt<Uuid>)           \
  F(get, Address, address, ORVANE_ABSENT, Opt<Uri>)  \
  F(get, ById, byId, ORVANE_ABSENT, Map<Uuid, std::int32_t>)

class ValueHolder : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ValueHolder, norix::restcontract::NonLinkable, "ftest.ValueHolder", ORVANE_FIELDS_ValueHolder)
};
ORVANE_DEFINE_RECORD(ValueHolder, ORVANE_FIELDS_ValueHolder)

std::string member(const ValueHolder& h, const char* name) {
  // Writes the whole record as a JSON tree and dumps just one member, so a case need not state the
  // others. A dumped string keeps its JSON quotes, so expected texts must carry them too.
  Json j = ObjectMapper::toJson(h);
  // The fallback is not valid JSON, so a member that was left out cannot be mistaken for one that
  // was written.
  return j.contains(name) ? j[name].dump() : "<absent>";
}

struct FormCase {
  // Becomes the GoogleTest case name, so it must be unique within its suite and hold just letters,
  // digits and underscores.
  const char* name;
  // JSON name of the ValueHolder member, as in the third column of the field list above.
  const char* member;
  const char* json;  // the member's JSON text as written
};

// GoogleTest finds this by argument lookup and uses it in failure output in place of a raw dump of
// the struct.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class ValueForms : public ::testing::TestWithParam<FormCase> {};

// Reading the member's text and writing it again gives the same text.
TEST_P(ValueForms, ReadAndWrittenBackUnchanged) {
  const FormCase& c = GetParam();
  // The value is spliced in as raw JSON, so a case can hold a string, a number or an object. For
  // duration_minutes the document is {"$type":"ftest.ValueHolder","span":"PT15M"}.
  std::string json = std::string(R"({"$type":"ftest.ValueHolder",")") + c.member + "\":" + c.json + "}";
  auto h = ObjectMapper::readValue<Ref<ValueHolder>>(json);
  EXPECT_EQ(member(*h, c.member), c.json);
}

// Each text here is already in the writer's own form. Fractions of an instant come in groups of
// three digits (.250, .000250, .000000250), and a day and a half stays PT36H because durations are
// not written in days.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueForms,
    ::testing::Values(
        FormCase{"instant_whole_seconds", "when", R"("2026-01-05T09:30:00Z")"},
        FormCase{"instant_millis", "when", R"("2026-01-05T09:30:00.250Z")"},
        FormCase{"instant_micros", "when", R"("2026-01-05T09:30:00.000250Z")"},
        FormCase{"instant_nanos", "when", R"("2026-01-05T09:30:00.000000250Z")"},
        FormCase{"instant_before_1970", "when", R"("1969-12-31T23:59:59.500Z")"},
        FormCase{"date", "day", R"("2026-02-28")"}, FormCase{"duration_day_and_half", "span", R"("PT36H")"},
        FormCase{"duration_minutes", "span", R"("PT15M")"}, FormCase{"duration_zero", "span", R"("PT0S")"},
        FormCase{"duration_negative_fraction", "span", R"("PT-0.5S")"}, FormCase{"period_days", "offset", R"("P14D")"},
        FormCase{"period_years_months", "offset", R"("P1Y2M")"}, FormCase{"period_zero", "offset", R"("P0D")"},
        FormCase{"month", "month", R"("JANUARY")"}, FormCase{"bytes_padded", "data", R"("AAEC/w==")"},
        FormCase{"uuid", "id", R"("0f8fad5b-d9cb-469f-a165-70867728950e")"},
        FormCase{"uri", "address", R"("https://h:8443/orvane/rest/v1/vault?x=1#f")"},
        FormCase{"uuid_map_key", "byId", R"({"0f8fad5b-d9cb-469f-a165-70867728950e":3})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the reader accepts more than the writer produces. An offset is converted to UTC
// (10:30+01:00 is 09:30Z), missing seconds are filled in, and a zero group of fraction digits is
// dropped. P1DT12H is 24 + 12 = 36 hours, PT90M is 1 hour 30 minutes, and P2W is 2 * 7 = 14 days.
TEST(ValueForms, WriterNormalisesWhatReadersAlsoAccept) {
  struct {
    const char* member;
    const char* in;
    const char* out;
  } cases[] = {
      {"when", R"("2026-01-05T10:30:00+01:00")", R"("2026-01-05T09:30:00Z")"},
      {"when", R"("2026-01-05T09:30Z")", R"("2026-01-05T09:30:00Z")"},
      {"when", R"("2026-01-05T09:30:00.100000Z")", R"("2026-01-05T09:30:00.100Z")"},
      {"span", R"("P1DT12H")", R"("PT36H")"},
      {"span", R"("PT90M")", R"("PT1H30M")"},
      {"offset", R"("P2W")", R"("P14D")"},
      {"id", R"("0F8FAD5B-D9CB-469F-A165-70867728950E")", R"("0f8fad5b-d9cb-469f-a165-70867728950e")"},
  };
  for (const auto& c : cases) {
    std::string json = std::string(R"({"$type":"ftest.ValueHolder",")") + c.member + "\":" + c.in + "}";
    EXPECT_EQ(member(*ObjectMapper::readValue<Ref<ValueHolder>>(json), c.member), c.out) << c.in;
  }
}

TEST(ValueForms, BytesWriteAsStandardBase64WithPadding) {
  ValueHolder h;
  // The bits of fb ff split into 62, 63 and 60, giving "+", "/" and "8" plus one pad. The first
  // two differ in the URL-safe alphabet, so this pins the standard one.
  h.setData(Bytes{{0xfb, 0xff}});
  EXPECT_EQ(member(h, "data"), R"("+/8=")");
  // Empty bytes are a present value and are written as an empty string, unlike an unset member,
  // which is left out.
  h.setData(Bytes{});
  EXPECT_EQ(member(h, "data"), R"("")");
}

// These strings need static storage: FormCase keeps only the c_str() pointer, which must still be
// valid when the tests run.
const std::string kLongInstant = "\"2026-01-05T09:30:00." + std::string(5000, '1') + "Z\"";
const std::string kLongDuration = "\"PT" + std::string(5000, '9') + "S\"";

class ValueReadFailures : public ::testing::TestWithParam<FormCase> {};

TEST_P(ValueReadFailures, FailTheReadWithoutQuotingTheValue) {
  const FormCase& c = GetParam();
  std::string json = std::string(R"({"$type":"ftest.ValueHolder",")") + c.member + "\":" + c.json + "}";
  // A try block is used instead of EXPECT_THROW because the message has to be inspected as well.
  try {
    ObjectMapper::readValue<Ref<ValueHolder>>(json);
    FAIL() << "read succeeded";
  } catch (const norix::commons::JsonReadException& e) {
    std::string msg = e.what();
    // The message must locate the failure, for example "ValueHolder.span" for a bad duration.
    EXPECT_NE(msg.find(std::string("ValueHolder.") + c.member), std::string::npos) << msg;
    // "zz" is a marker planted in some of the bad values. Only those cases exercise this check, so
    // a new case that should prove the value is not quoted needs the marker too.
    EXPECT_EQ(msg.find("zz"), std::string::npos) << msg;
  }
}

// Several values are well formed but out of range. 23:59:59-01:00 on the last day of 32767 falls
// in year 32768 in UTC, the hour count overflows 64 bits once turned into seconds, 2147483647
// weeks times 7 exceeds 32 bits, and negating -2147483648 gives one more than a 32-bit int can
// hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueReadFailures,
    ::testing::Values(
        FormCase{"instant_text", "when", R"("zz2026-01-05")"}, FormCase{"instant_number", "when", "1767605400"},
        FormCase{"instant_bad_day", "when", R"("2026-02-30T00:00:00Z")"},
        // Beyond the calendar's years: refused, never wrapped.
        FormCase{"instant_year_too_large", "when", R"("100000-01-01T00:00:00Z")"},
        FormCase{"instant_past_the_last_moment", "when", R"("+32767-12-31T23:59:59-01:00")"},
        FormCase{"instant_very_long", "when", kLongInstant.c_str()},
        FormCase{"date_with_time", "day", R"("2026-01-05T00:00:00Z")"},
        FormCase{"date_year_too_large", "day", R"("100000-01-01")"}, FormCase{"duration_text", "span", R"("zz")"},
        FormCase{"duration_overflow", "span", R"("PT9223372036854775807H")"},
        FormCase{"duration_long_digits", "span", kLongDuration.c_str()},
        FormCase{"period_overflow", "offset", R"("P2147483647W")"},
        FormCase{"period_min_negated", "offset", R"("-P-2147483648D")"},
        FormCase{"month_lower_case", "month", R"("january")"}, FormCase{"bytes_not_base64", "data", R"("zz!")"},
        FormCase{"bytes_missing_padding", "data", R"("AAE")"},
        FormCase{"uuid_short", "id", R"("zz0f8fad5b-d9cb-469f-a165")"},
        FormCase{"uri_blank", "address", R"("https://h/zz a")"}, FormCase{"uuid_map_key_text", "byId", R"({"zz":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The URI split is done without the regex engine, so a very long address is handled like a short one.
TEST(ValueForms, LongUriIsReadAndItsPartsFound) {
  std::string path(200000, 'a');
  Uri u = Uri::parse("https://User@Host.example:8443/" + path + "?q=1#frag");
  EXPECT_EQ(u.scheme(), "https");
  // The host comes back in lower case and without the user part or the port.
  EXPECT_EQ(u.host(), "host.example");
  EXPECT_EQ(u.port(), 8443);
  // The extra character is the slash that starts the path.
  EXPECT_EQ(u.path().size(), path.size() + 1);
  EXPECT_EQ(u.query(), "q=1");
  Uri relative = Uri::parse("vault/record");
  EXPECT_FALSE(relative.isAbsolute());
  EXPECT_EQ(relative.path(), "vault/record");
  // The brackets around an IPv6 host are removed, and the colons inside them are not taken for the
  // port separator.
  EXPECT_EQ(Uri::parse("https://[::1]:9/x").host(), "::1");
  // A scheme must begin with a letter. tryParse reports the failure through its result, not by
  // throwing.
  EXPECT_FALSE(Uri::tryParse("1http://h"));
}

TEST(JsonNesting, DeepNestingFailsTheReadInsteadOfExhaustingTheStack) {
  // The brackets are balanced, so the depth of 100000 is what sets this text apart from ordinary
  // input.
  std::string deep =
      R"({"$type":"ftest.ValueHolder","byId":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_THROW(ObjectMapper::readValue<Ref<ValueHolder>>(deep), norix::commons::JsonReadException);
  // Brackets inside texts, escaped quotes included, do not count.
  EXPECT_NO_THROW(ObjectMapper::parse(R"(["a\")" + std::string(1000, '[') + R"("])"));
  // This is 1 + 200 = 201 open brackets closed by 201, so the depth limit must lie at 201 or
  // above.
  EXPECT_NO_THROW(ObjectMapper::parse("[" + std::string(200, '[') + std::string(201, ']')));
}

}  // namespace
}  // namespace orvane::servicecontract::model::ftest
