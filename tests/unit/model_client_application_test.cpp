// Client applications: the LDAP and SAML 2.0 kinds, the reference constructor of the SAML kind, and the small
// client records.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/client/ClientApplicationStatus.h"
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/client/Saml2Client.h"
#include "servicecontract/model/client/SubjectId.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::client;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;

// Tests the client application records by their exact JSON and by the values their getters return.
// Default writes come from a table of named cases, and full documents are read through a base
// type, cast to the concrete client and written again to the same text. Other tests separate the
// stored single sign-on member from the answer isSsoApplication gives, and pin down what the SAML
// constructor takes over from another client. A last table lists documents that must fail to read.
// The fragment below is the part shared by the linkable records' expected texts.
constexpr const char* kLinkableDefaults = R"("links":[],"permissions":[],"additionalObjects":{})";

struct GoldenWrite {
  const char* name;
  // Held as a callable so that the record is built and written inside the running test, where a
  // thrown exception is reported under that case.
  std::function<std::string()> write;
  std::string expected;
};

// Lets GoogleTest show the case name in place of the struct's bytes.
void PrintTo(const GoldenWrite& c, std::ostream* os) { *os << c.name; }

class ClientDefaults : public ::testing::TestWithParam<GoldenWrite> {};

TEST_P(ClientDefaults, DefaultsOnlyWrite) { EXPECT_EQ(GetParam().write(), GetParam().expected); }

// The last argument builds the test name from the case name, so names must be unique in this list
// and usable as part of an identifier.
INSTANTIATE_TEST_SUITE_P(
    Records, ClientDefaults,
    ::testing::Values(
        GoldenWrite{"LdapClient", [] { return ObjectMapper::writeValueAsString(LdapClient{}); },
                    std::string(R"({"$type":"client.LdapClient",)") + kLinkableDefaults +
                        R"(,"active":true,"ssoApplication":true,"shareSecretInVault":true,"attributes":[]})"},
        GoldenWrite{"Saml2Client", [] { return ObjectMapper::writeValueAsString(Saml2Client{}); },
                    std::string(R"({"$type":"client.Saml2Client",)") + kLinkableDefaults +
                        R"(,"active":true,"ssoApplication":true,"attributes":[]})"},
        GoldenWrite{"SubjectId", [] { return ObjectMapper::writeValueAsString(SubjectId{}); },
                    R"({"$type":"client.SubjectId"})"},
        GoldenWrite{"ClientApplicationStatus",
                    [] { return ObjectMapper::writeValueAsString(ClientApplicationStatus{}); },
                    R"({"$type":"client.ClientApplicationStatus"})"},
        GoldenWrite{"ClientApplicationStatusFalse",
                    [] {
                      ClientApplicationStatus s;
                      // A flag explicitly set to false is written, unlike the unset flag in the
                      // case before, which leaves no trace in the JSON.
                      s.setActive(false);
                      return ObjectMapper::writeValueAsString(s);
                    },
                    R"({"$type":"client.ClientApplicationStatus","active":false})"},
        GoldenWrite{"SubjectIdWithValue", [] { return ObjectMapper::writeValueAsString(SubjectId("u-17")); },
                    R"({"$type":"client.SubjectId","value":"u-17"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LdapClient, SsoOperationDiffersFromTheMember) {
  LdapClient c;
  // The operation answers false although the member is true by default. Code that needs the stored
  // value has to call getSsoApplication instead.
  EXPECT_FALSE(c.isSsoApplication());
  EXPECT_TRUE(c.getSsoApplication());
}

TEST(LdapClient, UnmodifiableAttributesInTheirOrder) {
  const auto& names = LdapClient::UNMODIFIABLE_ATTRIBUTES;
  // Compares as a list, so a moved name fails as well as a missing or added one.
  EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()),
            (std::vector<std::string_view>{"objectClass", "uidNumber", "gidNumber", "userPassword", "unicodePwd",
                                           "userAccountControl", "memberOf", "entryUUID", "mail"}));
}

TEST(LdapClient, RoundTripByTypeInReferencePlace) {
  // The text has to list its members in the order the mapper writes them, since it is compared
  // with the output character by character at the end. The false values for active and
  // shareSecretInVault are the opposite of the defaults, which shows that they were really read.
  const std::string json =
      std::string(R"({"$type":"client.LdapClient","links":[{"id":12,"rel":"self",)") +
      R"("href":"https://h/orvane/rest/v1/client/12"}],"permissions":[],"additionalObjects":{},)"
      R"("active":false,"uuid":"7c1f4c0e-2f4d-4c1b-9a8e-6d2f1c0b7a91","clientId":"ldap-1","type":"LDAP",)"
      R"("name":"Mail server","scopes":["ldap"],"ssoApplication":true,"lastModifiedAt":"2026-03-01T10:00:00Z",)"
      R"("owner":{"$type":"group.GroupPrimer","links":[],"permissions":[],"additionalObjects":{},"admin":false,)"
      R"("name":"Ops"},"bindDn":"cn=mail,ou=clients","clientCertificate":{"$type":"certificate.CertificatePrimer",)"
      R"("links":[],"permissions":[],"additionalObjects":{},"global":false,"alias":"mail"},)"
      R"("shareSecretInVault":false,"sharedSecret":{"$type":"vault.VaultRecordPrimer","links":[],"permissions":[],)"
      R"("additionalObjects":{},"name":"bind password","color":"RED"},)"
      R"("attributes":[{"$type":"misc.AttributeCustomization","name":"cn","script":"x"}]})";
  // Asks for the reference form, but the $type selects the full LDAP client; the cast then proves
  // that nothing was reduced to the smaller type.
  auto read = std::dynamic_pointer_cast<LdapClient>(ObjectMapper::readValue<Ref<ClientApplicationPrimer>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getBindDn(), "cn=mail,ou=clients");
  EXPECT_EQ(read->getOwner()->getName(), "Ops");
  // The nested certificate carries an alias and no subject, so its display text is the alias.
  EXPECT_EQ(read->getClientCertificate()->toOmschrijving(), "mail");
  EXPECT_FALSE(read->isShareSecretInVault());
  EXPECT_EQ(read->getAttributes()->size(), 1u);
  EXPECT_EQ(read->toOmschrijving(), "Mail server");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

TEST(Saml2Client, RoundTripByType) {
  const std::string json = std::string(R"({"$type":"client.Saml2Client",)") + kLinkableDefaults +
                           R"(,"active":true,"name":"Wiki","ssoApplication":true,"metadataUrl":"https://wiki/md",)"
                           R"("metadata":"<md/>","subjectFormat":"UPN","attributes":[]})";
  // Here the requested type is the more general Linkable, and the $type alone decides that a SAML
  // client is created.
  auto read = std::dynamic_pointer_cast<Saml2Client>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getSubjectFormat(), SubjectFormat::UPN);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

TEST(Saml2Client, SsoOperationFollowsTheMember) {
  Saml2Client c;
  EXPECT_TRUE(c.isSsoApplication());
  // Changing the member changes the answer, in contrast to the LDAP client, whose answer is false
  // even while its member is true.
  c.setSsoApplication(false);
  EXPECT_FALSE(c.isSsoApplication());
}

TEST(Saml2Client, ReferenceConstructorTakesOnlyTheReferenceMembers) {
  LdapClient source;  // its own rule answers false for single sign-on
  source.setLink(Link::self(3, Uri::parse("https://h/orvane/rest/v1/client/3")));
  // A second link under another relation, which must not be carried over: the copy is expected to
  // have one link, the self link with id 3.
  source.setLink(Link::build(4, "koppeling", Uri::parse("https://h/x/4")));
  source.setActive(false);
  source.setUuid("1b4e28ba-2fa1-11d2-883f-0016d3cca427");
  source.setClientId("cid");
  source.setType(ClientApplicationType::LDAP);
  source.setName("Source");
  source.setScopes(std::vector<std::string>{"a", "b"});
  // From here on the source gets values outside the reference members, or lists that the copy must
  // start without, so that an overly generous constructor is noticed.
  source.setBindDn("cn=x");
  source.setOwner(std::make_shared<orvane::servicecontract::model::group::GroupPrimer>());
  source.getAttributes()->push_back(std::make_shared<orvane::servicecontract::model::misc::AttributeCustomization>());
  source.getPermissions()->push_back(std::make_shared<orvane::norix::restcontract::model::auth::Permission>());

  Saml2Client copy(&source);
  ASSERT_EQ(copy.getLinks()->size(), 1u);
  EXPECT_EQ(copy.self()->getId(), 3);
  EXPECT_FALSE(copy.isActive());
  EXPECT_EQ(copy.getUuid(), source.getUuid());
  EXPECT_EQ(copy.getClientId(), "cid");
  // The type is copied as it stands, so a SAML client built from an LDAP client reports LDAP until
  // it is set otherwise.
  EXPECT_EQ(copy.getType(), ClientApplicationType::LDAP);
  EXPECT_EQ(copy.getName(), "Source");
  EXPECT_EQ(copy.getScopes(), source.getScopes());
  // The value comes from the source's isSsoApplication, which is false for LDAP. The source's
  // stored member is still true and would have given the opposite result.
  EXPECT_FALSE(copy.getSsoApplication());
  EXPECT_EQ(copy.getOwner(), nullptr);
  EXPECT_TRUE(copy.getPermissions()->empty());
  EXPECT_TRUE(copy.getAttributes()->empty());
  EXPECT_EQ(copy.getSubjectFormat(), std::nullopt);

  // The copy's lists are its own.
  copy.getScopes()->push_back("c");
  // The source started with "a" and "b". A shared list would now count three entries.
  EXPECT_EQ(source.getScopes()->size(), 2u);
}

TEST(Saml2Client, ReferenceConstructorWithoutSelfLinkLeavesNoLinks) {
  // The plain reference form has no link here, so the constructor must cope with a missing self
  // link and still take over the name.
  ClientApplicationPrimer source;
  source.setName("n");
  Saml2Client copy(&source);
  EXPECT_TRUE(copy.getLinks()->empty());
  EXPECT_EQ(copy.getName(), "n");
  // A plain reference answers true by default, whereas the LDAP source above led to false.
  EXPECT_TRUE(copy.getSsoApplication());
}

struct BadRead {
  const char* name;
  const char* json;
};

void PrintTo(const BadRead& c, std::ostream* os) { *os << c.name; }

class ClientReadFailures : public ::testing::TestWithParam<BadRead> {};

TEST_P(ClientReadFailures, FailTheRead) {
  // Reading asks for the full ClientApplication form, and each case must end in JsonReadException,
  // not in a null result or a partly filled client.
  EXPECT_THROW(ObjectMapper::readValue<Ref<ClientApplication>>(GetParam().json), JsonReadException);
}

// The cases fail for different reasons: no $type to choose a concrete class, the abstract class
// itself as $type, a reference form where the full form is required, a constant that does not
// exist, and a member the LDAP client does not have.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientReadFailures,
    ::testing::Values(BadRead{"abstract_without_type", R"({"name":"x"})"},
                      BadRead{"abstract_type_id_unknown", R"({"$type":"client.ClientApplication"})"},
                      BadRead{"reference_form_in_full_place", R"({"$type":"client.ClientApplicationPrimer"})"},
                      BadRead{"unknown_subject_format", R"({"$type":"client.Saml2Client","subjectFormat":"DN"})"},
                      BadRead{"unknown_member", R"({"$type":"client.LdapClient","bindPassword":"x"})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
