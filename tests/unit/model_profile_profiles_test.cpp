// Access profiles, their links to accounts, groups, clients and groups on systems, and their lifecycle actions,
// events and predictions.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/profile/AccessProfile.h"
#include "servicecontract/model/profile/AccessProfileAccount.h"
#include "servicecontract/model/profile/AccessProfileAccountPrediction.h"
#include "servicecontract/model/profile/AccessProfileClient.h"
#include "servicecontract/model/profile/AccessProfileGroup.h"
#include "servicecontract/model/profile/AccessProfileLifecycleEvent.h"
#include "servicecontract/model/profile/AccessProfileMailLifecycleAction.h"
#include "servicecontract/model/profile/AccessProfileProvisioning.h"
#include "servicecontract/model/profile/AccountAccessProfile.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::profile;
using orvane::norix::commons::JsonReadException;
using orvane::norix::commons::OrvaneException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::servicecontract::model::auth::AccountPrimer;
using orvane::servicecontract::model::client::ClientApplicationPrimer;
using orvane::servicecontract::model::group::GroupPrimer;
using orvane::servicecontract::model::misc::AttributeCustomization;
using orvane::servicecontract::model::misc::AttributesCustomizable;
using orvane::servicecontract::model::provisioning::GroupOnSystem;
using orvane::servicecontract::model::provisioning::ProvisionedSystemPrimer;

// Checks profile records from three sides: their JSON, the display texts of link records, and the
// constructors that build a link from an account or a profile. Link records hold shared pointers
// to other records and derive texts and the system from them at the time of the call. Mail actions
// offer one recipient list under two names, so a change through either is visible through the
// other. This constant holds the empty members that follow the type tag in the default output.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";

// Makes a record of the given type with just a name, for tests that need a named partner. The type
// needs a default constructor and a setName that accepts the text.
template <class T>
Ref<T> named(Text name) {
  auto r = std::make_shared<T>();
  r->setName(std::move(name));
  return r;
}

TEST(AccessProfile, DefaultsOnlyWrites) {
  struct Case {
    std::string written;
    std::string expected;
  };
  // All nine texts are produced while the list is built, before the first comparison. Members that
  // appear after the common ones are defaults set by the constructor, such as manual and
  // activation for both account links.
  const std::vector<Case> cases{
      {ObjectMapper::writeValueAsString(AccessProfile{}), R"({"$type":"profile.AccessProfile",)" + kLinkable + "}"},
      {ObjectMapper::writeValueAsString(AccessProfileAccount{}),
       R"({"$type":"profile.AccessProfileAccount",)" + kLinkable + R"(,"manual":true,"activation":"ACTIVE"})"},
      {ObjectMapper::writeValueAsString(AccountAccessProfile{}),
       R"({"$type":"profile.AccountAccessProfile",)" + kLinkable + R"(,"manual":true,"activation":"ACTIVE"})"},
      {ObjectMapper::writeValueAsString(AccessProfileGroup{}),
       R"({"$type":"profile.AccessProfileGroup",)" + kLinkable + "}"},
      {ObjectMapper::writeValueAsString(AccessProfileClient{}),
       R"({"$type":"profile.AccessProfileClient",)" + kLinkable + "}"},
      {ObjectMapper::writeValueAsString(AccessProfileProvisioning{}),
       R"({"$type":"profile.AccessProfileProvisioning",)" + kLinkable + "}"},
      {ObjectMapper::writeValueAsString(AccessProfileMailLifecycleAction{}),
       R"({"$type":"profile.AccessProfileMailLifecycleAction",)" + kLinkable + R"(,"type":"MAIL","recipients":[]})"},
      {ObjectMapper::writeValueAsString(AccessProfileLifecycleEvent{}),
       R"({"$type":"profile.AccessProfileLifecycleEvent",)" + kLinkable + R"(,"dueImmediately":false,"attempts":0})"},
      {ObjectMapper::writeValueAsString(AccessProfileAccountPrediction{}),
       R"({"$type":"profile.AccessProfileAccountPrediction",)" + kLinkable + "}"},
  };
  // The expectation does not stop the loop, so one run reports all differing records. The type tag
  // in the text shows which record differs.
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(AccessProfile, FullRecordStandsInItsReferencePlace) {
  // The type tag names the full profile while the caller asks for the reference form, so the
  // reader must build the derived class.
  auto inPrimerPlace = ObjectMapper::readValue<Ref<orvane::servicecontract::model::profile::AccessProfilePrimer>>(
      R"({"$type":"profile.AccessProfile","name":"Staff"})");
  EXPECT_TRUE(std::dynamic_pointer_cast<AccessProfile>(inPrimerPlace));
  // The records check none of their marks: a profile without owner reads.
  EXPECT_EQ(std::dynamic_pointer_cast<AccessProfile>(inPrimerPlace)->getOwner(), nullptr);
}

TEST(AccessProfileLinks, DisplayTexts) {
  auto profile = named<AccessProfilePrimer>("Staff");
  struct Case {
    std::string expected;
    std::optional<std::string> actual;
  };
  // The text of a group link is the profile name and the group name joined by a dash, here Staff
  // and Devs.
  AccessProfileGroup group;
  group.setAccessProfile(profile);
  group.setGroup(named<GroupPrimer>("Devs"));
  // The group is present but has no name. The link then shows the word null in that place, the
  // same as for a partner that is absent altogether.
  AccessProfileGroup groupWithoutName;
  groupWithoutName.setAccessProfile(profile);
  groupWithoutName.setGroup(std::make_shared<GroupPrimer>());
  AccessProfileGroup emptyGroupLink;

  // An empty name is not an absent one: it adds nothing to the text, so two empty names leave just
  // the separator with its spaces.
  AccessProfileClient emptyNames;
  emptyNames.setAccessProfile(named<AccessProfilePrimer>(""));
  emptyNames.setClient(named<ClientApplicationPrimer>(""));

  auto system = named<ProvisionedSystemPrimer>("LDAP");
  auto gos = std::make_shared<GroupOnSystem>();
  gos->setShortNameInSystem("devs");
  gos->setSystem(system);
  // A provisioning link has three parts: the profile name, the short name in the system, and the
  // system's name. The last two are reached through the group on system.
  AccessProfileProvisioning provisioning;
  provisioning.setAccessProfile(profile);
  provisioning.setGroupOnSystem(gos);
  auto gosWithoutShortName = std::make_shared<GroupOnSystem>();
  gosWithoutShortName->setSystem(system);
  // A part that is absent leaves its neighbours in place: without the short name the text still
  // ends in LDAP.
  AccessProfileProvisioning noShortName;
  noShortName.setAccessProfile(profile);
  noShortName.setGroupOnSystem(gosWithoutShortName);
  // Without the group on system neither the short name nor the system can be reached, so both
  // parts become null.
  AccessProfileProvisioning noGroupOnSystem;
  noGroupOnSystem.setAccessProfile(profile);

  for (const Case& c : {
           Case{"Staff - Devs", group.toOmschrijving()},
           Case{"Staff - null", groupWithoutName.toOmschrijving()},
           Case{"null - null", emptyGroupLink.toOmschrijving()},
           Case{" - ", emptyNames.toOmschrijving()},
           Case{"Staff - devs - LDAP", provisioning.toOmschrijving()},
           Case{"Staff - null - LDAP", noShortName.toOmschrijving()},
           Case{"Staff - null - null", noGroupOnSystem.toOmschrijving()},
       }) {
    // The actual value is an optional, so a link that gave no text at all would also fail here.
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(AccessProfileProvisioning, SystemOfTheGroupOnSystem) {
  AccessProfileProvisioning link;
  // The link takes its system from the group on system, and the result is null when that step is
  // absent. After the next line the group on system exists but has no system, which gives null as
  // well.
  EXPECT_EQ(link.getSystem(), nullptr);
  link.setGroupOnSystem(std::make_shared<GroupOnSystem>());
  EXPECT_EQ(link.getSystem(), nullptr);
  auto system = named<ProvisionedSystemPrimer>("LDAP");
  // The system is set on the group on system after it was linked. The link sees it at once,
  // because it follows the shared record and holds no copy.
  link.getGroupOnSystem()->setSystem(system);
  EXPECT_EQ(link.getSystem(), system);
}

TEST(AccessProfileAccount, ReferenceConstructorsTakeSelfLinkAndIdentifyingNameOnly) {
  // A full account serves as the source, with a display name and uuid that the link must not take
  // over.
  auto account = std::make_shared<orvane::servicecontract::model::auth::Account>();
  account->setLink(Link::self(11, Uri::parse("https://h/orvane/rest/v1/account/11")));
  account->setUsername("jdoe");
  account->setDisplayName("Jane Doe");
  account->setUuid("a1");
  AccessProfileAccount member(account.get());
  ASSERT_EQ(member.getLinks()->size(), 1u);
  EXPECT_EQ(member.self(), account->self());
  EXPECT_EQ(member.getUsername(), "jdoe");
  // Display name and uuid were set on the source and are dropped. Validity and last activity were
  // not set and must stay absent too.
  EXPECT_FALSE(member.getDisplayName() || member.getUuid() || member.getValidity() || member.getLastActive());
  // Manual and the activation do not exist on the source; they come from the defaults of the link
  // record.
  EXPECT_TRUE(member.isManual());
  EXPECT_EQ(member.getActivation(), AccessProfileAccountActivation::ACTIVE);
  EXPECT_EQ(member.toOmschrijving(), "jdoe");

  AccessProfile profile;
  profile.setLink(Link::self(3, Uri::parse("https://h/orvane/rest/v1/profile/3")));
  profile.setName("Staff");
  profile.setUuid("p3");
  profile.setDescription("d");
  // The same rule holds in the other direction: the view of a profile from an account takes the
  // self link and the name, and leaves the uuid.
  AccountAccessProfile seen(&profile);
  EXPECT_EQ(seen.self(), profile.self());
  EXPECT_EQ(seen.getName(), "Staff");
  EXPECT_FALSE(seen.getUuid());
  EXPECT_TRUE(seen.getPermissions()->empty() && seen.getAdditionalObjects()->empty());
  EXPECT_EQ(seen.toOmschrijving(), "Staff");
}

TEST(AccessProfileAccount, ReferenceConstructorsRefuseAnIncompleteSource) {
  AccountPrimer noSelf;
  AccessProfilePrimer profileNoSelf;
  // A null source must end in an exception, not in a dereference. The cast selects the constructor
  // that takes an account reference.
  EXPECT_THROW(AccessProfileAccount(static_cast<const AccountPrimer*>(nullptr)), OrvaneException);
  // This source exists but has no self link, which the constructor refuses as well.
  EXPECT_THROW(AccessProfileAccount{&noSelf}, OrvaneException);
  EXPECT_THROW(AccountAccessProfile(static_cast<const AccessProfilePrimer*>(nullptr)), OrvaneException);
  EXPECT_THROW(AccountAccessProfile{&profileNoSelf}, OrvaneException);
}

TEST(AccessProfileMailLifecycleAction, RecipientsAreTheCustomizableAttributes) {
  // The action keeps a single list. The interface calls it attributes and the action calls it
  // recipients.
  AccessProfileMailLifecycleAction action;
  AttributesCustomizable& customizable = action;
  // An entry added through the interface must appear under the recipients. The list is present
  // from construction, so it can be used without setting it first.
  customizable.getAttributes()->push_back(std::make_shared<AttributeCustomization>("to", std::nullopt, nullptr));
  ASSERT_EQ(action.getRecipients()->size(), 1u);
  // The second entry goes in the other way round, which shows that both getters return the same
  // list and not a copy.
  action.getRecipients()->push_back(std::make_shared<AttributeCustomization>());
  EXPECT_EQ(customizable.getAttributes()->size(), 2u);
  // Clearing removes the list itself, which differs from making it empty: an empty list is written
  // as an empty array, an absent one leaves the member out.
  customizable.setAttributes(std::nullopt);
  EXPECT_FALSE(action.getRecipients());
  EXPECT_EQ(ObjectMapper::writeValueAsString(action).find("recipients"), std::string::npos);
}

TEST(AccessProfileLifecycle, ReadsKeepConstructorDefaults) {
  // The requested type is a distant base, so the type tag alone decides which class is built.
  auto action =
      ObjectMapper::readValue<Ref<Linkable>>(R"({"$type":"profile.AccessProfileMailLifecycleAction","name":"Bye"})");
  auto mail = std::dynamic_pointer_cast<AccessProfileMailLifecycleAction>(action);
  ASSERT_TRUE(mail);
  // The JSON gives no kind, so the value set by the constructor must survive the read.
  EXPECT_EQ(mail->getType(), AccessProfileLifecycleActionType::MAIL);
  EXPECT_EQ(mail->toOmschrijving(), "Bye");
  EXPECT_EQ(AccessProfileMailLifecycleAction{}.toOmschrijving(), std::nullopt);
  // No type tag is needed when the requested class can itself be built. Attempts and the immediate
  // flag are absent and keep their defaults.
  auto event = ObjectMapper::readValue<Ref<AccessProfileLifecycleEvent>>(R"({"actionName":"Bye"})");
  EXPECT_EQ(event->getAttempts(), 0);
  EXPECT_FALSE(event->isDueImmediately());
  // The name of the action does not serve as the event's display text, so there is none.
  EXPECT_EQ(event->toOmschrijving(), std::nullopt);
  // The base action type cannot be read without a tag that says which kind to build.
  EXPECT_THROW(ObjectMapper::readValue<Ref<AccessProfileLifecycleAction>>(R"({"name":"no kind"})"), JsonReadException);
  // A date that is not in a readable form fails the whole read and is not treated as absent.
  EXPECT_THROW(ObjectMapper::readValue<Ref<AccessProfileLifecycleEvent>>(R"({"dueDate":"tomorrow"})"),
               JsonReadException);
}

}  // namespace
