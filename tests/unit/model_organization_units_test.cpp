// Organizational units, their settings and the link records between units, accounts and client applications.
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/organization/AccountOrganizationalUnit.h"
#include "servicecontract/model/organization/ClientApplicationOrganizationalUnit.h"
#include "servicecontract/model/organization/OrganizationalUnit.h"
#include "servicecontract/model/organization/OrganizationalUnitAccount.h"
#include "servicecontract/model/organization/OrganizationalUnitClientApplication.h"
#include "servicecontract/model/organization/OrganizationalUnitSetting.h"
#include "servicecontract/model/organization/OrganizationalUnitSettings.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::organization;
using orvane::norix::commons::OrvaneException;
using orvane::norix::restcontract::Link;
using orvane::servicecontract::model::auth::AccountPrimer;
using orvane::servicecontract::model::auth::AccountValidity;
using orvane::servicecontract::model::client::ClientApplicationPrimer;
using orvane::servicecontract::model::client::ClientApplicationType;

// Writes units and their link records to JSON, reads them back through base types, and builds link
// records from accounts and client applications. A read picks the concrete class from the type
// tag, which a dynamic cast then confirms. The reference constructors need a source with a self
// link and carry over just that link and the identifying name. This constant is the run of empty
// members that several expected texts and inputs share, so it must match the writer's order
// exactly.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";

// Gives a group reference as the writer would produce it, with the default admin flag spelled out.
// That lets the result serve both as input and as part of the expected output. The name is
// inserted without escaping, so it must not contain quotes or backslashes.
std::string groupJson(const char* name) {
  return R"({"$type":"group.GroupPrimer",)" + kLinkable + R"(,"admin":false,"name":")" + name + R"("})";
}

TEST(OrganizationalUnit, DefaultsOnlyWrites) {
  // Depth is a plain number with default 0 and is therefore written, while the unset groups and
  // texts are left out.
  EXPECT_EQ(ObjectMapper::writeValueAsString(OrganizationalUnit{}),
            R"({"$type":"organization.OrganizationalUnit",)" + kLinkable + R"(,"depth":0})");
  // The settings record has no links, permissions or additional objects, so its default form is
  // the type tag alone.
  EXPECT_EQ(ObjectMapper::writeValueAsString(OrganizationalUnitSettings{}),
            R"({"$type":"organization.OrganizationalUnitSettings"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountOrganizationalUnit{}),
            R"({"$type":"organization.AccountOrganizationalUnit",)" + kLinkable + "}");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ClientApplicationOrganizationalUnit{}),
            R"({"$type":"organization.ClientApplicationOrganizationalUnit",)" + kLinkable + "}");
  EXPECT_EQ(ObjectMapper::writeValueAsString(OrganizationalUnitClientApplication{}),
            R"({"$type":"organization.OrganizationalUnitClientApplication",)" + kLinkable +
                R"(,"active":true,"ssoApplication":true})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(OrganizationalUnitAccount{}),
            R"({"$type":"organization.OrganizationalUnitAccount",)" + kLinkable + "}");
}

TEST(OrganizationalUnit, FullRecordInReferencePlaceRoundTrips) {
  // The members stand in the order in which the writer emits them, because this same string is
  // compared with the output at the end. The five groups have different names, so a mix-up between
  // two group members would show.
  const std::string json =
      R"({"$type":"organization.OrganizationalUnit","links":[{"id":2,"rel":"self",)"
      R"("href":"https://h/orvane/rest/v1/organizationalunit/2"}],"permissions":[],"additionalObjects":{},)"
      R"("uuid":"5e0c1b7a-0000-4000-8000-000000000002","name":"Sales","owner":)" +
      groupJson("Owners") + R"(,"parent":{"$type":"organization.OrganizationalUnitPrimer",)" + kLinkable +
      R"(,"name":"Root"},)"
      R"("description":"d","depth":1,"createGroupPlaceholder":"sales-","createGroupApproveGroup":)" +
      groupJson("A") + R"(,"removeGroupApproveGroup":)" + groupJson("B") + R"(,"enableTechAdminApproveGroup":)" +
      groupJson("C") + R"(,"recoveryFallbackGroup":)" + groupJson("D") + R"(,"auditorGroup":)" + groupJson("E") + "}";
  // The requested type is the reference form, but the type tag names the full record. The cast
  // below succeeds only if the reader built that full record.
  auto read = ObjectMapper::readValue<Ref<OrganizationalUnitPrimer>>(json);
  auto unit = std::dynamic_pointer_cast<OrganizationalUnit>(read);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->toOmschrijving(), "Sales");
  EXPECT_EQ(unit->getAuditorGroup()->getName(), "E");
  // Depth is 1 in the JSON, so the unit is not a root.
  EXPECT_FALSE(unit->isRoot());
  EXPECT_EQ(ObjectMapper::writeValueAsString(*unit), json);
}

// An absent depth keeps its default 0, so a unit read without one counts as a root. The name plays
// no part: the first case would give the same answer with another name.
TEST(OrganizationalUnit, RootIsDepthZero) {
  struct Case {
    const char* json;
    bool root;
  };
  // Depths 1 and 7 both give false, which shows that the check is for zero and not for one
  // particular level. The JSON is added to the failure message to tell the cases apart.
  for (const Case& c : {Case{R"({"name":"Root"})", true}, Case{R"({"depth":0})", true}, Case{R"({"depth":1})", false},
                        Case{R"({"depth":7})", false}}) {
    EXPECT_EQ(ObjectMapper::readValue<Ref<OrganizationalUnit>>(c.json)->isRoot(), c.root) << c.json;
  }
  EXPECT_TRUE(OrganizationalUnit{}.isRoot());
}

TEST(OrganizationalUnitSettings, HasNoAuditorGroup) {
  // The reader rejects a member the record does not know, even when its value is null. The
  // enumeration does have an entry for the auditor group, so the settings record and the
  // enumeration do not match one to one.
  EXPECT_THROW(ObjectMapper::readValue<Ref<OrganizationalUnitSettings>>(R"({"auditorGroup":null})"), OrvaneException);
  EXPECT_EQ(enumValues<OrganizationalUnitSetting>().size(), 6u);
  EXPECT_EQ(enumName(OrganizationalUnitSetting::AUDITOR_GROUP), "AUDITOR_GROUP");
}

TEST(OrganizationalUnitLinks, StandInTheirBasePlaceKeepingTheirKind) {
  // The link record derives from the unit reference, so it may stand where a reference is expected
  // and keeps its own class. Its display text still comes from the name.
  auto unit = ObjectMapper::readValue<Ref<OrganizationalUnitPrimer>>(
      R"({"$type":"organization.AccountOrganizationalUnit","name":"Sales"})");
  EXPECT_TRUE(std::dynamic_pointer_cast<AccountOrganizationalUnit>(unit));
  EXPECT_EQ(unit->toOmschrijving(), "Sales");
}

TEST(OrganizationalUnitAccount, ReferenceConstructorTakesSelfLinkAndUsernameOnly) {
  // A full account is used, filled with more than the link should take, so that the checks below
  // can show what is left behind.
  auto account = std::make_shared<orvane::servicecontract::model::auth::Account>();
  account->setLink(Link::self(11, Uri::parse("https://h/orvane/rest/v1/account/11")));
  account->setUsername("jdoe");
  account->setDisplayName("Jane Doe");
  account->setUuid("a1");
  account->setValidity(AccountValidity::VALID);
  account->setLastActive(parseInstant("2026-01-01T00:00:00Z"));
  (*account->getAdditionalObjects()).put("x", AnyValue(Json("y")));

  OrganizationalUnitAccount link(account.get());
  // Stops here on a wrong count. Exactly one link may exist, the self link.
  ASSERT_EQ(link.getLinks()->size(), 1u);
  EXPECT_EQ(link.self(), account->self());
  EXPECT_EQ(link.getUsername(), "jdoe");
  // All four values were set on the account, so an absent value here means the constructor skipped
  // it.
  EXPECT_FALSE(link.getDisplayName() || link.getUuid() || link.getValidity() || link.getLastActive());
  EXPECT_EQ(link.getDirectory(), nullptr);
  // The source holds one entry under x. The link starts with an empty map of its own, present but
  // without that entry.
  EXPECT_TRUE(link.getAdditionalObjects()->empty());
  EXPECT_EQ(link.toOmschrijving(), "jdoe");
}

TEST(OrganizationalUnitClientApplication, ReferenceConstructorTakesSelfLinkAndNameOnly) {
  ClientApplicationPrimer client;
  client.setLink(Link::self(5, Uri::parse("https://h/orvane/rest/v1/client/5")));
  client.setName("Portal");
  // Both switches are set to false, the opposite of the link's defaults. The link still reports
  // true for them below, which shows that they come from its own defaults and not from the client.
  client.setActive(false);
  client.setSsoApplication(false);
  client.setUuid("c1");
  client.setClientId("cid");
  client.setType(ClientApplicationType::SAML2);
  client.setScopes(std::vector<std::string>{"s"});

  OrganizationalUnitClientApplication link(&client);
  EXPECT_EQ(link.self(), client.self());
  EXPECT_EQ(link.getName(), "Portal");
  EXPECT_TRUE(link.isActive());
  EXPECT_TRUE(link.isSsoApplication());
  EXPECT_FALSE(link.getUuid() || link.getClientId() || link.getType() || link.getScopes());
  EXPECT_EQ(link.toOmschrijving(), "Portal");
}

TEST(OrganizationalUnitLinks, ReferenceConstructorsRefuseAnIncompleteSource) {
  // Both sources have their identifying name but no self link, so it is the absent link that makes
  // the constructors throw.
  AccountPrimer account;
  account.setUsername("jdoe");
  ClientApplicationPrimer client;
  client.setName("Portal");
  // The cast gives the null pointer the type of the constructor's parameter, so the reference
  // constructor is the one tested.
  EXPECT_THROW(OrganizationalUnitAccount(static_cast<const AccountPrimer*>(nullptr)), OrvaneException);
  EXPECT_THROW(OrganizationalUnitAccount{&account}, OrvaneException);
  EXPECT_THROW(OrganizationalUnitClientApplication(static_cast<const ClientApplicationPrimer*>(nullptr)),
               OrvaneException);
  EXPECT_THROW(OrganizationalUnitClientApplication{&client}, OrvaneException);
}

}  // namespace
