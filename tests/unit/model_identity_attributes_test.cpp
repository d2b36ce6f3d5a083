// Account attribute definitions, rules, values and identities: defaults, round trips, display texts, the order
// of definitions and the status tests.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/identity/AccountAttributeDefinition.h"
#include "servicecontract/model/identity/AccountAttributeRule.h"
#include "servicecontract/model/identity/AccountAttributeUpdateOperation.h"
#include "servicecontract/model/identity/AccountAttributeValue.h"
#include "servicecontract/model/identity/AccountAttributeValueSelection.h"
#include "servicecontract/model/identity/AccountAttributeValueSummary.h"
#include "servicecontract/model/identity/AccountAttributeValueUpdate.h"
#include "servicecontract/model/identity/Identity.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::identity;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Linkable;

// Exercises account attributes from definition to value. Definitions are checked for JSON, display
// text and ordering, rules for their default priorities, and values for the text they build from
// their definition and for emptiness. The definition builder feeds the display and ordering tests,
// most of which run over local case tables. Round trips read through the Linkable base, so the
// type in the document has to select the class, and then expect the very same text back. The
// status tests at the end sort each constant into error, out of sync or neither.
constexpr const char* kLinkableDefaults = R"("links":[],"permissions":[],"additionalObjects":{})";

// Both arguments may be absent, which lets the tables below cover incomplete definitions. The
// remaining members keep their defaults.
Ref<AccountAttributeDefinition> definition(Opt<AccountAttributeSystemDefinition> system, Text name) {
  auto d = std::make_shared<AccountAttributeDefinition>();
  d->setSystemDefinition(system);
  d->setName(std::move(name));
  return d;
}

// --- definitions and rules ---

TEST(AccountAttributeDefinition, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeDefinition{}),
            std::string(R"({"$type":"identity.AccountAttributeDefinition",)") + kLinkableDefaults +
                R"(,"required":false,"list":false,"unique":false,"freelyUseable":false,"properties":[]})");
}

// The text is compared character by character after the round trip, so it is laid out in the order
// the writer uses, with every default member spelled out. Reordering keys in this string would
// break the last check although the read would still succeed.
TEST(AccountAttributeDefinition, RoundTripByTypeWithProperties) {
  const std::string json =
      std::string(R"({"$type":"identity.AccountAttributeDefinition",)") + kLinkableDefaults +
      R"(,"systemDefinition":"CUSTOM","name":"address","format":"COMPLEX","required":true,"list":true,)"
      R"("unique":false,"freelyUseable":true,"propertyHandling":"DROP_UNKNOWN","properties":[)"
      R"({"$type":"identity.AccountAttributeDefinitionProperty","name":"street","format":"TEXT","required":true,"list":false}]})";
  auto read = std::dynamic_pointer_cast<AccountAttributeDefinition>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getPropertyHandling(), ComplexAccountAttributeHandling::DROP_UNKNOWN);
  // The size is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(read->getProperties()->size(), 1u);
  EXPECT_EQ(read->getProperties()->front()->getName(), "street");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

// A missing key leaves the empty list from construction in place, so a reader does not get an
// absent list.
TEST(AccountAttributeDefinition, ReadWithoutPropertiesKeepsEmptyList) {
  auto read = ObjectMapper::readValue<Ref<AccountAttributeDefinition>>(
      R"({"$type":"identity.AccountAttributeDefinition","name":"x"})");
  ASSERT_TRUE(read->getProperties());
  EXPECT_TRUE(read->getProperties()->empty());
}

// The two flags are given different values, so a constructor that swapped required and list would
// be caught.
TEST(AccountAttributeDefinitionProperty, ConstructorSetsTheFourMembers) {
  AccountAttributeDefinitionProperty p("street", AccountAttributeFormat::TEXT, true, false);
  EXPECT_EQ(ObjectMapper::writeValueAsString(p),
            R"({"$type":"identity.AccountAttributeDefinitionProperty","name":"street","format":"TEXT",)"
            R"("required":true,"list":false})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeDefinitionProperty{}),
            R"({"$type":"identity.AccountAttributeDefinitionProperty","required":false,"list":false})");
}

// The name counts only for CUSTOM. A built-in attribute shows its constant, so GIVEN_NAME with the
// name "first name" still displays GIVEN_NAME. Without a system definition there is no text, even
// when a name is set.
TEST(AccountAttributeDefinition, DisplayText) {
  using S = AccountAttributeSystemDefinition;
  struct Case {
    Opt<S> system;
    Text name;
    std::optional<std::string> expected;
  };
  for (const Case& c : {Case{S::CUSTOM, "shoeSize", "shoeSize"}, Case{S::CUSTOM, std::nullopt, std::nullopt},
                        Case{S::GIVEN_NAME, "first name", "GIVEN_NAME"}, Case{S::USERNAME, std::nullopt, "USERNAME"},
                        Case{std::nullopt, "x", std::nullopt}}) {
    EXPECT_EQ(definition(c.system, c.name)->toOmschrijving(), c.expected) << c.name.value_or("<absent>");
  }
}

// Reduces a comparison result to -1, 0 or 1, since the tests rely only on the sign of compareTo
// and not on its size.
int sign(int v) { return (v > 0) - (v < 0); }

// The system definition is compared first, by the position of its constant, and the name only
// breaks a tie. USERNAME "z" therefore comes before EMAIL "a", although the names alone would say
// the opposite.
TEST(AccountAttributeDefinition, Order) {
  using S = AccountAttributeSystemDefinition;
  struct Case {
    S a;
    const char* nameA;
    S b;
    const char* nameB;
    int expected;
  };
  // The last row fixes the unit in which names are compared. By UTF-16 units, U+FF41 is greater
  // than the first half of a surrogate pair, which lies between D800 and DBFF, so the result is 1.
  // Comparing the UTF-8 bytes would put EF before F0 and give -1.
  for (const Case& c : {
           Case{S::USERNAME, "z", S::EMAIL, "a", -1}, Case{S::EMAIL, "a", S::CUSTOM, "a", -1},
           Case{S::CUSTOM, "a", S::SAM_ACCOUNT_NAME, "a", 1},
           Case{S::CUSTOM, "Z", S::CUSTOM, "a", -1},       // case-sensitive: upper case first
           Case{S::CUSTOM, "abc", S::CUSTOM, "abcd", -1},  // a beginning comes first
           Case{S::CUSTOM, "same", S::CUSTOM, "same", 0},
           Case{S::EMAIL, "b", S::EMAIL, "a", 1},                              // same built-in: the name decides
           Case{S::CUSTOM, "\xEF\xBD\x81", S::CUSTOM, "\xF0\x9F\x98\x80", 1},  // U+FF41 after a surrogate pair
       }) {
    EXPECT_EQ(sign(definition(c.a, c.nameA)->compareTo(*definition(c.b, c.nameB))), c.expected)
        << c.nameA << " / " << c.nameB;
  }
}

// The names are chosen to work against the expected result: sorted by name alone, the order would
// be "a", "m", "z", with CUSTOM in front.
TEST(AccountAttributeDefinition, SortingPutsBuiltInsInConstantOrderAndCustomLast) {
  using S = AccountAttributeSystemDefinition;
  std::vector<Ref<AccountAttributeDefinition>> defs{definition(S::CUSTOM, "a"), definition(S::EMAIL, "z"),
                                                    definition(S::USERNAME, "m")};
  // std::sort needs a strict ordering, so the predicate tests for below zero. Using "not above
  // zero" would make equal elements count as smaller than each other, which is undefined
  // behaviour.
  std::sort(defs.begin(), defs.end(), [](const auto& x, const auto& y) { return x->compareTo(*y) < 0; });
  EXPECT_EQ(defs[0]->getSystemDefinition(), S::USERNAME);
  EXPECT_EQ(defs[1]->getSystemDefinition(), S::EMAIL);
  EXPECT_EQ(defs[2]->getSystemDefinition(), S::CUSTOM);
}

// An absent system definition sorts before USERNAME, and an absent name before any given one. Two
// absent values are equal, which then leaves the decision to the name, or gives 0 when both names
// are absent as well.
TEST(AccountAttributeDefinition, OrderPutsAbsentMembersFirstAndNeverFails) {
  using S = AccountAttributeSystemDefinition;
  struct Case {
    Opt<S> a;
    Text nameA;
    Opt<S> b;
    Text nameB;
    int expected;
  };
  for (const Case& c : {
           Case{std::nullopt, "a", S::USERNAME, "a", -1}, Case{S::CUSTOM, "a", std::nullopt, "a", 1},
           Case{std::nullopt, "a", std::nullopt, "b", -1}, Case{S::CUSTOM, std::nullopt, S::CUSTOM, "a", -1},
           Case{S::EMAIL, "a", S::EMAIL, std::nullopt, 1}, Case{S::EMAIL, std::nullopt, S::EMAIL, std::nullopt, 0},
           Case{S::EMAIL, std::nullopt, S::CUSTOM, std::nullopt, -1},  // the system definitions decide first
       }) {
    EXPECT_EQ(sign(definition(c.a, c.nameA)->compareTo(*definition(c.b, c.nameB))), c.expected);
  }
}

// The four priorities start as 1 to 4 in the order SCIM, external source, directory, formula, and
// updateAutomatically is the only flag that starts as true.
TEST(AccountAttributeRule, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeRule{}),
            std::string(R"({"$type":"identity.AccountAttributeRule",)") + kLinkableDefaults +
                R"(,"exclusive":false,"updateAutomatically":true,"prioritySCIM":1,"priorityExternalSource":2,)"
                R"("priorityDirectory":3,"priorityFormula":4,"allowSelfService":false,"allowOverride":false})");
}

// The document reverses the priorities to 4, 3, 2, 1 and flips each flag of the rule, so a member
// that was ignored on read would fall back to its default and change the text written.
TEST(AccountAttributeRule, RoundTripByTypeAndDefaultPriorities) {
  const std::string json =
      std::string(R"({"$type":"identity.AccountAttributeRule",)") + kLinkableDefaults +
      R"(,"attribute":{"$type":"identity.AccountAttributeDefinition",)" + kLinkableDefaults +
      R"(,"systemDefinition":"EMAIL","required":false,"list":false,"unique":true,"freelyUseable":false,"properties":[]},)"
      R"("exclusive":true,"updateAutomatically":false,"script":"return 1;","prioritySCIM":4,)"
      R"("priorityExternalSource":3,"priorityDirectory":2,"priorityFormula":1,"allowSelfService":true,)"
      R"("allowOverride":true,"defaultValue":"none"})";
  auto read = std::dynamic_pointer_cast<AccountAttributeRule>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getAttribute()->getSystemDefinition(), AccountAttributeSystemDefinition::EMAIL);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);

  // With nothing but the type in the document, the defaults must survive the read as well, not
  // just the construction.
  auto bare = ObjectMapper::readValue<Ref<AccountAttributeRule>>(R"({"$type":"identity.AccountAttributeRule"})");
  EXPECT_EQ(bare->getPrioritySCIM(), 1);
  EXPECT_EQ(bare->getPriorityExternalSource(), 2);
  EXPECT_EQ(bare->getPriorityDirectory(), 3);
  EXPECT_EQ(bare->getPriorityFormula(), 4);
  EXPECT_TRUE(bare->isUpdateAutomatically());
}

// A constant that is not known fails the whole read; it is not turned into an absent system
// definition.
TEST(AccountAttributeEnumerations, UnknownConstantFailsTheRead) {
  EXPECT_THROW(ObjectMapper::readValue<Ref<AccountAttributeDefinition>>(
                   R"({"$type":"identity.AccountAttributeDefinition","systemDefinition":"SHOE_SIZE"})"),
               JsonReadException);
  EXPECT_EQ(enumValues<AccountAttributeUpdateOperation>().size(), 3u);
  // CUSTOM has to remain the last constant, because the ordering goes by position and custom
  // attributes are expected after the built-in ones. A new built-in constant belongs before it.
  EXPECT_EQ(enumName(enumValues<AccountAttributeSystemDefinition>().back()), "CUSTOM");
}

// --- values and identities ---

TEST(AccountAttributeValue, DefaultsOnlyWrites) {
  // latestForSource is written because it is a plain flag with a default. The identity and the
  // selection, summary and update records have no such member, so their unset fields leave no
  // trace.
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeValue{}),
            std::string(R"({"$type":"identity.AccountAttributeValue",)") + kLinkableDefaults +
                R"(,"latestForSource":false})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(Identity{}),
            std::string(R"({"$type":"identity.Identity",)") + kLinkableDefaults + "}");
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeValueSelection{}),
            R"({"$type":"identity.AccountAttributeValueSelection"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeValueSummary{}),
            R"({"$type":"identity.AccountAttributeValueSummary"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountAttributeValueUpdate{}),
            R"({"$type":"identity.AccountAttributeValueUpdate"})");
}

// The nested definition has no name, yet the display text is complete, because USERNAME supplies
// it. The timestamp must also come back in exactly the form in which it was read.
TEST(AccountAttributeValue, RoundTripByType) {
  const std::string json =
      std::string(R"({"$type":"identity.AccountAttributeValue",)") + kLinkableDefaults +
      R"(,"attribute":{"$type":"identity.AccountAttributeDefinition",)" + kLinkableDefaults +
      R"(,"systemDefinition":"USERNAME","required":true,"list":false,"unique":true,"freelyUseable":false,)"
      R"("properties":[]},"date":"2026-03-01T10:15:30Z","source":"DIRECTORY","value":"jdoe",)"
      R"("latestForSource":true,"status":"DUPLICATE","context":"ldap"})";
  auto read = std::dynamic_pointer_cast<AccountAttributeValue>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->toOmschrijving(), "USERNAME - [jdoe]");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

// The document has no $type here, and the read still succeeds because the requested class is
// already known. The chain of || makes the test fail as soon as one of the listed members is
// present.
TEST(Identity, PartialReadLeavesTheOtherMembersAbsent) {
  auto partial = ObjectMapper::readValue<Ref<Identity>>(R"({"givenName":"Jane"})");
  EXPECT_EQ(partial->getGivenName(), "Jane");
  EXPECT_FALSE(partial->getDisplayName() || partial->getMiddleName() || partial->getFamilyName() ||
               partial->getPrivateEmail() || partial->getTelephone() || partial->getPrivateTelephone());
}

// The text is the attribute's display text, then the value in square brackets. An absent value
// prints as null, whereas an empty one prints as nothing between the brackets, so "EMAIL - []" and
// "shoeSize - [null]" mean different things.
TEST(AccountAttributeValue, DisplayText) {
  using S = AccountAttributeSystemDefinition;
  struct Case {
    Ref<AccountAttributeDefinition> attribute;
    Text value;
    std::string expected;
  };
  for (const Case& c : {
           Case{definition(S::CUSTOM, "shoeSize"), "42", "shoeSize - [42]"},
           Case{definition(S::CUSTOM, "shoeSize"), std::nullopt, "shoeSize - [null]"},
           Case{definition(S::CUSTOM, std::nullopt), "42", "null - [42]"},
           Case{definition(S::USERNAME, "ignored"), "jdoe", "USERNAME - [jdoe]"},
           Case{definition(S::EMAIL, "x"), "", "EMAIL - []"},
           // Missing attribute or system definition: the attribute's part is absent, never a failure.
           Case{nullptr, "42", "null - [42]"},
           Case{definition(std::nullopt, "x"), "42", "null - [42]"},
       }) {
    AccountAttributeValue v;
    v.setAttribute(c.attribute);
    v.setValue(c.value);
    EXPECT_EQ(v.toOmschrijving(), c.expected);
  }
}

// A value is empty when both its value and its context are absent or have length zero. A single
// space counts as content, so nothing is trimmed, and a context alone is enough to make it not
// empty.
TEST(AccountAttributeValue, Emptiness) {
  struct Case {
    Text value;
    Text context;
    bool empty;
  };
  for (const Case& c :
       {Case{std::nullopt, std::nullopt, true}, Case{"", std::nullopt, true}, Case{"", "", true},
        Case{std::nullopt, "", true}, Case{"", "c", false}, Case{" ", std::nullopt, false}, Case{"v", "", false}}) {
    AccountAttributeValue v;
    v.setValue(c.value);
    v.setContext(c.context);
    v.setStatus(AccountAttributeValueStatus::ERROR);  // no other member counts
    EXPECT_EQ(v.isEmpty(), c.empty) << c.value.value_or("<absent>") << "/" << c.context.value_or("<absent>");
  }
}

// VALID is the only constant tested as no error; the other three are named one by one, so the
// failure message shows which one broke.
TEST(AccountAttributeValueStatus, IsError) {
  using S = AccountAttributeValueStatus;
  EXPECT_FALSE(isError(S::VALID));
  for (S s : {S::INVALID, S::DUPLICATE, S::ERROR}) EXPECT_TRUE(isError(s)) << enumName(s);
}

// Error and out of sync are separate questions, and no status answers yes to both. MISSING is an
// error but not out of sync, UNKNOWN is out of sync but no error, and IN_SYNC is neither.
TEST(AccountAttributeValueSelectionStatus, ErrorAndOutOfSync) {
  using S = AccountAttributeValueSelectionStatus;
  struct Case {
    S status;
    bool error;
    bool outOfSync;
  };
  const std::vector<Case> cases{{S::IN_SYNC, false, false},  {S::OUT_OF_SYNC, false, true}, {S::INVALID, true, false},
                                {S::DUPLICATE, true, false}, {S::ERROR, true, false},       {S::MISSING, true, false},
                                {S::UNKNOWN, false, true}};
  // Ties the table to the enumeration: a newly added constant fails here until it gets a row that
  // states both answers.
  ASSERT_EQ(cases.size(), enumValues<S>().size());
  for (const Case& c : cases) {
    EXPECT_EQ(isError(c.status), c.error) << enumName(c.status);
    EXPECT_EQ(isOutOfSync(c.status), c.outOfSync) << enumName(c.status);
  }
}

}  // namespace
