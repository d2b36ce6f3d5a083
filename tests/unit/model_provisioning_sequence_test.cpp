// Number sequences and circuit-breaker statistics: defaults, round trips and the sequence's display text.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/provisioning/CircuitBreakerStatistics.h"
#include "servicecontract/model/provisioning/ProvisionNumberSequence.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::provisioning;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;

// A new sequence already starts at 2001, and that number is written although nobody set it. The
// missing name leaves no key and gives no display text.
TEST(ProvisionNumberSequence, DefaultsOnlyWrite) {
  ProvisionNumberSequence s;
  EXPECT_EQ(ObjectMapper::writeValueAsString(s),
            R"({"$type":"provisioning.ProvisionNumberSequence","links":[],"permissions":[],"additionalObjects":{},)"
            R"("nextID":2001})");
  EXPECT_EQ(s.toOmschrijving(), std::nullopt);
}

TEST(ProvisionNumberSequence, RoundTripByType) {
  // The text is compared with the written form at the end, so it must keep the writer's member
  // order and include the empty permissions and additionalObjects.
  const std::string json = R"({"$type":"provisioning.ProvisionNumberSequence","links":[{"id":4,"rel":"self",)"
                           R"("href":"https://h/orvane/rest/v1/numberseq/4"}],"permissions":[],"additionalObjects":{},)"
                           R"("name":"uids","nextID":60000})";
  // Reading as Linkable leaves the choice of class to $type; a wrong choice makes the cast return
  // null.
  auto read = std::dynamic_pointer_cast<ProvisionNumberSequence>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getName(), "uids");
  EXPECT_EQ(read->getNextID(), 60000);
  EXPECT_EQ(read->self()->getId(), 4);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

TEST(ProvisionNumberSequence, DisplayTextIsTheName) {
  struct Case {
    Text name;
    std::optional<std::string> expected;
  };
  // An unset name gives no text at all, and " gid " keeps its blanks, so the name is passed on
  // without trimming.
  for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{"", ""}, Case{" gid ", " gid "}}) {
    ProvisionNumberSequence s;
    s.setName(c.name);
    EXPECT_EQ(s.toOmschrijving(), c.expected);
  }
}

// The three counters are written even at zero, while a state that is not set leaves no key.
TEST(CircuitBreakerStatistics, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(CircuitBreakerStatistics{}),
            R"({"$type":"provisioning.CircuitBreakerStatistics","numberOfFailedCalls":0,)"
            R"("numberOfNotPermittedCalls":0,"numberOfSuccessfulCalls":0})");
}

TEST(CircuitBreakerStatistics, RoundTripByTypeWithAndWithoutState) {
  // The state fragment brings its own leading comma, so the text stays valid JSON in the round
  // that leaves it out.
  for (std::string state : {std::string(R"(,"state":"HALF_OPEN")"), std::string()}) {
    const std::string json = R"({"$type":"provisioning.CircuitBreakerStatistics","numberOfFailedCalls":3,)"
                             R"("numberOfNotPermittedCalls":9000000000,"numberOfSuccessfulCalls":12)" +
                             state + "}";
    auto read = std::dynamic_pointer_cast<CircuitBreakerStatistics>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
    ASSERT_TRUE(read);
    // 9000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower counter
    // would not survive the round trip.
    EXPECT_EQ(read->getNumberOfNotPermittedCalls(), 9000000000LL);
    EXPECT_EQ(read->getState().has_value(), !state.empty());
    EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  }
}

// An unknown enum name must fail the whole read instead of leaving the state unset, which would
// look the same as statistics sent without a state.
TEST(CircuitBreakerStatistics, UnknownStateFailsTheRead) {
  EXPECT_THROW(ObjectMapper::readValue<Ref<CircuitBreakerStatistics>>(
                   R"({"$type":"provisioning.CircuitBreakerStatistics","state":"BROKEN"})"),
               JsonReadException);
}

}  // namespace
