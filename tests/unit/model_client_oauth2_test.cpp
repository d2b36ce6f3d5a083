// OAuth 2.0 clients: defaults, the signed-in client as the server returns it, profiles, the reference
// constructor, and the small OAuth 2.0 records.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/client/OAuth2ClientAuthentication.h"
#include "servicecontract/model/client/OAuth2ClientVersionUsages.h"
#include "servicecontract/model/client/OAuth2TokenSignedAudit.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::client;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;
using orvane::servicecontract::model::vault::VaultHolder;

// Covers the OAuth 2.0 client and its small companion records by comparing exact JSON and getter
// values. A full client is read through a more general type, cast to its own class and written
// back unchanged. The profile plays a central part: it decides the answer of isSsoApplication,
// regardless of the stored member, and it has its own table for confidentiality. Constructing a
// client from another one keeps the reference members and gives the OAuth members their defaults
// again.
TEST(OAuth2Client, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2Client{}),
            R"({"$type":"client.OAuth2Client","links":[],"permissions":[],"additionalObjects":{},)"
            R"("active":true,"ssoApplication":true,"allowDeviceGrant":false,"showLandingPage":false,)"
            R"("debugMode":false,"useClientCredentials":false,"profile":"WEB_APPLICATION","accountPermissions":[],)"
            R"("attributes":[],"shareSecretInVault":true,"forIdentitySource":false})");
}

// What "client/me" answers for a client-credentials session, read where a vault holder is expected.
TEST(OAuth2Client, SignedInClientRoundTripsAsVaultHolder) {
  // Members stand in the order in which they are written, because the final check compares the
  // output with this same text. Several flags differ from their defaults, such as allowDeviceGrant
  // and debugMode, so a member that is skipped on reading would come back changed.
  const std::string json =
      R"({"$type":"client.OAuth2Client","links":[{"id":42,"rel":"self",)"
      R"("href":"https://orvane.example.com/orvane/rest/v1/client/42"}],"permissions":[{"full":"client:read",)"
      R"("type":"client","operations":["READ"],"instances":[]}],"additionalObjects":{},"active":true,)"
      R"("uuid":"5c7f3b0e-2f4d-4c1b-9a8e-6d2f1c0b7a91","clientId":"batch-job","type":"OAUTH2","name":"Nightly export",)"
      R"("scopes":["profile"],"ssoApplication":false,"lastModifiedAt":"2026-02-03T04:05:06.789Z",)"
      R"("technicalAdministrator":{"$type":"group.GroupPrimer","links":[],"permissions":[],"additionalObjects":{},)"
      R"("admin":true,"name":"Admins"},"callbackURI":"https://app/cb","initiateLoginURI":"https://app/login",)"
      R"("allowDeviceGrant":true,"showLandingPage":false,"debugMode":true,"useClientCredentials":true,)"
      R"("profile":"SERVER_TO_SERVER","accountPermissions":[{"full":"vault:read","type":"vault",)"
      R"("operations":["READ","UPDATE"],"instances":["x"]}],"attributes":[],"idTokenClaims":"email",)"
      R"("resourceURIs":"https://api","shareSecretInVault":true,"sharedSecret":{"$type":"vault.VaultRecordPrimer",)"
      R"("links":[],"permissions":[],"additionalObjects":{},"name":"client secret","color":"NONE"},)"
      R"("forIdentitySource":false})";
  auto holder = ObjectMapper::readValue<Ref<VaultHolder>>(json);
  // The $type leads to an OAuth2Client even though a VaultHolder was requested; both pointers
  // refer to the same object, so the checks below may use either.
  auto client = std::dynamic_pointer_cast<OAuth2Client>(holder);
  ASSERT_TRUE(client);
  EXPECT_EQ(client->getName(), "Nightly export");
  EXPECT_EQ(holder->self()->getId(), 42);
  EXPECT_EQ(holder->self()->getHref()->str(), "https://orvane.example.com/orvane/rest/v1/client/42");
  EXPECT_EQ(holder->toOmschrijving(), "Nightly export");
  // Must hold before front() is called, since that is undefined on an empty list.
  ASSERT_EQ(client->getAccountPermissions()->size(), 1u);
  EXPECT_EQ(client->getAccountPermissions()->front()->getFull(), "vault:read");
  EXPECT_EQ(client->getTechnicalAdministrator()->getName(), "Admins");
  EXPECT_EQ(client->getSharedSecret()->getName(), "client secret");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*client), json);
}

TEST(OAuth2Client, SsoFollowsTheProfileAlone) {
  // Runs through the declared profiles with both member values, so a newly added profile is tested
  // without editing this loop.
  for (OAuth2ClientProfile profile : enumValues<OAuth2ClientProfile>()) {
    for (bool member : {true, false}) {
      OAuth2Client c;
      c.setProfile(profile);
      c.setSsoApplication(member);
      // For SERVER_TO_SERVER the answer is false even with the member set to true, and for the
      // other profiles it is true even with the member set to false.
      EXPECT_EQ(c.isSsoApplication(), profile != OAuth2ClientProfile::SERVER_TO_SERVER) << enumName(profile);
      // The getter still returns the stored member, so the profile affects the answer and not the
      // stored data.
      EXPECT_EQ(c.getSsoApplication(), member);
    }
  }
  OAuth2Client withoutProfile;
  // An absent profile counts as something other than SERVER_TO_SERVER, so the answer is true.
  withoutProfile.setProfile(std::nullopt);
  EXPECT_TRUE(withoutProfile.isSsoApplication());
}

TEST(OAuth2ClientProfile, Confidentiality) {
  const std::pair<OAuth2ClientProfile, bool> cases[] = {
      {OAuth2ClientProfile::SERVER_TO_SERVER, true},
      {OAuth2ClientProfile::WEB_APPLICATION, true},
      {OAuth2ClientProfile::BROWSER_BASED_APPLICATION, false},
      {OAuth2ClientProfile::BROWSER_BASED_APPLICATION_WITH_REFRESH_TOKEN, false},
      {OAuth2ClientProfile::PUBLIC_NATIVE_APPLICATION, false},
      {OAuth2ClientProfile::PUBLIC_NATIVE_APPLICATION_WITH_SECURE_STORAGE, false},
      {OAuth2ClientProfile::CONFIDENTIAL_NATIVE_APPLICATION, true},
  };
  // A profile added to the enumeration without a row here changes the count and stops the test,
  // which forces a decision about its confidentiality.
  ASSERT_EQ(std::size(cases), enumValues<OAuth2ClientProfile>().size());
  for (auto [profile, confidential] : cases) EXPECT_EQ(isConfidential(profile), confidential) << enumName(profile);
}

TEST(OAuth2Client, ReferenceConstructorTakesReferenceMembersAndOAuthDefaults) {
  OAuth2Client source;
  source.setLink(Link::self(9, Uri::parse("https://h/orvane/rest/v1/client/9")));
  source.setName("Source");
  source.setClientId("cid");
  // This profile makes the source answer false for single sign-on while its member keeps the
  // default true, so the copy shows which of the two was used.
  source.setProfile(OAuth2ClientProfile::SERVER_TO_SERVER);
  // The callback, the two flags and the permission entry all differ from a fresh client, so
  // carrying one of them over would be visible in the copy.
  source.setCallbackURI("https://cb");
  source.setAllowDeviceGrant(true);
  source.setShareSecretInVault(false);
  source.getAccountPermissions()->push_back(std::make_shared<orvane::norix::restcontract::model::auth::Permission>());

  OAuth2Client copy(&source);
  EXPECT_EQ(copy.self()->getId(), 9);
  EXPECT_EQ(copy.getName(), "Source");
  EXPECT_EQ(copy.getClientId(), "cid");
  EXPECT_FALSE(copy.getSsoApplication());  // the source's own answer, from its profile
  EXPECT_EQ(copy.getProfile(), OAuth2ClientProfile::WEB_APPLICATION);
  // The copy's stored member is false, yet its profile is back at WEB_APPLICATION, and the profile
  // is what counts. The two calls therefore disagree on the same object.
  EXPECT_TRUE(copy.isSsoApplication());
  EXPECT_EQ(copy.getCallbackURI(), std::nullopt);
  EXPECT_FALSE(copy.isAllowDeviceGrant());
  EXPECT_TRUE(copy.isShareSecretInVault());
  EXPECT_TRUE(copy.getAccountPermissions()->empty());
  EXPECT_TRUE(copy.getAttributes()->empty());

  LdapClient ldap;
  // The LDAP client has no OAuth profile; its own false answer is what ends up in the stored
  // member.
  EXPECT_FALSE(OAuth2Client(&ldap).getSsoApplication());
}

TEST(OAuth2ClientVersionUsages, VersionsStartAbsentAndReadEmpty) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2ClientVersionUsages{}),
            R"({"$type":"client.OAuth2ClientVersionUsages"})");
  auto read =
      ObjectMapper::readValue<Ref<NonLinkable>>(R"({"$type":"client.OAuth2ClientVersionUsages","versions":[]})");
  auto usages = std::dynamic_pointer_cast<OAuth2ClientVersionUsages>(read);
  ASSERT_TRUE(usages);
  // An empty array in the JSON gives a list that is present with no entries, while the default
  // object has no list and writes no versions member. The two states must not be merged.
  ASSERT_TRUE(usages->getVersions().has_value());
  EXPECT_TRUE(usages->getVersions()->empty());
}

TEST(OAuth2ClientVersionUsages, RoundTripByType) {
  // The second entry lacks usedAt and has to be written again without it, not with null or a
  // made-up date.
  const std::string json =
      R"({"$type":"client.OAuth2ClientVersionUsages","versions":[{"$type":"client.OAuth2ClientVersionUsage",)"
      R"("apiVesion":87,"usedAt":"2026-04-30"},{"$type":"client.OAuth2ClientVersionUsage","apiVesion":86}]})";
  auto usages = std::dynamic_pointer_cast<OAuth2ClientVersionUsages>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
  ASSERT_TRUE(usages);
  // Fixes the size before at(0) is used, and shows that the entry without a date was not dropped.
  ASSERT_EQ(usages->getVersions()->size(), 2u);
  EXPECT_EQ(usages->getVersions()->at(0)->getApiVesion(), 87);
  EXPECT_EQ(usages->getVersions()->at(0)->getUsedAt(), parseDate("2026-04-30"));
  EXPECT_EQ(ObjectMapper::writeValueAsString(*usages), json);
}

TEST(OAuth2ClientVersionUsage, Writes) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2ClientVersionUsage{}),
            R"({"$type":"client.OAuth2ClientVersionUsage","apiVesion":0})");
  // A plain calendar date is written without a time or zone, and the member appears because a date
  // was passed.
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2ClientVersionUsage(87, parseDate("2026-01-02"))),
            R"({"$type":"client.OAuth2ClientVersionUsage","apiVesion":87,"usedAt":"2026-01-02"})");
}

// These two records have no members that are written by default, so their $type is the entire
// output.
TEST(OAuth2AuditRecords, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2ClientAuthentication{}),
            R"({"$type":"client.OAuth2ClientAuthentication"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(OAuth2TokenSignedAudit{}), R"({"$type":"client.OAuth2TokenSignedAudit"})");
}

}  // namespace
