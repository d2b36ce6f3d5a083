// Account directories: defaults, round trips by "$type", the settings of a new directory, availability, the
// main domain restriction of an OpenID Connect directory and the summary of a directory.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/directory/AccountDirectorySummary.h"
#include "servicecontract/model/directory/DirectoryTestMode.h"
#include "servicecontract/model/directory/InternalDirectory.h"
#include "servicecontract/model/directory/LDAPDialect.h"
#include "servicecontract/model/directory/LDAPDirectory.h"
#include "servicecontract/model/directory/LDAPDirectoryPasswordRecovery.h"
#include "servicecontract/model/directory/MaintenanceDirectory.h"
#include "servicecontract/model/directory/OIDCDirectory.h"
#include "servicecontract/model/directory/PendingAccountsDirectory.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::directory;
using orvane::norix::commons::JsonReadException;
using orvane::norix::commons::OrvaneException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;
using orvane::servicecontract::model::CertificateHolder;
using orvane::servicecontract::model::TLSLevel;
using orvane::servicecontract::model::certificate::CertificatePrimer;
using orvane::servicecontract::model::group::GroupPrimer;
using orvane::servicecontract::model::organization::OrganizationalUnitPrimer;

// Checks the account directory records from three sides: their JSON, the settings that
// createDefault gives a new directory, and the summary built from a directory. The round trips
// read a text through a place type, let "$type" choose the record, and write it again to compare
// with the same text. The summary tests pass a filled directory to the constructor of
// AccountDirectorySummary, which needs a self link and, for type OIDC, an OIDCDirectory. The
// fragments declared first are joined into the expected texts, so a change to one reaches several
// tests.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";
// Members stand in the order in which they are written. The fragments carry no outer commas or
// braces; the code that joins them adds those.
const std::string kPrimerDefaults = R"("active":false,"accountValiditySupported":true)";
const std::string kDirectoryDefaults = R"("defaultDirectory":false,"usernameCustomizable":false,"restrict2fa":false)";

Link selfLink(std::int64_t id) {
  return Link::self(id, Uri::parse("https://h/orvane/rest/v1/directory/" + std::to_string(id)));
}

// Compares freshly constructed records with their full JSON. Optional members that are unset do
// not appear; numbers, flags and lists do, and so does the LDAP dialect, which has a value from
// the start.
TEST(AccountDirectory, DefaultsOnlyWrites) {
  struct Case {
    std::string json;
    std::string expected;
  };
  const std::vector<Case> cases{
      {ObjectMapper::writeValueAsString(InternalDirectory{}), R"({"$type":"directory.InternalDirectory",)" + kLinkable +
                                                                  "," + kPrimerDefaults + "," + kDirectoryDefaults +
                                                                  "}"},
      {ObjectMapper::writeValueAsString(MaintenanceDirectory{}), R"({"$type":"directory.MaintenanceDirectory",)" +
                                                                     kLinkable + "," + kPrimerDefaults + "," +
                                                                     kDirectoryDefaults + "}"},
      {ObjectMapper::writeValueAsString(PendingAccountsDirectory{}),
       R"({"$type":"directory.PendingAccountsDirectory",)" + kLinkable + "," + kPrimerDefaults + "," +
           kDirectoryDefaults + "}"},
      {ObjectMapper::writeValueAsString(OIDCDirectory{}),
       R"({"$type":"directory.OIDCDirectory",)" + kLinkable + "," + kPrimerDefaults + "," + kDirectoryDefaults +
           R"(,"enforces2fa":false,"sendLoginHint":false,"attributes":[]})"},
      {ObjectMapper::writeValueAsString(LDAPDirectory{}),
       R"({"$type":"directory.LDAPDirectory",)" + kLinkable + "," + kPrimerDefaults + "," + kDirectoryDefaults +
           R"(,"dialect":"ACTIVE_DIRECTORY","port":0,"attributes":[]})"},
      {ObjectMapper::writeValueAsString(AccountDirectorySummary{}),
       R"({"$type":"directory.AccountDirectorySummary",)" + kLinkable + R"(,"usernameCustomizable":false})"},
      {ObjectMapper::writeValueAsString(AccountDirectoryStatusReport{}),
       R"({"$type":"directory.AccountDirectoryStatusReport","accounts":0})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.json, c.expected);
}

TEST(AccountDirectory, FullRecordStandsInReferencePlaceAndRoundTrips) {
  // The members must stand in the order the mapper writes them, because the last check compares
  // the written text with this one character by character.
  const std::string json =
      R"({"$type":"directory.InternalDirectory","links":[{"id":3,"rel":"self","href":"https://h/orvane/rest/v1/directory/3"}],)"
      R"("permissions":[],"additionalObjects":{},"active":true,"uuid":"0b6d3c2e-1111-4222-8333-944455556666",)"
      R"("name":"Internal","type":"INTERNAL","accountValiditySupported":false,"defaultDirectory":true,)"
      R"("usernameCustomizable":true,"rotatingPassword":"ALWAYS_ON","helpdeskGroup":{"$type":"group.GroupPrimer",)" +
      kLinkable +
      R"(,"admin":false,"name":"Helpdesk"},"restrict2fa":true,"baseOrganizationalUnit":)"
      R"({"$type":"organization.OrganizationalUnitPrimer",)" +
      kLinkable +
      R"(,"name":"Root"},)"
      R"("owner":{"$type":"group.GroupPrimer",)" +
      kLinkable + R"(,"admin":true,"name":"Owners"}})";
  // The place type is the reference form, yet "$type" names the full InternalDirectory. The cast
  // on the next line succeeds only if the reader made the full record.
  auto read = ObjectMapper::readValue<Ref<AccountDirectoryPrimer>>(json);
  auto internal = std::dynamic_pointer_cast<InternalDirectory>(read);
  ASSERT_TRUE(internal);
  EXPECT_EQ(internal->getRotatingPassword(), DirectoryRotatingPassword::ALWAYS_ON);
  EXPECT_EQ(internal->getOwner()->getName(), "Owners");
  EXPECT_EQ(internal->toOmschrijving(), "Internal");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*internal), json);
}

TEST(AccountDirectory, KindsRoundTripByTypeAndTheAbstractBaseIsNeverRead) {
  for (const char* type : {"directory.MaintenanceDirectory", "directory.PendingAccountsDirectory"}) {
    // The text holds no uuid, type or owner. Members absent here must stay absent when the record
    // is written again, or the comparison fails.
    const std::string json = std::string(R"({"$type":")") + type + R"(",)" + kLinkable +
                             R"(,"active":true,"name":"n","accountValiditySupported":true,"defaultDirectory":false,)"
                             R"("usernameCustomizable":false,"rotatingPassword":"DEFAULT_ON","restrict2fa":false})";
    auto read = ObjectMapper::readValue<Ref<Linkable>>(json);
    EXPECT_EQ(read->typeInfo().typeId, type);
    EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  }
  // With no "$type" in the text, the place type alone would have to say what to build, and
  // AccountDirectory cannot serve for that, so the read ends in an exception.
  EXPECT_THROW(ObjectMapper::readValue<Ref<AccountDirectory>>(R"({"name":"x"})"), JsonReadException);
}

TEST(OIDCDirectory, RoundTripByType) {
  // The restriction with two domains must come back as one whole text; cutting it is left to
  // getMainDomainRestriction and does not touch the stored member.
  const std::string json =
      R"({"$type":"directory.OIDCDirectory",)" + kLinkable + "," + kPrimerDefaults + "," + kDirectoryDefaults +
      R"(,"issuer":"https://idp.example.org","clientId":"cid","clientSecret":"s3cret","enforces2fa":true,)"
      R"("vendor":"AZURE_AD","domainRestriction":"example.org example.com","logoutUrl":"https://idp/logout",)"
      R"("acrValues":"mfa","sendLoginHint":true,"fullyResolvedIssuer":"https://idp.example.org/v2",)"
      R"("attributes":[{"$type":"misc.AttributeCustomization","name":"mail","script":"x"}]})";
  auto read = std::dynamic_pointer_cast<OIDCDirectory>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getVendor(), OIDCVendor::AZURE_AD);
  ASSERT_EQ(read->getAttributes()->size(), 1u);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

TEST(LDAPDirectory, RoundTripByTypeAndInterfaces) {
  const std::string certificate =
      R"({"$type":"certificate.CertificatePrimer",)" + kLinkable + R"(,"global":true,"alias":"root"})";
  const std::string json =
      R"({"$type":"directory.LDAPDirectory",)" + kLinkable + "," + kPrimerDefaults + "," + kDirectoryDefaults +
      R"(,"dialect":"OPENLDAP","host":"ldap.example.org","port":636,"failoverHost":"ldap2","tls":"VERIFIED",)"
      R"("baseDN":"dc=example","searchBindDN":"cn=search","searchBindPassword":"pw","searchFilter":"uid=*",)"
      R"("passwordRecovery":"VERIFY_MAIL_AND_2FA","trustedCertificate":)" +
      certificate + R"(,"failoverTrustedCertificate":)" + certificate + R"(,"clientCertificate":)" + certificate +
      R"(,"attributes":[]})";
  auto read = ObjectMapper::readValue<Ref<AccountDirectoryPrimer>>(json);
  auto ldap = std::dynamic_pointer_cast<LDAPDirectory>(read);
  ASSERT_TRUE(ldap);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*ldap), json);

  // From here on the setters are called through an interface and the getters on the directory
  // itself, which shows that both work on the same stored members.
  CertificateHolder& holder = *ldap;
  auto other = std::make_shared<CertificatePrimer>();
  holder.setFailoverTrustedCertificate(other);
  holder.setTls(TLSLevel::UNSECURE);
  EXPECT_EQ(ldap->getFailoverTrustedCertificate(), other);
  EXPECT_EQ(ldap->getTls(), TLSLevel::UNSECURE);
  orvane::servicecontract::model::misc::AttributesCustomizable& customizable = *ldap;
  // A null entry is enough, as only the length of the list is checked; the setter must take it
  // without filtering it out.
  customizable.setAttributes(std::vector<Ref<orvane::servicecontract::model::misc::AttributeCustomization>>{nullptr});
  EXPECT_EQ(ldap->getAttributes()->size(), 1u);
}

// createDefault fills in settings that the plain constructor leaves alone, and the second half of
// the test checks that difference. For LDAP, the port is 389 after createDefault and 0 after plain
// construction.
TEST(AccountDirectory, SettingsOfANewDirectory) {
  auto unit = std::make_shared<OrganizationalUnitPrimer>();
  unit->setName("Root");
  // The null base runs through the same checks: createDefault must accept it and hand it back as
  // null.
  for (const Ref<OrganizationalUnitPrimer>& base : {unit, Ref<OrganizationalUnitPrimer>()}) {
    auto internal = InternalDirectory::createDefault(base);
    auto oidc = OIDCDirectory::createDefault(base);
    auto ldap = LDAPDirectory::createDefault(base);
    // The casts give the three pointers one common type, without which the braced list would have
    // no element type to deduce.
    for (AccountDirectory* d :
         {static_cast<AccountDirectory*>(internal.get()), static_cast<AccountDirectory*>(oidc.get()),
          static_cast<AccountDirectory*>(ldap.get())}) {
      EXPECT_EQ(d->getBaseOrganizationalUnit(), base);
      EXPECT_EQ(d->getRotatingPassword(), DirectoryRotatingPassword::DEFAULT_OFF);
      EXPECT_TRUE(d->isActive());
      EXPECT_TRUE(d->isAccountValiditySupported());
      // Optional texts and references both convert to true when set, so one condition covers
      // several members that must be unset.
      EXPECT_FALSE(d->getName() || d->getUuid() || d->getHelpdeskGroup());
      EXPECT_FALSE(d->isDefaultDirectory() || d->isUsernameCustomizable() || d->isRestrict2fa());
      EXPECT_TRUE(d->getLinks()->empty() && d->getPermissions()->empty() && d->getAdditionalObjects()->empty());
    }
    EXPECT_EQ(internal->getType(), AccountDirectoryType::INTERNAL);
    EXPECT_EQ(internal->getOwner(), nullptr);
    EXPECT_EQ(oidc->getType(), AccountDirectoryType::OIDC);
    EXPECT_EQ(oidc->getVendor(), OIDCVendor::GENERIC);
    EXPECT_TRUE(oidc->isSendLoginHint());
    EXPECT_FALSE(oidc->isEnforces2fa());
    EXPECT_FALSE(oidc->getIssuer() || oidc->getClientId() || oidc->getClientSecret());
    EXPECT_TRUE(oidc->getAttributes()->empty());
    EXPECT_EQ(ldap->getType(), AccountDirectoryType::LDAP);
    EXPECT_EQ(ldap->getPort(), 389);
    EXPECT_EQ(ldap->getDialect(), LDAPDialect::ACTIVE_DIRECTORY);
    EXPECT_EQ(ldap->getTls(), TLSLevel::SECURE);
    EXPECT_EQ(ldap->getPasswordRecovery(), LDAPDirectoryPasswordRecovery::DISABLED);
    EXPECT_FALSE(ldap->getHost() || ldap->getBaseDN() || ldap->getTrustedCertificate() || ldap->getClientCertificate());
    EXPECT_TRUE(ldap->getAttributes()->empty());
  }
  // The constructor without arguments sets none of that.
  InternalDirectory plain;
  EXPECT_FALSE(plain.isActive());
  EXPECT_TRUE(plain.isAccountValiditySupported());
  EXPECT_FALSE(plain.getRotatingPassword() || plain.getType());
  LDAPDirectory plainLdap;
  EXPECT_EQ(plainLdap.getPort(), 0);
  EXPECT_FALSE(plainLdap.getTls() || plainLdap.getPasswordRecovery() || plainLdap.getType());
  EXPECT_EQ(plainLdap.getDialect(), LDAPDialect::ACTIVE_DIRECTORY);
  EXPECT_TRUE(plainLdap.getAttributes()->empty());
  OIDCDirectory plainOidc;
  EXPECT_FALSE(plainOidc.getVendor());
  EXPECT_FALSE(plainOidc.isSendLoginHint());
}

TEST(AccountDirectoryStatus, Availability) {
  using S = AccountDirectoryStatus;
  struct Case {
    S status;
    bool available;
  };
  // DEGRADED and NON_REDUNDANT count as available along with ONLINE; the three others do not.
  const std::vector<Case> cases{{S::INIT_REQUIRED, false}, {S::ONLINE, true},   {S::DEGRADED, true},
                                {S::NON_REDUNDANT, true},  {S::OFFLINE, false}, {S::DISABLED, false}};
  // Ties the table to the enumeration: a constant added later fails here until it gets a row of
  // its own.
  ASSERT_EQ(cases.size(), enumValues<S>().size());
  for (const Case& c : cases) EXPECT_EQ(isAvailable(c.status), c.available) << enumName(c.status);
  EXPECT_EQ(enumValues<DirectoryTestMode>().size(), 3u);
}

TEST(AccountDirectoryStatusReport, ConstructorAndRoundTrip) {
  // The constructor takes the status and the reason. The account count is not an argument and
  // stays 0.
  AccountDirectoryStatusReport report(AccountDirectoryStatus::DEGRADED, "one of two servers answers");
  EXPECT_EQ(report.getAccounts(), 0);
  const std::string json = ObjectMapper::writeValueAsString(report);
  EXPECT_EQ(json, R"({"$type":"directory.AccountDirectoryStatusReport","status":"DEGRADED",)"
                  R"("reason":"one of two servers answers","accounts":0})");
  // The count 9000000000 is above 2147483647, the largest signed 32-bit value, so it comes back
  // whole only if the reader and the member are wide enough. The reason is missing here, which the
  // reader must accept.
  auto read = ObjectMapper::readValue<Ref<NonLinkable>>(
      R"({"$type":"directory.AccountDirectoryStatusReport","status":"ONLINE","accounts":9000000000})");
  EXPECT_EQ(std::dynamic_pointer_cast<AccountDirectoryStatusReport>(read)->getAccounts(), 9000000000LL);
}

// The main domain is the piece before the first blank, with white space at its ends trimmed. In
// the case with a tab, that piece is "example.org" plus the tab, and trimming leaves
// "example.org". In "a.org  b.org" the second blank plays no part, as the piece has already ended.
// A restriction made of blanks only gives an absent value.
TEST(OIDCDirectory, MainDomainRestriction) {
  struct Case {
    const char* name;
    Text restriction;
    std::optional<std::string> expected;
  };
  for (const Case& c : {
           Case{"absent", std::nullopt, std::nullopt},
           Case{"empty", "", std::nullopt},
           Case{"single", "example.org", "example.org"},
           Case{"two", "example.org example.com", "example.org"},
           Case{"tab_at_end_of_first", "example.org\t other.org", "example.org"},
           Case{"line_end", "example.org\n", "example.org"},
           Case{"leading_blank", " example.org", ""},
           Case{"two_blanks_between", "a.org  b.org", "a.org"},
           Case{"trailing_blanks", "example.org   ", "example.org"},
           Case{"only_blanks", "   ", std::nullopt},
           Case{"tab_only_piece", "\t", ""},
       }) {
    OIDCDirectory d;
    d.setDomainRestriction(c.restriction);
    EXPECT_EQ(d.getMainDomainRestriction(), c.expected) << c.name;
  }
}

// The summary takes over the name, type, username setting and self link, and adds the status it is
// handed. Issuer and main domain come along only when the directory's type member is OIDC; the
// loop varies that member while the record stays an OIDCDirectory.
TEST(AccountDirectorySummary, SumsUpADirectory) {
  auto status = std::make_shared<AccountDirectoryStatusReport>(AccountDirectoryStatus::ONLINE, std::nullopt);
  struct Case {
    Ref<AccountDirectory> directory;
    Opt<AccountDirectoryType> type;
    bool oidcMembers;
  };
  auto oidc = [] {
    auto d = std::make_shared<OIDCDirectory>();
    d->setFullyResolvedIssuer("https://idp/v2");
    // Two blanks are a restriction that is set but yields no main domain, so the summary must
    // leave it absent even for type OIDC.
    d->setDomainRestriction("  ");
    return d;
  };
  std::vector<Case> cases;
  for (auto type : {AccountDirectoryType::LDAP, AccountDirectoryType::INTERNAL, AccountDirectoryType::MAINTENANCE,
                    AccountDirectoryType::PENDING_ACCOUNTS})
    cases.push_back({oidc(), type, false});  // the type member decides, not the record's kind
  // A directory without a type is accepted too and is treated as not OIDC.
  cases.push_back({oidc(), std::nullopt, false});
  cases.push_back({oidc(), AccountDirectoryType::OIDC, true});
  for (Case& c : cases) {
    c.directory->setType(c.type);
    c.directory->setName("Corporate");
    c.directory->setUsernameCustomizable(true);
    // This is not a self link, and the summary must leave it behind: the directory ends up with
    // two links, the summary with one.
    c.directory->setLink(Link::build(9, "koppeling", Uri::parse("https://h/k/9")));
    c.directory->setLink(selfLink(9));
    // The directory is passed as a plain pointer, the status as a shared reference. The summary
    // keeps that same status object, as the getStatus check below shows.
    AccountDirectorySummary summary(c.directory.get(), status);
    ASSERT_EQ(summary.getLinks()->size(), 1u);
    EXPECT_EQ(summary.self(), c.directory->self());
    EXPECT_EQ(summary.getName(), "Corporate");
    EXPECT_TRUE(summary.isUsernameCustomizable());
    EXPECT_EQ(summary.getType(), c.type);
    EXPECT_EQ(summary.getStatus(), status);
    EXPECT_EQ(summary.getFullyResolvedIssuer().has_value(), c.oidcMembers);
    EXPECT_FALSE(summary.getDomainRestriction());  // blanks only: no main domain
    EXPECT_EQ(summary.toOmschrijving(), "Corporate");
  }
  auto withDomain = oidc();
  withDomain->setType(AccountDirectoryType::OIDC);
  withDomain->setDomainRestriction("example.org example.com");
  withDomain->setLink(selfLink(4));
  // A null status is accepted; unlike a null directory, it does not stop the construction.
  AccountDirectorySummary summary(withDomain.get(), nullptr);
  EXPECT_EQ(summary.getDomainRestriction(), "example.org");
  EXPECT_EQ(summary.getFullyResolvedIssuer(), "https://idp/v2");
}

// The constructor throws for a null directory, for one without a self link, and for one whose type
// says OIDC while the record is of another class.
TEST(AccountDirectorySummary, RefusesAnIncompleteSource) {
  InternalDirectory noSelf;
  EXPECT_THROW(AccountDirectorySummary(nullptr, nullptr), OrvaneException);
  EXPECT_THROW(AccountDirectorySummary(&noSelf, nullptr), OrvaneException);
  InternalDirectory notOidc;
  // The self link rules out the cause tested just before, so the exception must come from the type
  // not matching the class.
  notOidc.setLink(selfLink(1));
  notOidc.setType(AccountDirectoryType::OIDC);
  EXPECT_THROW(AccountDirectorySummary(&notOidc, nullptr), OrvaneException);
}

TEST(AccountDirectorySummary, DisplayTextAndRoundTrip) {
  // Without a name there is no display text: the result is absent, not a text of length zero.
  EXPECT_EQ(AccountDirectorySummary{}.toOmschrijving(), std::nullopt);
  const std::string json =
      R"({"$type":"directory.AccountDirectorySummary",)" + kLinkable +
      R"(,"name":"Corp","usernameCustomizable":true,"status":{"$type":"directory.AccountDirectoryStatusReport",)"
      R"("status":"OFFLINE","reason":"down","accounts":3},"type":"OIDC","fullyResolvedIssuer":"https://i",)"
      R"("domainRestriction":"example.org"})";
  auto read = std::dynamic_pointer_cast<AccountDirectorySummary>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getStatus()->getStatus(), AccountDirectoryStatus::OFFLINE);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  EXPECT_EQ(enumValues<LDAPDialect>().size(), 2u);
  EXPECT_EQ(enumValues<LDAPDirectoryPasswordRecovery>().size(), 4u);
}

}  // namespace
