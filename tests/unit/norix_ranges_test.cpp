// The paging header values "items=first-last" and "items first-last/total".
#include <gtest/gtest.h>

#include "norix/commons/Exceptions.h"
#include "norix/restcontract/RequestRange.h"
#include "norix/restcontract/ResponseRange.h"

namespace {

using orvane::norix::restcontract::RequestRange;
using orvane::norix::restcontract::ResponseRange;

TEST(RequestRange, TextForm) {
  // Both ends are inclusive: 100 to 199 is a page of 100 items.
  EXPECT_EQ(RequestRange(100, 199).toString(), "items=100-199");
  EXPECT_EQ(RequestRange(0, 99).toString(), "items=0-99");
  EXPECT_EQ(RequestRange().toString(), "items=0-0");
}

TEST(RequestRange, PagesNeverRunPastTheLargestItemNumber) {
  constexpr std::int64_t kMax = INT64_MAX;
  // The arguments are the first item and the page size, and the last item is first + size - 1,
  // here 100 + 100 - 1 = 199. ASSERT_TRUE guards the dereferences below.
  ASSERT_TRUE(RequestRange::startingAt(100, 100));
  EXPECT_EQ(RequestRange::startingAt(100, 100)->toString(), "items=100-199");
  EXPECT_EQ(RequestRange::startingAt(kMax - 99, 100)->toString(), "items=9223372036854775708-9223372036854775807");
  EXPECT_EQ(RequestRange::startingAt(kMax, 1)->toString(), "items=9223372036854775807-9223372036854775807");
  // Starting at kMax - 99, a page of 100 ends exactly at kMax. One item later it would end at kMax
  // + 1, so there is no page at all instead of a shortened or wrapped one.
  EXPECT_FALSE(RequestRange::startingAt(kMax - 98, 100));
  EXPECT_FALSE(RequestRange::startingAt(9223372036854775801, 100));
  EXPECT_FALSE(RequestRange::startingAt(kMax, 2));
}

TEST(ResponseRange, NextFirstItemStopsAtTheLargestItemNumber) {
  // The next page starts at last + 1. The total plays no part: 250-249/250 gives 250, although no
  // item is left there.
  EXPECT_EQ(ResponseRange("items 0-99/250").nextFirst(), 100);
  EXPECT_EQ(ResponseRange("items 250-249/250").nextFirst(), 250);
  EXPECT_EQ(ResponseRange("items 0-9223372036854775806/9223372036854775807").nextFirst(), INT64_MAX);
  // No number follows the largest one, so the result is absent instead of overflowing.
  EXPECT_EQ(ResponseRange("items 0-9223372036854775807/9223372036854775807").nextFirst(), std::nullopt);
}

TEST(ResponseRange, ValidRangesReadAndWriteBack) {
  struct {
    const char* text;
    std::int64_t first, last, total;
  } cases[] = {
      {"items 0-99/250", 0, 99, 250}, {"items 250-249/250", 250, 249, 250},  // the empty page just behind the end
      {"items 0-0/0", 0, 0, 0},       {"items 0-300/10", 0, 300, 10},        // last is not compared with total
      {"items 007-9/10", 7, 9, 10},
  };
  for (const auto& c : cases) {
    // Reading is lenient in two ways: leading zeros are dropped, 007 being 7, and last may lie
    // beyond the total. A last below first is accepted for the empty page that starts at the
    // total.
    ResponseRange r(c.text);
    EXPECT_EQ(r.getFirst(), c.first) << c.text;
    EXPECT_EQ(r.getLast(), c.last) << c.text;
    EXPECT_EQ(r.getTotal(), c.total) << c.text;
  }
  EXPECT_EQ(ResponseRange("items 0-99/250").toString(), "items 0-99/250");
}

TEST(ResponseRange, InvalidTextsFailWithTheTextAsMessage) {
  // "250-249/300" has the shape of an empty page but does not start at its total, so it fails. The
  // other texts break the pattern: case, blanks, unit, sign, a missing part, or a digit outside
  // ASCII.
  for (const char* text :
       {"items 250-249/300", "items 10-5/20", "Items 0-9/10", "items 0-9/10 ", " items 0-9/10", "items=0-9/10",
        "items 0-9", "bytes 0-9/10", "items  0-9/10", "items -1-9/10", "items 0-9/", "", "items ٠-9/10"}) {
    try {
      ResponseRange r(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const orvane::norix::commons::IllegalArgumentException& e) {
      // The message is the text itself, unchanged, including leading and trailing blanks.
      EXPECT_STREQ(e.what(), text);
      EXPECT_EQ(e.kind(), "IllegalArgumentException");
    }
  }
}

TEST(ResponseRange, NumberTooLongForSixtyFourBitsFailsWithTheNumberReadersError) {
  // This text fits the pattern and fails later, when its total is converted. So the exception is a
  // different one, and callers that catch bad ranges meet two kinds.
  EXPECT_THROW(ResponseRange("items 0-99/99999999999999999999"), orvane::norix::commons::NumberFormatException);
}

}  // namespace
