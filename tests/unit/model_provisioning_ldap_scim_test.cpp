// LDAP, Active Directory and SCIM provisioned systems: defaults, round trips, the fixed attribute lists, the
// certificate and attribute interfaces, the vendor quirks of SCIM, and the envelope of owned groups on systems.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/provisioning/OwnedGroupOnSystemsWrapper.h"
#include "servicecontract/model/provisioning/ProvisionedAD.h"
#include "servicecontract/model/provisioning/ProvisionedLDAP.h"
#include "servicecontract/model/provisioning/ProvisionedSCIM.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::provisioning;
using orvane::norix::commons::JsonReadException;
using orvane::servicecontract::model::CertificateHolder;
using orvane::servicecontract::model::HttpAuthenticationScheme;
using orvane::servicecontract::model::TLSLevel;
using orvane::servicecontract::model::certificate::CertificatePrimer;
using orvane::servicecontract::model::misc::AttributeCustomization;
using orvane::servicecontract::model::misc::AttributesCustomizable;

// Compares provisioned systems with fixed JSON, checks that interface views reach the members of
// the record, and runs the vendor settings of SCIM over prepared starting values. The expected
// texts are put together from shared fragments in the writer's order: type tag, common members,
// system defaults, then the members of the kind. Several of these texts are also read back and
// must come out unchanged. Setting a SCIM vendor and applying its quirks are separate steps, so a
// caller must set the vendor before the update.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";
// The members common to all three system kinds with their starting values. The round trips use the
// fragment as input too, so it must be valid JSON in the exact order of the writer.
const std::string kSystemDefaults =
    R"("ownerPermissions":false,"adminPermissions":false,"contentAdminPermissions":false,"canWriteAccounts":false,)"
    R"("accountCount":0,"shouldDestroyUnknownAccounts":false,"selfServiceNewGroups":true,)"
    R"("selfServiceExistingGroups":true,"selfServiceServiceAccounts":true,"selfServiceNewNamespaces":true,)"
    R"("cleanupPeriod":"P14D","traceLoggingEnabled":false,"fullSyncInterval":0,"effectiveFullSyncInterval":0,)"
    R"("groupOnSystemProvisioning":"ALWAYS_PROVISIONED")";
// The part that LDAP and Active Directory share. A port of 0 is written because the port is a
// plain number without an absent state.
const std::string kLdapDefaults = R"("port":0,"sshPublicKeySupport":"SSH_PUBLIC_KEY","attributes":[])";

TEST(ProvisionedLDAP, DefaultsOnlyWrites) {
  // The LDAP record adds a group number and a hashing scheme to the shared part. Active Directory
  // below adds no default, so its text ends after the shared part.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisionedLDAP{}),
            R"({"$type":"provisioning.ProvisionedLDAP",)" + kLinkable + "," + kSystemDefaults + "," + kLdapDefaults +
                R"(,"gid":2000,"hashingScheme":"ARGON2ID"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisionedAD{}), R"({"$type":"provisioning.ProvisionedAD",)" + kLinkable +
                                                                   "," + kSystemDefaults + "," + kLdapDefaults + "}");
  ProvisionedAD ad;
  // The naming scheme has no default and stays absent, which is why it does not show up in the
  // text above. The same goes for the TLS level.
  EXPECT_FALSE(ad.getSamAccountNameScheme());
  EXPECT_FALSE(ad.getTls());
  ProvisionedLDAP ldap;
  EXPECT_FALSE(ldap.getNumbering() || ldap.getGidNumbering());
}

TEST(ProvisionedLDAP, RoundTripsInReferencePlace) {
  // One certificate text fills three places below. That is enough for a round trip, but it would
  // not reveal a swap between them; the interface test uses three separate objects for that.
  const std::string certificate =
      R"({"$type":"certificate.CertificatePrimer",)" + kLinkable + R"(,"global":false,"alias":"ca"})";
  // These values belong to the shared base, so one fragment serves both records. The key support
  // is set to a value other than its default, which shows that the read replaces the default.
  const std::string ldapMembers =
      R"("host":"ldap.example.org","port":636,"failoverHost":"ldap2.example.org","tls":"VERIFIED_PINNED",)"
      R"("baseDN":"dc=example,dc=org","bindDN":"cn=bind","bindPassword":"pw","userDN":"ou=people",)"
      R"("serviceAccountDN":"ou=services","groupDN":"ou=groups","sshPublicKeySupport":"DISABLED",)"
      R"("objectClasses":"inetOrgPerson","trustedCertificate":)" +
      certificate + R"(,"failoverTrustedCertificate":)" + certificate + R"(,"clientCertificate":)" + certificate +
      R"(,"attributes":[{"$type":"misc.AttributeCustomization","name":"mail","script":"s"}])";
  // Used for both number sequences of the LDAP record; Active Directory gets neither of them.
  const std::string sequence =
      R"({"$type":"provisioning.ProvisionNumberSequence",)" + kLinkable + R"(,"name":"uids","nextID":2001})";
  for (const std::string& json : {
           R"({"$type":"provisioning.ProvisionedLDAP",)" + kLinkable + "," + kSystemDefaults + "," + ldapMembers +
               R"(,"gid":3000,"hashingScheme":"PBKDF2","numbering":)" + sequence + R"(,"gidNumbering":)" + sequence +
               "}",
           R"({"$type":"provisioning.ProvisionedAD",)" + kLinkable + "," + kSystemDefaults + "," + ldapMembers +
               R"(,"samAccountNameScheme":"TRUNCATE"})",
       }) {
    // Read through the general system reference, so the type tag has to lead to the concrete
    // class.
    auto read = ObjectMapper::readValue<Ref<ProvisionedSystemPrimer>>(json);
    // Both kinds can be handled through their common abstract base. A failed cast stops the test,
    // because the next line would dereference a null pointer.
    auto ldap = std::dynamic_pointer_cast<AbstractProvisionedLDAP>(read);
    ASSERT_TRUE(ldap) << json;
    EXPECT_EQ(ldap->getTls(), TLSLevel::VERIFIED_PINNED);
    // The written text must equal the input character for character, so a lost, added or moved
    // member fails.
    EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  }
  // The abstract base cannot be built, so JSON without a type tag is refused. The host is a known
  // member and not the cause.
  EXPECT_THROW(ObjectMapper::readValue<Ref<AbstractProvisionedLDAP>>(R"({"host":"h"})"), JsonReadException);
  // An unknown enumeration text raises an error and does not fall back to an absent level.
  EXPECT_THROW(ObjectMapper::readValue<Ref<ProvisionedLDAP>>(R"({"tls":"PLAIN"})"), JsonReadException);
}

TEST(ProvisionedLDAP, InterfacesReachTheRecordsMembers) {
  ProvisionedLDAP a;
  ProvisionedAD b;
  // A reference to the same object, not a copy: what is set through the interface must be visible
  // on the record.
  CertificateHolder& holder = a;
  // Three separate objects are compared by pointer below, so a setter that stored its certificate
  // in the wrong place would be noticed.
  auto trusted = std::make_shared<CertificatePrimer>();
  auto failover = std::make_shared<CertificatePrimer>();
  auto client = std::make_shared<CertificatePrimer>();
  holder.setTls(TLSLevel::ENCRYPTED);
  holder.setTrustedCertificate(trusted);
  holder.setFailoverTrustedCertificate(failover);
  holder.setClientCertificate(client);
  EXPECT_EQ(a.getTls(), TLSLevel::ENCRYPTED);
  EXPECT_EQ(a.getTrustedCertificate(), trusted);
  EXPECT_EQ(a.getFailoverTrustedCertificate(), failover);
  EXPECT_EQ(a.getClientCertificate(), client);
  EXPECT_EQ(holder.getClientCertificate(), client);

  AttributesCustomizable& customizable = a;
  // The list exists from construction, so an entry can be added through the interface without
  // setting a list first.
  customizable.getAttributes()->push_back(std::make_shared<AttributeCustomization>());
  EXPECT_EQ(a.getAttributes()->size(), 1u);
  EXPECT_TRUE(b.getAttributes()->empty());  // every record has its own list
}

TEST(ProvisionedLDAP, FixedAttributeLists) {
  using Names = std::vector<std::string_view>;
  // Copies the names into a vector, so that the fixed list can be compared by content and order
  // whatever its own container type is.
  auto names = [](const auto& list) { return Names(list.begin(), list.end()); };
  // The order is part of the comparison. The LDAP and Active Directory lists are separate; for
  // example the password is userPassword here and unicodePwd there.
  EXPECT_EQ(names(ProvisionedLDAP::UNMODIFIABLE_ATTRIBUTES),
            (Names{"objectClass", "uidNumber", "gidNumber", "userPassword"}));
  EXPECT_EQ(names(ProvisionedLDAP::RESTRICTED_ATTRIBUTES), (Names{"cn", "uid", "homeDirectory", "sshPublicKey"}));
  // The unique names are the restricted ones without the SSH key, and the same holds for Active
  // Directory below.
  EXPECT_EQ(names(ProvisionedLDAP::UNIQUE_ATTRIBUTES), (Names{"cn", "uid", "homeDirectory"}));
  EXPECT_EQ(names(ProvisionedAD::UNMODIFIABLE_ATTRIBUTES), (Names{"objectClass", "unicodePwd", "userAccountControl"}));
  EXPECT_EQ(names(ProvisionedAD::RESTRICTED_ATTRIBUTES),
            (Names{"cn", "userPrincipalName", "sAMAccountName", "sshPublicKey"}));
  EXPECT_EQ(names(ProvisionedAD::UNIQUE_ATTRIBUTES), (Names{"cn", "userPrincipalName", "sAMAccountName"}));
}

// --- SCIM ---

struct ScimSwitches {
  // The eight switches that the vendor step can touch, gathered so that one comparison covers them
  // all. The member order matters: the values are filled in by position.
  bool passwordSupported;
  bool useScimJsonMimetype;
  SCIMUpdateStrategy updateStrategy;
  std::int32_t pageSize;
  bool cursorBasedPagination;
  bool filterActiveUsersSupported;
  bool externalIdSupported;
  bool groupsSupported;
  // Compares all members, so a switch added here takes part in the checks without further code.
  bool operator==(const ScimSwitches&) const = default;
};

// Takes a snapshot of the switches. The values must follow the member order of the struct, since
// two swapped booleans would still compile.
ScimSwitches switchesOf(const ProvisionedSCIM& s) {
  // The update strategy is optional on the record and is dereferenced here, so it must be present.
  // The constructor sets it to PATCH.
  return {s.isPasswordSupported(),   s.isUseScimJsonMimetype(),   *s.getUpdateStrategy(),
          s.getPageSize(),           s.isCursorBasedPagination(), s.isFilterActiveUsersSupported(),
          s.isExternalIdSupported(), s.isGroupsSupported()};
}

// The counterpart of the snapshot: it puts a record into a chosen starting state. A new switch has
// to be added to both functions.
void setSwitches(ProvisionedSCIM& s, const ScimSwitches& v) {
  s.setPasswordSupported(v.passwordSupported);
  s.setUseScimJsonMimetype(v.useScimJsonMimetype);
  s.setUpdateStrategy(v.updateStrategy);
  s.setPageSize(v.pageSize);
  s.setCursorBasedPagination(v.cursorBasedPagination);
  s.setFilterActiveUsersSupported(v.filterActiveUsersSupported);
  s.setExternalIdSupported(v.externalIdSupported);
  s.setGroupsSupported(v.groupsSupported);
}

TEST(ProvisionedSCIM, DefaultsOnlyWrite) {
  // A new record already carries the vendor DEFAULT, yet external ids and groups are off. Applying
  // the quirks of that same vendor would turn both on, so construction does not apply them.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisionedSCIM{}),
            R"({"$type":"provisioning.ProvisionedSCIM",)" + kLinkable + "," + kSystemDefaults +
                R"(,"authenticationScheme":"NONE","attributes":[],"vendor":"DEFAULT","passwordSupported":true,)"
                R"("useScimJsonMimetype":true,"updateStrategy":"PATCH","pageSize":100,"cursorBasedPagination":false,)"
                R"("filterActiveUsersSupported":true,"externalIdSupported":false,"groupsSupported":false})");
}

TEST(ProvisionedSCIM, RoundTripAndReadWithoutQuirksKeepsConstructorValues) {
  // All eight switches differ from the constructor's values, so a switch that the read ignored
  // would show up in the written text. The page size, for example, is 50 and not 100.
  const std::string json =
      R"({"$type":"provisioning.ProvisionedSCIM",)" + kLinkable + "," + kSystemDefaults +
      R"(,"url":"https://scim.example.org/v2","authenticationScheme":"CUSTOM","basicAuthUsername":"u",)"
      R"("basicAuthPassword":"p","bearerToken":"t","customHeaderName":"X-Key","customHeaderValue":"v",)"
      R"("connectorConfiguration":"{}","attributes":[],"vendor":"AWS","passwordSupported":false,)"
      R"("useScimJsonMimetype":false,"updateStrategy":"DELETE_POST","pageSize":50,"cursorBasedPagination":true,)"
      R"("filterActiveUsersSupported":false,"externalIdSupported":true,"groupsSupported":true})";
  auto read = ObjectMapper::readValue<Ref<ProvisionedSystemPrimer>>(json);
  ASSERT_TRUE(std::dynamic_pointer_cast<ProvisionedSCIM>(read));
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);

  // Naming the vendor in the JSON does not apply its quirks either: external ids and groups stay
  // off, as in a new record.
  auto bare = ObjectMapper::readValue<Ref<ProvisionedSCIM>>(R"({"vendor":"DEFAULT"})");
  EXPECT_EQ(switchesOf(*bare), (ScimSwitches{true, true, SCIMUpdateStrategy::PATCH, 100, false, true, false, false}));
  EXPECT_EQ(bare->getAuthenticationScheme(), HttpAuthenticationScheme::NONE);
}

TEST(ProvisionedSCIM, QuirksFromVendor) {
  // The first starting state equals the constructor's values. The second differs from it in six of
  // the eight switches, so that a vendor that resets a switch can be told from one that leaves it
  // alone.
  const ScimSwitches fresh{true, true, SCIMUpdateStrategy::PATCH, 100, false, true, false, false};
  const ScimSwitches odd{false, true, SCIMUpdateStrategy::DELETE_POST, 7, true, false, false, true};
  struct Case {
    const char* name;
    // The vendor may be absent, and one case uses that.
    Opt<ProvisionedSCIMVendor> vendor;
    ScimSwitches before;
    ScimSwitches after;
  };
  // DEFAULT runs from both starting states and ends in the same one, so it sets the switches
  // whatever they were. From the second state the page size goes from 7 to 100, while the
  // connector keeps 7 and changes just the strategy to PUT. CUSTOM and an absent vendor leave all
  // switches as they were.
  for (const Case& c : {
           Case{"default_from_new",
                ProvisionedSCIMVendor::DEFAULT,
                fresh,
                {true, true, SCIMUpdateStrategy::PATCH, 100, false, true, true, true}},
           Case{"default_from_odd",
                ProvisionedSCIMVendor::DEFAULT,
                odd,
                {true, true, SCIMUpdateStrategy::PATCH, 100, false, true, true, true}},
           Case{"aws",
                ProvisionedSCIMVendor::AWS,
                fresh,
                {false, false, SCIMUpdateStrategy::PATCH, 100, true, false, true, true}},
           Case{"keystone",
                ProvisionedSCIMVendor::KEYSTONE,
                odd,
                {true, false, SCIMUpdateStrategy::DELETE_POST, 100, false, true, true, true}},
           Case{"connector_changes_only_strategy",
                ProvisionedSCIMVendor::CALVOST_ORVANE_CONNECTOR,
                odd,
                {false, true, SCIMUpdateStrategy::PUT, 7, true, false, false, true}},
           Case{"custom_changes_nothing", ProvisionedSCIMVendor::CUSTOM, odd, odd},
           Case{"absent_vendor_changes_nothing", std::nullopt, odd, odd},
       }) {
    ProvisionedSCIM scim;
    // Address, scheme and token are filled in so that the checks at the end of the loop can show
    // that the vendor step leaves them alone.
    scim.setUrl("https://scim");
    scim.setAuthenticationScheme(HttpAuthenticationScheme::BEARER);
    scim.setBearerToken("t");
    setSwitches(scim, c.before);
    // The starting state is in place before the vendor is set, so the next check can tell whether
    // the setter itself changed a switch.
    scim.setVendor(c.vendor);
    EXPECT_EQ(switchesOf(scim), c.before) << c.name << ": setting the vendor alone changes no switch";
    // Only this call applies the vendor's values.
    scim.updateQuirksFromVendor();
    EXPECT_EQ(switchesOf(scim), c.after) << c.name;
    // A second call must give the same result, so applying the quirks again does no harm to a
    // record that already has them.
    scim.updateQuirksFromVendor();
    EXPECT_EQ(switchesOf(scim), c.after) << c.name << ": twice is once";
    // The vendor step is limited to the switches: connection data stays, and no attributes are
    // added.
    EXPECT_EQ(scim.getUrl(), "https://scim");
    EXPECT_EQ(scim.getAuthenticationScheme(), HttpAuthenticationScheme::BEARER);
    EXPECT_EQ(scim.getBearerToken(), "t");
    EXPECT_TRUE(scim.getAttributes()->empty());
  }
}

TEST(ProvisionedSCIM, AttributePaths) {
  using Paths = std::vector<std::string_view>;
  auto paths = [](const auto& list) { return Paths(list.begin(), list.end()); };
  // The paths are compared as exact text, including case and the index 0 of the first mail
  // address.
  EXPECT_EQ(paths(ProvisionedSCIM::CUSTOMIZABLE_ATTRIBUTES),
            (Paths{"/userName", "/name/formatted", "/name/familyName", "/name/givenName", "/name/middlename",
                   "/name/honorificPrefix", "/name/honorificSuffix", "/displayName", "/nickName", "/profileUrl",
                   "/title", "/userType", "/preferredLanguage", "/locale", "/timeZone", "/emails/0/value"}));
  // Restricted and unique paths are the same two here, and both also occur in the customizable
  // list. A path can therefore belong to several lists.
  EXPECT_EQ(paths(ProvisionedSCIM::RESTRICTED_ATTRIBUTES), (Paths{"/userName", "/emails/0/value"}));
  EXPECT_EQ(paths(ProvisionedSCIM::UNIQUE_ATTRIBUTES), (Paths{"/userName", "/emails/0/value"}));
}

// --- the envelope of owned groups on systems ---

TEST(OwnedGroupOnSystemsWrapper, WritesWithoutTypeAndRoundTrips) {
  // The envelope has no type tag, unlike the records inside it. The empty list and the zero count
  // are both written.
  EXPECT_EQ(ObjectMapper::writeValueAsString(OwnedGroupOnSystemsWrapper{}), R"({"items":[],"unlinkedCount":0})");
  // The item carries its own type tag. The count of 3 does not match the single item, so it has to
  // be read as a value of its own and not derived from the list.
  const std::string json = R"({"items":[{"$type":"provisioning.GroupOnSystem",)" + kLinkable +
                           R"(,"nameInSystem":"cn=devs","accountProvisioning":"ENABLED"}],"unlinkedCount":3})";
  // Read by value, because the envelope is not requested through a shared reference as the records
  // are.
  auto read = ObjectMapper::readValue<OwnedGroupOnSystemsWrapper>(json);
  ASSERT_EQ(read.getItems()->size(), 1u);
  EXPECT_EQ(read.getItems()->front()->getNameInSystem(), "cn=devs");
  EXPECT_EQ(read.getUnlinkedCount(), 3);
  EXPECT_EQ(ObjectMapper::writeValueAsString(read), json);

  // The constructor that takes a list fills just the items. The count stays at 0, even though one
  // item is given.
  OwnedGroupOnSystemsWrapper fromList(std::vector<Ref<GroupOnSystem>>{std::make_shared<GroupOnSystem>()});
  EXPECT_EQ(fromList.getItems()->size(), 1u);
  EXPECT_EQ(fromList.getUnlinkedCount(), 0);
}

}  // namespace
