// Operation logs, their lines and summaries, and the operation kinds by category.
#include <limits>

#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/log/OperationLog.h"
#include "servicecontract/model/log/OperationLogHourSummary.h"
#include "servicecontract/model/log/OperationLogLine.h"
#include "servicecontract/model/log/OperationLogSubcontextType.h"
#include "servicecontract/model/log/OperationLogSummary.h"

namespace {

using namespace orvane::modeltest;
namespace oplog = orvane::servicecontract::model::log;
using oplog::OperationLog;
using oplog::OperationLogHourSummary;
using oplog::OperationLogLine;
using oplog::OperationLogSummary;
using oplog::OperationType;
using oplog::OperationTypeCategory;
using orvane::norix::marshalling::Instant;
using orvane::norix::marshalling::parseInstant;

// This is a plain character pointer, so the expressions below wrap the literal before it in
// std::string; two pointers cannot be joined with +.
const char* kLinkableEmpty = R"("links":[],"permissions":[],"additionalObjects":{})";

// The log and its lines carry the links block, the two summaries do not. A new line writes nothing
// besides that block, whereas the summaries write all five counts even when they are zero.
TEST(OperationLogJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(OperationLog{}),
            std::string(R"({"$type":"log.OperationLog",)") + kLinkableEmpty + R"(,"successful":false})");
  EXPECT_EQ(write(OperationLogLine{}), std::string(R"({"$type":"log.OperationLogLine",)") + kLinkableEmpty + "}");
  EXPECT_EQ(write(OperationLogSummary{}),
            R"({"$type":"log.OperationLogSummary","reads":0,"writes":0,"modifies":0,"warnings":0,"errors":0})");
  EXPECT_EQ(write(OperationLogHourSummary{}),
            R"({"$type":"log.OperationLogHourSummary","reads":0,"writes":0,"modifies":0,"warnings":0,"errors":0})");
}

// Members left out of the input are filled with their defaults on reading and then written
// explicitly, so a rewritten record can be longer than the text it came from.
TEST(OperationLogJson, MissingFlagAndCountsTakeTheirDefaults) {
  auto log = readAs<OperationLog>(R"({"$type":"log.OperationLog","type":"IDENTITY_SOURCE_FULL_SYNC"})");
  ASSERT_TRUE(log);
  EXPECT_FALSE(log->isSuccessful());
  EXPECT_NE(write(*log).find(R"("successful":false)"), std::string::npos);
  auto summary = readAs<OperationLogSummary, NonLinkable>(R"({"$type":"log.OperationLogSummary"})");
  ASSERT_TRUE(summary);
  EXPECT_EQ(write(*summary),
            R"({"$type":"log.OperationLogSummary","reads":0,"writes":0,"modifies":0,"warnings":0,"errors":0})");
}

// One instant with its expected text. The name labels the case in the test listing and in failure
// messages.
struct InstantCase {
  const char* name;
  Instant time;
  const char* text;
};
// GoogleTest finds this overload through the type's namespace and prints the case name; otherwise
// it would fall back to a dump of the struct's raw bytes.
void PrintTo(const InstantCase& c, std::ostream* os) { *os << c.name; }

class OperationLogDisplay : public ::testing::TestWithParam<InstantCase> {};

// The log line also gets a level and a message, to show that neither one leaks into the display
// text, which is the instant alone.
TEST_P(OperationLogDisplay, ShowsTheInstantOnly) {
  OperationLog log;
  log.setStartTime(GetParam().time);
  EXPECT_EQ(log.toOmschrijving(), GetParam().text);
  OperationLogLine line;
  line.setTime(GetParam().time);
  line.setLevel(oplog::OperationLogLevel::ERROR);
  line.setMessage("not shown");
  EXPECT_EQ(line.toOmschrijving(), GetParam().text);
}

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
// The base for the cases below. The fraction is left out when it is zero, takes three digits for
// 120 ms (".120") and nine for 1 ns (".000000001"). The last case lies half a second before the
// epoch: cutting -0.5 s towards zero would land on 1970-01-01, so the seconds have to be rounded
// down.
const Instant kWholeMinute = parseInstant("2026-05-06T07:08:00Z");
INSTANTIATE_TEST_SUITE_P(
    Cases, OperationLogDisplay,
    ::testing::Values(InstantCase{"whole_minute", kWholeMinute, "2026-05-06T07:08:00Z"},
                      InstantCase{"millis", kWholeMinute + milliseconds(120), "2026-05-06T07:08:00.120Z"},
                      InstantCase{"nanos", kWholeMinute + nanoseconds(1), "2026-05-06T07:08:00.000000001Z"},
                      InstantCase{"before_the_epoch", parseInstant("1969-12-31T23:59:59.5Z"),
                                  "1969-12-31T23:59:59.500Z"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an instant the text is absent and not an empty string.
TEST(OperationLogDisplay, AbsentInstantGivesNoText) {
  EXPECT_FALSE(OperationLog{}.toOmschrijving());
  EXPECT_FALSE(OperationLogLine{}.toOmschrijving());
}

// The counts print in the order of the constructor arguments. Neither -1 nor the largest 64-bit
// value is clamped or shortened, so a narrower counter would fail here.
TEST(OperationLogHourSummaryText, CountsAfterTheHour) {
  Instant hour = parseInstant("2026-05-06T07:00:00Z");
  EXPECT_EQ(OperationLogHourSummary(hour).toString(),
            "2026-05-06T07:00:00Z { reads: 0, writes: 0, modifies: 0, warnings: 0, errors: 0 }");
  EXPECT_EQ(OperationLogHourSummary(hour, -1, 2, 3, 4, std::numeric_limits<std::int64_t>::max()).toString(),
            "2026-05-06T07:00:00Z { reads: -1, writes: 2, modifies: 3, warnings: 4, errors: 9223372036854775807 }");
  // Unlike the display text of logs and lines, toString gives a result without an hour and puts
  // the word "null" in its place.
  EXPECT_EQ(OperationLogHourSummary{}.toString(), "null { reads: 0, writes: 0, modifies: 0, warnings: 0, errors: 0 }");
}

TEST(OperationTypeCategories, ForCategorySelectsKindsInDeclarationOrder) {
  auto all = oplog::forCategory(OperationTypeCategory::ALL);
  // The numbers add up: 20 provisioning kinds and 2 identity source kinds make 22. A new operation
  // kind changes the total and the count of its category.
  EXPECT_EQ(all.size(), 22u);
  auto provisioning = oplog::forCategory(OperationTypeCategory::PROVISIONING);
  EXPECT_EQ(provisioning.size(), 20u);
  // The result is a std::set ordered by enum value, so its first and last elements are the first
  // and last provisioning kinds declared. Reordering the enumeration would break these two checks.
  EXPECT_EQ(*provisioning.begin(), OperationType::PROVISIONING_INIT_ACCOUNT);
  EXPECT_EQ(*provisioning.rbegin(), OperationType::PROVISIONING_CLEANUP_OLD_ACCOUNTS);
  auto identity = oplog::forCategory(OperationTypeCategory::IDENTITY_SOURCE);
  EXPECT_EQ(identity, (std::set<OperationType>{OperationType::IDENTITY_SOURCE_FULL_SYNC,
                                               OperationType::IDENTITY_SOURCE_INCREMENTAL_SYNC}));
  // No category selects nothing; it is not treated as ALL.
  EXPECT_TRUE(oplog::forCategory(std::nullopt).empty());
  // Clearing the returned set must not affect the next call, so forCategory may not hand out a
  // shared set that callers can change.
  auto again = oplog::forCategory(OperationTypeCategory::IDENTITY_SOURCE);
  again.clear();
  EXPECT_EQ(oplog::forCategory(OperationTypeCategory::IDENTITY_SOURCE).size(), 2u);
}

TEST(OperationTypeCategories, CategoriesAndShowModify) {
  EXPECT_EQ(oplog::getCategory(OperationType::PROVISIONING_SYNC_METADATA), OperationTypeCategory::PROVISIONING);
  EXPECT_EQ(oplog::getCategory(OperationType::IDENTITY_SOURCE_INCREMENTAL_SYNC),
            OperationTypeCategory::IDENTITY_SOURCE);
  EXPECT_TRUE(oplog::isShowModify(OperationTypeCategory::ALL));
  EXPECT_FALSE(oplog::isShowModify(OperationTypeCategory::PROVISIONING));
  EXPECT_TRUE(oplog::isShowModify(OperationTypeCategory::IDENTITY_SOURCE));
  // ALL serves to select kinds and is not a category that a kind can have. Going through the
  // enumeration's values also covers kinds added later.
  for (OperationType type : orvane::norix::marshalling::enumValues<OperationType>())
    EXPECT_NE(oplog::getCategory(type), OperationTypeCategory::ALL);
}

}  // namespace
