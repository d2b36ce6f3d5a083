// The reference form of a client application and its reference constructor.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/client/ClientApplicationPrimer.h"
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/client/OAuth2Client.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::client;

// Checks the reference form of a client: which members it writes, what display text it gives and
// what its constructor takes over from a source client. The written JSON is the main yardstick,
// since one comparison covers the members, their order and the ones left out. The reference
// constructor reads its source through a pointer, and the tests vary or change that source to see
// what the copy keeps.
TEST(ClientApplicationPrimerJson, DefaultsOnlyGoldenWrite) {
  EXPECT_EQ(write(ClientApplicationPrimer{}),
            R"({"$type":"client.ClientApplicationPrimer","links":[],"permissions":[],"additionalObjects":{},)"
            R"("active":true,"ssoApplication":true})");
}

TEST(ClientApplicationPrimerDisplay, NameOrAbsent) {
  ClientApplicationPrimer c;
  EXPECT_FALSE(c.toOmschrijving().has_value());
  c.setName("Portal");
  EXPECT_EQ(c.toOmschrijving(), "Portal");
}

TEST(ClientApplicationPrimerReference, CopiesTheListedMembersAndSelfLink) {
  ClientApplicationPrimer source;
  source.setLink(selfLink(4, "client/4"));
  // A second link under another rel. The expected JSON of the copy holds the self link alone, so
  // this one must be dropped.
  source.setLink(selfLink(4, "client/4/owner").as("owner"));
  source.setActive(false);
  source.setUuid("u");
  source.setClientId("portal");
  source.setType(ClientApplicationType::OAUTH2);
  source.setName("Portal");
  source.setScopes(std::vector<std::string>{"openid"});
  source.setSsoApplication(false);
  ClientApplicationPrimer copy(&source);
  EXPECT_EQ(write(copy),
            R"({"$type":"client.ClientApplicationPrimer","links":[{"id":4,"rel":"self",)"
            R"("href":"https://orvane.example/orvane/rest/v1/client/4"}],"permissions":[],"additionalObjects":{},)"
            R"("active":false,"uuid":"u","clientId":"portal","type":"OAUTH2","name":"Portal","scopes":["openid"],)"
            R"("ssoApplication":false})");
  source.getScopes()->push_back("profile");
  EXPECT_EQ(copy.getScopes()->size(), 1u);  // the list is the copy's own
}

TEST(ClientApplicationPrimerReference, SsoFromTheSourcesOwnRule) {
  LdapClient ldap;
  // The flag is set to true here, yet the copy must report false: the constructor goes by the
  // source's own answer, not by the value that was set.
  ldap.setSsoApplication(true);
  EXPECT_FALSE(ClientApplicationPrimer(&ldap).isSsoApplication());
  OAuth2Client serverToServer;
  serverToServer.setProfile(OAuth2ClientProfile::SERVER_TO_SERVER);
  EXPECT_FALSE(ClientApplicationPrimer(&serverToServer).getSsoApplication());
}

TEST(ClientApplicationPrimerReference, SourceWithoutSelfGivesNoLinks) {
  ClientApplicationPrimer source;
  source.setName("n");
  ClientApplicationPrimer copy(&source);
  EXPECT_TRUE(copy.getLinks()->empty());
  EXPECT_EQ(copy.getName(), "n");
  // The cast gives the null a type, so that the constructor taking a source pointer is the one
  // called.
  EXPECT_THROW(ClientApplicationPrimer(static_cast<const ClientApplicationPrimer*>(nullptr)),
               orvane::norix::commons::NullPointerException);
}

}  // namespace
