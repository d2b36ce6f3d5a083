// Vault records and their reference form: defaults, the JSON form, the reference constructor, the natural
// order and the expiry status.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "local_zone_support.h"
#include "model_core_test_support.h"
#include "servicecontract/model/vault/VaultRecord.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::vault;
using orvane::norix::commons::NullPointerException;
using orvane::norix::marshalling::enumName;
using orvane::norix::marshalling::enumValues;
using orvane::norix::marshalling::LocalDate;
using orvane::norix::marshalling::OrderedSet;
using orvane::norix::marshalling::parseDate;
using orvane::norix::marshalling::parseInstant;

// Covers vault records from their JSON form through the copying of references to sorting and
// expiry. The sort order puts colour first and then the name without regard to case, and it is
// tested as tables of pairs checked in both directions. The expiry status is tested in layers:
// with a given day, with a given moment in a given time zone, and with the system clock. The first
// two keep the outcome independent of when the tests run.
TEST(VaultRecordJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(VaultRecordPrimer{}),
            R"({"$type":"vault.VaultRecordPrimer","links":[],"permissions":[],"additionalObjects":{},"color":"NONE"})");
  EXPECT_EQ(write(VaultRecord{}),
            R"({"$type":"vault.VaultRecord","links":[],"permissions":[],"additionalObjects":{},"color":"NONE",)"
            R"("derived":false})");
}

// Fills members of the reference form and members that just the full record has. The round trip
// needs the second kind to show that nothing is cut off, and the reference constructor test needs
// them to show that they are left behind.
Ref<VaultRecord> populatedRecord() {
  auto r = std::make_shared<VaultRecord>();
  r->setLink(selfLink(3, "vault/record/3"));
  r->setUuid("0b5e3cf4-8d2a-4f7e-9c1d-2a6b8e4f0c11");
  r->setName("Mail");
  r->setColor(VaultRecordColor::SAGE);
  r->setShareEndTime(parseInstant("2026-03-01T12:00:00Z"));
  r->setUrl("https://mail.example");
  r->setAdditionalURLs("https://a.example https://b.example");
  r->setUsername("jan");
  r->setFilename("key.pem");
  r->setTypes(OrderedSet<VaultSecretType>{VaultSecretType::PASSWORD, VaultSecretType::TOTP});
  r->setEndDate(parseDate("2026-12-31"));
  r->setWarningPeriod(VaultRecordWarningPeriod::TWO_MONTHS);
  r->setDerived(true);
  return r;
}

TEST(VaultRecordJson, FullRecordInReferencePlaceKeepsItsType) {
  // Written as a full record and read where a reference is expected. The username belongs to the
  // full record, so finding it again proves that the object was not reduced on the way.
  auto back = ObjectMapper::readValue<Ref<VaultRecordPrimer>>(write(*populatedRecord()));
  auto full = std::dynamic_pointer_cast<VaultRecord>(back);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->getUsername(), "jan");
}

// Three members left out, three different results: types stays absent, color gets NONE, and links
// is an empty list.
TEST(VaultRecordJson, MissingMembersKeepDefaults) {
  auto r = readAs<VaultRecord>(R"({"$type":"vault.VaultRecord","name":"x"})");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->getTypes().has_value());
  EXPECT_EQ(r->getColor(), VaultRecordColor::NONE);
  EXPECT_TRUE(r->getLinks() && r->getLinks()->empty());
}

// Reading is strict on both sides: a member the class does not know is an error and is not
// skipped, and an unknown colour does not fall back to NONE.
TEST(VaultRecordJson, UnknownMemberOrColorFailsTheRead) {
  EXPECT_THROW(readAs<VaultRecord>(R"({"$type":"vault.VaultRecord","shade":"RED"})"),
               orvane::norix::commons::JsonReadException);
  EXPECT_THROW(readAs<VaultRecord>(R"({"$type":"vault.VaultRecord","color":"PURPLE"})"),
               orvane::norix::commons::JsonReadException);
}

TEST(VaultRecordColorIndex, NoneLastOthersByOrdinalMinusOne) {
  // Every colour in declaration order with its place in the order of vault records.
  const std::vector<std::pair<std::string_view, int>> table = {
      {"NONE", 10},         {"GREEN", 0},         {"RED", 1},         {"BLUE", 2},
      {"DARK", 3},          {"PINK_LAVENDER", 4}, {"CRIMSON_RED", 5}, {"MIDDLE_YELLOW", 6},
      {"ANDROID_GREEN", 7}, {"SAGE", 8},          {"ARTICHOKE", 9}};
  const std::vector<VaultRecordColor> colors = enumValues<VaultRecordColor>();
  // Fatal, because the loop indexes both lists by the size of the table. It also fails when a
  // colour is added without a place in the order.
  ASSERT_EQ(colors.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(enumName(colors[i]), table[i].first);
    // GREEN has ordinal 1 and gets place 0, and ARTICHOKE has ordinal 10 and gets 9. NONE has
    // ordinal 0 and would get -1, which would sort it first; it gets 10 instead and so comes after
    // all real colours.
    EXPECT_EQ(index(colors[i]), table[i].second) << table[i].first;
  }
}

TEST(VaultRecordPrimerReference, CopiesSelfAndIdentifyingMembersOnly) {
  auto source = populatedRecord();
  // Added to show that additional objects are not copied; the expected text has an empty object
  // for them.
  source->getAdditionalObjects()->put("x", orvane::norix::marshalling::AnyValue(orvane::norix::marshalling::Json("y")));
  // The constructor gets a plain pointer, so source keeps owning the record. Of the filled members
  // the copy has the self link, uuid, name, colour and share end time.
  VaultRecordPrimer copy(source.get());
  EXPECT_EQ(
      write(copy),
      R"({"$type":"vault.VaultRecordPrimer","links":[{"id":3,"rel":"self",)"
      R"("href":"https://orvane.example/orvane/rest/v1/vault/record/3"}],"permissions":[],"additionalObjects":{},)"
      R"("uuid":"0b5e3cf4-8d2a-4f7e-9c1d-2a6b8e4f0c11","name":"Mail","color":"SAGE",)"
      R"("shareEndTime":"2026-03-01T12:00:00Z"})");
}

TEST(VaultRecordPrimerReference, SourceWithoutSelfOrColor) {
  VaultRecordPrimer source;
  source.setName("n");
  // Clears the default NONE, so the copy can be seen to take over the absence and not to fall back
  // on its own default.
  source.setColor(std::nullopt);
  VaultRecordPrimer copy(&source);
  // A source without a self link is accepted here and gives a copy without links, unlike the
  // constructor of ServiceAccount, which throws in that case. A null source does throw.
  EXPECT_TRUE(copy.getLinks()->empty());
  EXPECT_FALSE(copy.getColor().has_value());
  EXPECT_THROW(VaultRecordPrimer(static_cast<const VaultRecordPrimer*>(nullptr)), NullPointerException);
}

VaultRecordPrimer ref(std::optional<VaultRecordColor> color, std::optional<std::string> name) {
  VaultRecordPrimer r;
  // Set even when absent, since a new record starts with NONE, which sorts last, while an absent
  // colour sorts first.
  r.setColor(color);
  r.setName(std::move(name));
  return r;
}

struct OrderCase {
  const char* name;
  VaultRecordPrimer a, b;
  // The expected sign of comparing a with b: -1 when a comes first, 0 when they are level, 1 when
  // b comes first.
  int sign;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class VaultRecordOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VaultRecordOrder, ComparesByColorThenNameIgnoringCase) {
  const auto& c = GetParam();
  // Reduces the result to its sign. Names are compared by a difference of characters or lengths,
  // so callers may rely on the sign but not on the size.
  auto sgn = [](int v) { return (v > 0) - (v < 0); };
  EXPECT_EQ(sgn(c.a.compareTo(c.b)), c.sign);
  // Each case is also run the other way round, because sorting needs an order that flips exactly
  // when its operands do.
  EXPECT_EQ(sgn(c.b.compareTo(c.a)), -c.sign);
}

using C = VaultRecordColor;
// The first pairs have names that point the other way, to show that colour is looked at before the
// name. Absent values come before present ones, so an absent name precedes even an empty one. The
// non-ASCII pair is a capital and a small a with umlaut in UTF-8, which shows that lowering case
// works on characters and not just on ASCII bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, VaultRecordOrder,
    ::testing::Values(OrderCase{"green_before_red", ref(C::GREEN, "z"), ref(C::RED, "a"), -1},
                      OrderCase{"none_after_any_color", ref(C::NONE, "a"), ref(C::ARTICHOKE, "z"), 1},
                      OrderCase{"alpha_before_Beta", ref(C::RED, "alpha"), ref(C::RED, "Beta"), -1},
                      OrderCase{"prefix_first", ref(C::RED, "Beta"), ref(C::RED, "beta2"), -1},
                      OrderCase{"case_only_is_level", ref(C::RED, "BETA"), ref(C::RED, "beta"), 0},
                      OrderCase{"non_ascii_case_is_level", ref(C::RED, "\xC3\x84rger"), ref(C::RED, "\xC3\xA4rger"), 0},
                      OrderCase{"absent_color_first", ref(std::nullopt, "z"), ref(C::GREEN, "a"), -1},
                      OrderCase{"absent_name_first", ref(C::RED, std::nullopt), ref(C::RED, ""), -1},
                      OrderCase{"both_names_absent", ref(C::RED, std::nullopt), ref(C::RED, std::nullopt), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultRecordOrderSort, ColorsSortGreenRedNone) {
  std::vector<VaultRecordPrimer> records{ref(C::RED, "r"), ref(C::NONE, "n"), ref(C::GREEN, "g")};
  // Needs the strict comparison with 0: level records must not count as less than each other, or
  // std::sort has undefined behaviour.
  std::sort(records.begin(), records.end(),
            [](const VaultRecordPrimer& a, const VaultRecordPrimer& b) { return a.compareTo(b) < 0; });
  EXPECT_EQ(records[0].getName(), "g");
  EXPECT_EQ(records[1].getName(), "r");
  EXPECT_EQ(records[2].getName(), "n");
}

TEST(VaultRecordOrderNames, DifferenceOfLowerCasedCharactersOrLengths) {
  // The first differing pair decides, after lowering: c against d gives -1. When one text is the
  // start of the other the lengths decide, as in the next line, where 2 - 4 gives -2.
  EXPECT_EQ(compareIgnoringCase("abc", "ABD"), 'c' - 'd');
  EXPECT_EQ(compareIgnoringCase("ab", "ABCD"), -2);
  EXPECT_EQ(compareIgnoringCase("", ""), 0);
}

TEST(VaultRecordDisplay, IsTheNameOrAbsent) {
  VaultRecord r;
  EXPECT_FALSE(r.toOmschrijving().has_value());
  r.setName("");
  // An empty name is shown as an empty text and is not treated as absent.
  EXPECT_EQ(r.toOmschrijving(), "");
}

// --- expiry status -------------------------------------------------------------------------------------------

struct ExpiryCase {
  const char* name;
  // Given as text instead of taken from the clock, so that each case keeps its outcome.
  const char* today;
  std::optional<const char*> endDate;
  // Absent is not the same as NEVER: without a period a record still expires on its end date,
  // while NEVER keeps it OK even when that date is long past.
  std::optional<VaultRecordWarningPeriod> period;
  VaultRecordExpiryStatus expected;
};
void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

class VaultRecordExpiry : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(VaultRecordExpiry, OnAGivenDay) {
  const auto& c = GetParam();
  VaultRecord r;
  if (c.endDate) r.setEndDate(parseDate(*c.endDate));
  // Set unconditionally, so a case without a period really has none, whatever a new record starts
  // with.
  r.setWarningPeriod(c.period);
  EXPECT_EQ(r.getExpiryStatus(parseDate(c.today)), c.expected);
}

using W = VaultRecordWarningPeriod;
using S = VaultRecordExpiryStatus;
// Expiry goes before the warning: an end date of today or earlier is EXPIRED whatever the length
// of the period, unless that is NEVER. Otherwise the record warns while the end date is no later
// than today plus the period, so two weeks from 10 May includes 24 May and not 25 May. Months
// follow the calendar and stop at the end of a shorter month: 31 January plus one month is 28
// February, or 29 February in 2028, so 1 March is still outside.
INSTANTIATE_TEST_SUITE_P(
    Cases, VaultRecordExpiry,
    ::testing::Values(ExpiryCase{"no_end_date", "2026-05-10", std::nullopt, W::TWO_WEEKS, S::OK},
                      ExpiryCase{"never_even_when_past", "2026-05-10", "2020-01-01", W::NEVER, S::OK},
                      ExpiryCase{"at_expiration_day_before", "2026-05-10", "2026-05-11", W::AT_EXPIRATION, S::OK},
                      ExpiryCase{"at_expiration_on_the_day", "2026-05-10", "2026-05-10", W::AT_EXPIRATION, S::EXPIRED},
                      ExpiryCase{"today_is_expired_not_warn", "2026-05-10", "2026-05-10", W::SIX_MONTHS, S::EXPIRED},
                      ExpiryCase{"past_is_expired", "2026-05-10", "2026-05-01", W::TWO_WEEKS, S::EXPIRED},
                      ExpiryCase{"no_period_day_before", "2026-05-10", "2026-05-11", std::nullopt, S::OK},
                      ExpiryCase{"no_period_on_the_day", "2026-05-10", "2026-05-10", std::nullopt, S::EXPIRED},
                      ExpiryCase{"two_weeks_at_14_days", "2026-05-10", "2026-05-24", W::TWO_WEEKS, S::WARN},
                      ExpiryCase{"two_weeks_at_15_days", "2026-05-10", "2026-05-25", W::TWO_WEEKS, S::OK},
                      ExpiryCase{"one_month_from_jan_31_to_feb_28", "2026-01-31", "2026-02-28", W::ONE_MONTH, S::WARN},
                      ExpiryCase{"one_month_from_jan_31_not_mar_1", "2026-01-31", "2026-03-01", W::ONE_MONTH, S::OK},
                      ExpiryCase{"one_month_leap_year_feb_29", "2028-01-31", "2028-02-29", W::ONE_MONTH, S::WARN},
                      ExpiryCase{"six_months_over_year_end", "2026-09-15", "2027-03-15", W::SIX_MONTHS, S::WARN},
                      ExpiryCase{"three_months_one_day_late", "2026-09-15", "2026-12-16", W::THREE_MONTHS, S::OK}),
    [](const auto& info) { return std::string(info.param.name); });

// The calendar day comes from the injected moment in the local zone, so a moment just before or after local
// midnight decides between two days.
struct MidnightCase {
  const char* name;
  // A moment in UTC, as the Z says; the zone below turns it into a calendar day.
  const char* now;
  const char* zone;
  VaultRecordExpiryStatus expected;
};
void PrintTo(const MidnightCase& c, std::ostream* os) { *os << c.name; }

class VaultRecordExpiryAtMidnight : public ::testing::TestWithParam<MidnightCase> {};

TEST_P(VaultRecordExpiryAtMidnight, UsesTheLocalCalendarDay) {
  const auto& c = GetParam();
  VaultRecord r;
  r.setEndDate(parseDate("2026-06-01"));
  // With this period there is no warning stage, so the result changes straight from OK to EXPIRED
  // on 1 June. The status thus tells which day was taken as today.
  r.setWarningPeriod(W::AT_EXPIRATION);
  // Has to be in place before the call below and live until after it, since the overload for a
  // moment takes the day from the local zone.
  orvane::testsupport::ScopedZone zone(c.zone);
  EXPECT_EQ(r.getExpiryStatus(parseInstant(c.now)), c.expected);
}

// Each zone gets a moment before its own midnight and one on it. The second Amsterdam case and the
// first UTC case use the same moment, so the zone alone explains their different results.
INSTANTIATE_TEST_SUITE_P(
    Cases, VaultRecordExpiryAtMidnight,
    ::testing::Values(
        // 21:59:59 UTC is 23:59:59 on 31 May in Amsterdam (summer time), 22:00 UTC already 1 June.
        MidnightCase{"amsterdam_before_midnight", "2026-05-31T21:59:59Z", "Europe/Amsterdam", S::OK},
        MidnightCase{"amsterdam_at_midnight", "2026-05-31T22:00:00Z", "Europe/Amsterdam", S::EXPIRED},
        MidnightCase{"utc_same_moment_still_may", "2026-05-31T22:00:00Z", "UTC", S::OK},
        MidnightCase{"utc_at_midnight", "2026-06-01T00:00:00Z", "UTC", S::EXPIRED},
        // West of UTC the local day lags: 1 June 03:00 UTC is still 31 May in New York.
        MidnightCase{"new_york_lags", "2026-06-01T03:00:00Z", "America/New_York", S::OK},
        MidnightCase{"new_york_midnight", "2026-06-01T04:00:00Z", "America/New_York", S::EXPIRED},
        // East of UTC by a half hour: 18:30 UTC is already midnight in Kolkata.
        MidnightCase{"kolkata_before_midnight", "2026-05-31T18:29:59Z", "Asia/Kolkata", S::OK},
        MidnightCase{"kolkata_at_midnight", "2026-05-31T18:30:00Z", "Asia/Kolkata", S::EXPIRED}),
    [](const auto& info) { return std::string(info.param.name); });

// This overload reads the real clock, so the dates are chosen far enough away on either side for
// the result not to depend on the day of the run.
TEST(VaultRecordExpiryNow, SystemClockVersionAgreesWithToday) {
  VaultRecord r;
  r.setEndDate(parseDate("2000-01-01"));
  EXPECT_EQ(r.getExpiryStatus(), S::EXPIRED);
  r.setEndDate(parseDate("9999-12-31"));
  r.setWarningPeriod(W::SIX_MONTHS);
  EXPECT_EQ(r.getExpiryStatus(), S::OK);
}

TEST(VaultRecordWarningPeriods, PeriodsOfTheConstants) {
  using orvane::norix::marshalling::Period;
  EXPECT_EQ(getPeriod(W::AT_EXPIRATION), Period::ofDays(0));
  EXPECT_EQ(getPeriod(W::TWO_WEEKS), Period::ofDays(14));
  EXPECT_EQ(getPeriod(W::SIX_MONTHS), Period::ofMonths(6));
  // NEVER has no period at all, in contrast to the zero days of AT_EXPIRATION. Callers must handle
  // the empty result before adding the period to a date.
  EXPECT_FALSE(getPeriod(W::NEVER).has_value());
}

}  // namespace
