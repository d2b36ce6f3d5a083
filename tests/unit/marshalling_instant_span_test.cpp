// Instants across the whole span the contract carries: the edges of the years 0001 to 9999 and both sides of
// where 64-bit nanoseconds used to end, through the reader, both writers, order and arithmetic.
#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/model/auth/UserSession.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace std::chrono_literals;
using orvane::norix::restcontract::model::auth::UserSession;

struct EdgeCase {
  const char* name;
  const char* text;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// In ascending order.
const EdgeCase kEdges[] = {
    {"first_moment_of_year_1", "0001-01-01T00:00:00Z"},
    {"year_1601", "1601-01-01T00:00:00Z"},
    {"before_the_old_lower_limit", "1677-09-21T00:12:43.145224191Z"},
    {"old_lower_limit", "1677-09-21T00:12:43.145224192Z"},
    {"epoch", "1970-01-01T00:00:00Z"},
    {"old_upper_limit", "2262-04-11T23:47:16.854775807Z"},
    {"after_the_old_upper_limit", "2262-04-11T23:47:16.854775808Z"},
    {"never_ends", "9999-12-31T23:59:59Z"},
    {"last_moment_of_year_9999", "9999-12-31T23:59:59.999999999Z"},
};

class EdgeInstants : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeInstants, ReadAndWrittenBackAsTheSameText) {
  const std::string text = GetParam().text;
  const std::string quoted = "\"" + text + "\"";
  const Instant read = ObjectMapper::readValue<Instant>(quoted);
  EXPECT_EQ(read, parseInstant(text));
  EXPECT_EQ(formatInstant(read), text);
  EXPECT_EQ(ObjectMapper::writeValueAsString(read), quoted);

  // As a record's member, in the compact (wire, credentials file) and the pretty ("json" output) layout.
  const std::string compact = R"({"authTime":)" + quoted + "}";
  auto session = ObjectMapper::readValue<Ref<UserSession>>(compact);
  ASSERT_TRUE(session && session->getAuthTime());
  EXPECT_EQ(*session->getAuthTime(), read);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*session), R"({"authTime":)" + quoted + R"(,"allowedScopes":[]})");
  EXPECT_NE(ObjectMapper::writeValueAsString(*session, true).find(R"("authTime" : )" + quoted), std::string::npos);

  // The same moment written with an offset, or with a fraction of another length, comes back in the writer's form.
  EXPECT_EQ(formatInstant(parseInstant(text.substr(0, text.size() - 1) + "+00:00")), text);
}

INSTANTIATE_TEST_SUITE_P(Table, EdgeInstants, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeInstantOrder, ComparesAndSortsAcrossTheWholeSpan) {
  std::vector<Instant> ascending;
  for (const auto& c : kEdges) ascending.push_back(parseInstant(c.text));
  for (std::size_t i = 1; i < ascending.size(); ++i) EXPECT_LT(ascending[i - 1], ascending[i]) << kEdges[i].name;
  // Each old limit is one nanosecond from its neighbour outside.
  EXPECT_EQ(ascending[3] - ascending[2], 1ns);
  EXPECT_EQ(ascending[6] - ascending[5], 1ns);
  std::vector<Instant> shuffled = ascending;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, ascending);
}

// Arithmetic never wraps: it stops at the ends of the span, and a difference stops at the ends of 64-bit
// nanoseconds.
TEST(InstantArithmetic, StopsAtTheEndsInsteadOfWrapping) {
  const Instant lastDay = parseInstant("9999-12-31T00:00:00Z");
  const Instant firstDay = parseInstant("0001-01-01T00:05:00Z");
  EXPECT_EQ(formatInstant(lastDay + 24h - 1ns), "9999-12-31T23:59:59.999999999Z");
  EXPECT_EQ(formatInstant(lastDay + 24h), "+10000-01-01T00:00:00Z");
  EXPECT_EQ(formatInstant(firstDay - 10min), "0000-12-31T23:55:00Z");
  EXPECT_EQ(lastDay + std::chrono::seconds(INT64_MAX), Instant::max());
  EXPECT_EQ(lastDay + std::chrono::hours(INT64_MAX), Instant::max());
  EXPECT_EQ(firstDay - std::chrono::hours(INT64_MAX), Instant::min());
  EXPECT_EQ(firstDay + std::chrono::seconds(INT64_MIN), Instant::min());
  EXPECT_EQ(firstDay - std::chrono::seconds(INT64_MIN), Instant::max());
  EXPECT_EQ(Instant::max() + 1ns, Instant::max());
  EXPECT_EQ(Instant::min() - 1ns, Instant::min());
  Instant moving = Instant::max();
  moving += 1h;
  EXPECT_EQ(moving, Instant::max());
  moving -= std::chrono::nanoseconds(INT64_MAX);
  EXPECT_EQ(Instant::max() - moving, std::chrono::nanoseconds(INT64_MAX));
  EXPECT_EQ(Instant::max() - Instant::min(), std::chrono::nanoseconds::max());
  EXPECT_EQ(Instant::min() - Instant::max(), std::chrono::nanoseconds::min());
}

TEST(InstantArithmetic, PartsOfASecondAndTheSystemClocksMoments) {
  EXPECT_EQ(formatInstant(Instant{} - 1ns), "1969-12-31T23:59:59.999999999Z");
  EXPECT_EQ((Instant{} - 1ns).toEpochMilli(), -1);
  EXPECT_EQ(Instant::ofEpochSecond(10, -1).nano(), 999'999'999);
  EXPECT_EQ(Instant::ofEpochSecond(10, -1).epochSecond(), 9);
  EXPECT_EQ(formatInstant(Instant::ofEpochSecond(-62135596800)), "0001-01-01T00:00:00Z");
  EXPECT_EQ(Instant(date::sys_days{date::year{2026} / 1 / 5} + 9h + 30min + 250ms),
            parseInstant("2026-01-05T09:30:00.250Z"));
  const auto before = std::chrono::system_clock::now();
  const Instant now = Instant::now();
  EXPECT_LE(Instant(before), now);
  EXPECT_LE(now, Instant(std::chrono::system_clock::now()));
}

}  // namespace
