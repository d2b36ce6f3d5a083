// The contract library's own records: remote authentication, sign-in and session, OAuth, and its error names.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/Linkable.h"
#include "norix/restcontract/NorixError.h"
#include "norix/restcontract/model/auth/AuthenticationParameter.h"
#include "norix/restcontract/model/auth/RemoteAuthentication.h"
#include "norix/restcontract/model/auth/RemoteAuthenticationResponse.h"
#include "norix/restcontract/model/auth/RemoteLogout.h"
#include "norix/restcontract/model/auth/TempAccount.h"
#include "norix/restcontract/model/auth/UserCredentials.h"
#include "norix/restcontract/model/auth/UserSession.h"
#include "norix/restcontract/model/oauth/RequestToken.h"
#include "norix/restcontract/model/oauth2/NorixOAuth2Client.h"
#include "norix/restcontract/model/oauth2/OAuth2Consent.h"
#include "norix/restcontract/model/oauth2/OAuth2Token.h"
#include "norix/restcontract/model/oauth2/OAuth2TokenStatusObject.h"
#include "norix/restcontract/model/oauth2/SerializedOAuth2Token.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::norix::restcontract::model::auth;
using namespace orvane::norix::restcontract::model::oauth2;
using orvane::norix::restcontract::NorixError;
using orvane::norix::restcontract::model::oauth::RequestToken;

// Pins the records of the norix library: their default JSON, their type ids, their factories and
// the methods that change lists and maps. The write helper turns a record into JSON text, and
// several tests compare that text whole, so member order and omitted members both count. Written
// on their own, these records carry no "$type"; the ids matter for TypeRegistry lookups and for
// values held as additional objects. The enumeration checks convert between names and values and
// expect an exception for an unknown name.
template <class T>
std::string write(const T& value) {
  return ObjectMapper::writeValueAsString(value);
}

// Lists and maps that exist from construction are written empty and plain flags are written as
// false, while unset members are left out. A record with neither therefore gives "{}", and
// NorixOAuth2Client gives its four false flags.
TEST(LibraryRecords, NewRecordsWriteOnlyTheirDefaults) {
  struct {
    std::string json, expected;
  } cases[] = {
      {write(AuthenticationParameter{}), "{}"},
      {write(RemoteAuthentication{}), R"({"parameters":[]})"},
      {write(RemoteAuthenticationResponse{}), R"({"parameters":[]})"},
      {write(RemoteLogout{}), "{}"},
      {write(UserSession{}), R"({"allowedScopes":[]})"},
      {write(VerifiedRemoteIdentity{}), R"({"profileProperties":{}})"},
      {write(UserSessionConstraints{}), R"({"fresh":false})"},
      {write(UserCredentials{}), "{}"},
      {write(TempAccount{}), "{}"},
      {write(UserAccount{}), "{}"},
      {write(UserAccountInfo{}), "{}"},
      {write(UserAcountInfoAddress{}), "{}"},
      {write(NorixOAuth2Client{}),
       R"({"confidential":false,"trusted":false,"forcePKCE":false,"allowDeviceGrant":false})"},
      {write(OAuth2Consent{}), "{}"},
      {write(OAuth2Token{}), "{}"},
      {write(RequestToken{}), "{}"},
      {write(OAuth2TokenStatusObject{}), "{}"},
      {write(SerializedOAuth2Token{}), "{}"},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports every record whose defaults differ.
  for (const auto& c : cases) EXPECT_EQ(c.json, c.expected);
}

// Each id must be registered under Contract::Norix; the streamed id names the one that is not
// found.
TEST(LibraryRecords, TypeIdsLieInTheLibrarysContract) {
  for (const char* id : {"auth.AuthenticationParameter",
                         "auth.RemoteAuthentication",
                         "auth.RemoteAuthenticationResponse",
                         "auth.RemoteLogout",
                         "auth.TempAccount",
                         "auth.UserAccount",
                         "auth.UserAccountInfo",
                         "auth.UserAcountInfoAddress",
                         "auth.UserCredentials",
                         "auth.UserSession",
                         "auth.UserSessionConstraints",
                         "auth.VerifiedRemoteIdentity",
                         "auth.Permission",
                         "auth.PermissionStatus",
                         "auth.Permissions",
                         "auth.PermissionStatussen",
                         "oauth.RequestToken",
                         "oauth2.OAuth2Client",
                         "oauth2.OAuth2Consent",
                         "oauth2.OAuth2Token",
                         "oauth2.OAuth2TokenStatusObject",
                         "oauth2.SerializedOAuth2Token",
                         "Link",
                         "ErrorReport"})
    EXPECT_TRUE(TypeRegistry::find(Contract::Norix, id)) << id;
  // This id differs from the C++ class name. Comparing addresses shows that the lookup returns the
  // type object of NorixOAuth2Client itself.
  EXPECT_EQ(TypeRegistry::find(Contract::Norix, "oauth2.OAuth2Client"), &NorixOAuth2Client::staticType());
}

// The parameters are a list, so adding a key twice keeps both entries. getParameter returns the
// first match, "1" for key a, while getParameterMap holds the last one, "2".
TEST(RemoteAuthentication, ParameterOperations) {
  RemoteAuthentication auth;
  auth.addParameter("a", "1");
  auth.addParameter("a", "2");
  auth.addParameter("b", std::nullopt);
  ASSERT_EQ(auth.getParameters()->size(), 3u);
  EXPECT_EQ(auth.getParameter("a"), "1");
  // Keys are matched by exact case, and an absent key finds nothing instead of throwing.
  EXPECT_FALSE(auth.getParameter("A"));
  EXPECT_FALSE(auth.getParameter(std::nullopt));
  auto map = auth.getParameterMap();
  EXPECT_EQ(*map.get("a"), std::vector<Text>{"2"});
  // A parameter without a value still has its key in the map, with a one-element list whose
  // element is absent.
  EXPECT_EQ(*map.get("b"), std::vector<Text>{std::nullopt});
  // The map is separate from the record: adding to it creates no parameter, as the JSON at the end
  // also confirms.
  map.put("c", {});
  EXPECT_FALSE(auth.getParameter("c"));
  EXPECT_FALSE(RemoteAuthenticationResponse{}.getParameter("a"));
  EXPECT_EQ(write(auth), R"({"parameters":[{"key":"a","value":"1"},{"key":"a","value":"2"},{"key":"b"}]})");
}

// Neither the authentication nor the parameters name a type in this JSON; the declared types of
// the members decide what is created.
TEST(RemoteAuthentication, ResponseHoldsItsAuthenticationWithoutType) {
  auto r = ObjectMapper::readValue<Ref<RemoteAuthenticationResponse>>(
      R"({"authentication":{"authenticateUrl":"https://idp/","provider":"OIDC","callback":"c"},)"
      R"("parameters":[{"key":"code","value":"x"}]})");
  ASSERT_TRUE(r->getAuthentication());
  EXPECT_EQ(r->getAuthentication()->getProvider(), "OIDC");
  EXPECT_EQ(r->getParameter("code"), "x");
  // The output is not the input text: the authentication gains the empty "parameters" list it was
  // constructed with, and members follow the record's own order.
  EXPECT_EQ(write(*r), R"({"authentication":{"authenticateUrl":"https://idp/","parameters":[],"provider":"OIDC",)"
                       R"("callback":"c"},"parameters":[{"key":"code","value":"x"}]})");
}

// Comparing the whole JSON also proves that a factory sets nothing beyond the members shown.
TEST(UserCredentials, FactoriesSetExactlyTheirMembers) {
  EXPECT_EQ(write(*UserCredentials::forOauth2Token("tok", "client")),
            R"({"oauth2Token":"tok","protocolFlow":"OAUTH2","targetClientId":"client"})");
  // The factory sets the protocol flow by itself, so it remains even when both arguments are
  // absent.
  EXPECT_EQ(write(*UserCredentials::forOauth2Token(std::nullopt, std::nullopt)), R"({"protocolFlow":"OAUTH2"})");
  EXPECT_EQ(write(*UserCredentials::forStoredSession("sub", "sid", parseInstant("2026-01-05T09:30:00Z"))),
            R"({"subject":"sub","storedSessionId":"sid","authTime":"2026-01-05T09:30:00Z"})");
  EXPECT_EQ(write(*UserCredentials::forUsernamePassword("u", "p")), R"({"username":"u","password":"p"})");
  auto identity = std::make_shared<VerifiedRemoteIdentity>("OIDC", "42");
  EXPECT_EQ(write(*UserCredentials::forRemoteIdentity(identity)),
            R"({"remoteIdentity":{"provider":"OIDC","id":"42","profileProperties":{}}})");
}

TEST(UserCredentials, AddOtherAttributeCreatesTheMapAndChains) {
  UserCredentials c;
  // New credentials have no attribute map, so the first call creates it and the second replaces
  // the value of x, 1 becoming 2.
  UserCredentials& same = c.addOtherAttribute("x", "1").addOtherAttribute("x", "2");
  // Comparing addresses shows that the chain returns the same object and not a copy.
  EXPECT_EQ(&same, &c);
  EXPECT_EQ(write(c), R"({"otherAttributes":{"x":"2"}})");
  VerifiedRemoteIdentity identity;
  EXPECT_EQ(&identity.addProfileProperty("a", "1"), &identity);
  EXPECT_EQ(write(identity), R"({"profileProperties":{"a":"1"}})");
}

TEST(UserSession, ForAccount) {
  auto account = std::make_shared<UserAccount>();
  account->setSubject("s");
  auto session = UserSession::forAccount(account);
  // Pointers are compared here, so the session must hold the very account it was given.
  EXPECT_EQ(session->getAccount(), account);
  // Must hold before the next line dereferences the list.
  ASSERT_TRUE(session->getAllowedScopes());
  EXPECT_TRUE(session->getAllowedScopes()->empty());
}

TEST(UserSession, CarriesTypeOnlyAsAnAdditionalObject) {
  // As the value of a member a library record carries no "$type"; in an additional object it does.
  EXPECT_THROW(ObjectMapper::readValue<Ref<UserSession>>(R"({"$type":"auth.UserSession"})"),
               orvane::norix::commons::JsonReadException);
  // The map holds AnyValue, which declares no record type, so "$type" has to say which record to
  // create.
  Json extra = Json::parse(R"({"s":{"$type":"auth.UserSession","allowedScopes":[]}})");
  auto objects = ObjectMapper::fromJson<Map<std::string, AnyValue>>(extra);
  EXPECT_TRUE(std::dynamic_pointer_cast<UserSession>(objects->get("s")->record));
}

TEST(NorixOAuth2Client, CallbackUriAndDisplayText) {
  NorixOAuth2Client client;
  client.setCallbackUris(std::vector<std::string>{"a", "b", "c"});
  // Replaces the whole list instead of appending: a, b, c becomes just d.
  client.setCallbackUri("d");
  EXPECT_EQ(*client.getCallbackUris(), std::vector<std::string>{"d"});
  EXPECT_FALSE(client.toOmschrijving());
  client.setDisplayName("CLI");
  EXPECT_EQ(client.toOmschrijving(), "CLI");
  // Pins only the length of the constant, so an id of another length fails here.
  EXPECT_EQ(NorixOAuth2Client::AUTHENTICATOR_CLIENT_ID.size(), 21u);
}

TEST(OAuth2Token, StatusObjectAndConstructors) {
  OAuth2TokenStatusObject revoked(OAuth2TokenStatus::REVOKED);
  EXPECT_EQ(write(revoked), R"({"status":"REVOKED"})");
  // A name outside the enumeration throws; there is no fallback value.
  EXPECT_THROW(enumValueOf<OAuth2TokenStatus>("GIVEN"), orvane::norix::commons::IllegalArgumentException);
  EXPECT_EQ(RequestToken("t").getToken(), "t");
}

TEST(NorixError, NamesInDeclarationOrder) {
  auto all = enumValues<NorixError>();
  // The count and the two end names are fixed, so adding a name means raising 25, and UNKNOWN has
  // to stay last.
  ASSERT_EQ(all.size(), 25u);
  EXPECT_EQ(enumName(all.front()), "USERNAME_PASSWORD_LOGIN_REQUIRED");
  EXPECT_EQ(enumName(all.back()), "UNKNOWN");
  EXPECT_EQ(enumValueOf<NorixError>("UNKNOWN"), NorixError::UNKNOWN);
  // Names are matched by exact case, so the lower-case form is rejected even though UNKNOWN
  // exists.
  EXPECT_THROW(enumValueOf<NorixError>("unknown"), orvane::norix::commons::IllegalArgumentException);
  EXPECT_EQ(TempAccount::TEMP_ACCOUNT_PREFIX, "Norix-TmpAccount-");
}

}  // namespace
