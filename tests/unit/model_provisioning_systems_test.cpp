// Provisioned systems of every kind, groups on systems and provisioned accounts: defaults, round trips by
// "$type" and the provisioning switches.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/provisioning/ChangeProvisionedSystemStatus.h"
#include "servicecontract/model/provisioning/GroupOnSystem.h"
#include "servicecontract/model/provisioning/GroupOnSystemTypes.h"
#include "servicecontract/model/provisioning/ProvisionedAccount.h"
#include "servicecontract/model/provisioning/ProvisionedAzureOIDCDirectory.h"
#include "servicecontract/model/provisioning/ProvisionedAzureSyncLDAPDirectory.h"
#include "servicecontract/model/provisioning/ProvisionedAzureTenant.h"
#include "servicecontract/model/provisioning/ProvisionedInternalLDAP.h"
#include "servicecontract/model/provisioning/ProvisionedLDAPDirectory.h"
#include "servicecontract/model/provisioning/ProvisionedNamespace.h"
#include "servicecontract/model/provisioning/ProvisionedSystemTestMode.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::provisioning;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::NonLinkable;

// Compares the JSON of provisioned systems, groups on systems and provisioned accounts with exact
// strings, so member order and default values count as much as the members themselves. The
// expected strings are put together from kLinkable, kSystemDefaults and systemDefaults(), to which
// a case adds the members of its own kind and the closing brace. Round trips read the text through
// a general reference type, let "$type" choose the class, check that class with a dynamic cast and
// write the object back. Other tests look at defaults in memory, list ownership, display texts and
// enum values. The tests share only constants, so they can run in any order.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";
// The members that every new provisioned system writes: its reference form's booleans, then its own defaults.
const std::string kSystemDefaults =
    R"("ownerPermissions":false,"adminPermissions":false,"contentAdminPermissions":false,"canWriteAccounts":false,)"
    R"("accountCount":0,"shouldDestroyUnknownAccounts":false,"selfServiceNewGroups":true,)"
    R"("selfServiceExistingGroups":true,"selfServiceServiceAccounts":true,"selfServiceNewNamespaces":true,)"
    R"("cleanupPeriod":"P14D","traceLoggingEnabled":false,"fullSyncInterval":0,"effectiveFullSyncInterval":0,)"
    R"("groupOnSystemProvisioning":"ALWAYS_PROVISIONED")";

// Returns an object that is still open: the "$type", the linkable members and the system defaults,
// without a closing brace. The caller adds either "}" alone or a comma with more members and then
// the brace; systemDefaults("ProvisionedAzureTenant") needs ,"attributes":[]} to be complete JSON.
std::string systemDefaults(const char* type) {
  return std::string(R"({"$type":"provisioning.)") + type + R"(",)" + kLinkable + "," + kSystemDefaults;
}

// Unset members are left out of the text altogether: a new ProvisionedLDAPDirectory writes no
// "directory" and no "groupDN", while booleans, numbers, enums with a default and empty lists are
// written.
TEST(ProvisionedSystem, DefaultsOnlyWritesOfTheSimpleKinds) {
  // Holds finished strings instead of objects, because the kinds are different C++ types and could
  // not share one table by value.
  struct Case {
    std::string written;
    std::string expected;
  };
  // Kinds without defaults of their own close the object at once; the others add their members
  // after the shared ones. A new default in the shared part belongs in kSystemDefaults, one of a
  // single kind in its row here.
  const std::vector<Case> cases{
      {ObjectMapper::writeValueAsString(ProvisionedNamespace{}), systemDefaults("ProvisionedNamespace") + "}"},
      {ObjectMapper::writeValueAsString(ProvisionedInternalLDAP{}), systemDefaults("ProvisionedInternalLDAP") + "}"},
      {ObjectMapper::writeValueAsString(ProvisionedAzureOIDCDirectory{}),
       systemDefaults("ProvisionedAzureOIDCDirectory") + R"(,"accountsWritable":false})"},
      {ObjectMapper::writeValueAsString(ProvisionedAzureSyncLDAPDirectory{}),
       systemDefaults("ProvisionedAzureSyncLDAPDirectory") + "}"},
      {ObjectMapper::writeValueAsString(ProvisionedAzureTenant{}),
       systemDefaults("ProvisionedAzureTenant") + R"(,"attributes":[]})"},
      {ObjectMapper::writeValueAsString(ProvisionedLDAPDirectory{}),
       systemDefaults("ProvisionedLDAPDirectory") +
           R"(,"accountsWritable":false,"samAccountNameScheme":"USERNAME","attributes":[],)"
           R"("sshPublicKeySupport":"DISABLED","hashingScheme":"ARGON2ID","gid":2000})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

// Checks through the getters what the written defaults show as text, so a wrong default can be
// told apart from a wrong writer.
TEST(ProvisionedSystem, NewSystemDefaults) {
  ProvisionedNamespace s;
  // The four switches are joined in one expectation, so a failure says that one of them is off but
  // not which.
  EXPECT_TRUE(s.isSelfServiceNewGroups() && s.isSelfServiceExistingGroups() && s.isSelfServiceServiceAccounts() &&
              s.isSelfServiceNewNamespaces());
  EXPECT_FALSE(s.isShouldDestroyUnknownAccounts() || s.isTraceLoggingEnabled());
  // Same value as "cleanupPeriod":"P14D" in kSystemDefaults; the two must change together.
  EXPECT_EQ(s.getCleanupPeriod(), Period::ofDays(14));
  EXPECT_EQ(s.getGroupOnSystemProvisioning(), GroupOnSystemProvisioning::ALWAYS_PROVISIONED);
  // Five members start out absent, and a single one that is set makes the whole expression true
  // and fails the check.
  EXPECT_FALSE(s.getOwner() || s.getTechnicalAdministrator() || s.getContentAdministrator() || s.getUsernamePrefix() ||
               s.getExternalUuid());
  // The display text follows the name: absent while no name is set, then "ns" once the name is
  // "ns".
  EXPECT_EQ(s.toOmschrijving(), std::nullopt);
  s.setName("ns");
  EXPECT_EQ(s.toOmschrijving(), "ns");
}

// A member missing from the text must keep the value the constructor gave it instead of falling to
// false, zero or absent.
TEST(ProvisionedSystem, LeftOutMembersKeepTheirDefaults) {
  // The text gives one self-service switch as false and is silent on the others, which shows that
  // reading one switch leaves its neighbours alone.
  auto read = ObjectMapper::readValue<Ref<ProvisionedSystemPrimer>>(
      R"({"$type":"provisioning.ProvisionedNamespace","name":"ns","selfServiceExistingGroups":false})");
  // The read asked only for a ProvisionedSystemPrimer, so this cast succeeds only if "$type" chose
  // the class. The assertion must come before the getters, since a failed cast gives a null
  // pointer.
  auto ns = std::dynamic_pointer_cast<ProvisionedNamespace>(read);
  ASSERT_TRUE(ns);
  EXPECT_TRUE(ns->isSelfServiceNewGroups());
  EXPECT_FALSE(ns->isSelfServiceExistingGroups());
  EXPECT_EQ(ns->getCleanupPeriod(), Period::ofDays(14));
  EXPECT_EQ(ns->getFullSyncInterval(), 0);
  EXPECT_EQ(ns->getGroupOnSystemProvisioning(), GroupOnSystemProvisioning::ALWAYS_PROVISIONED);
  // ProvisionedSystem cannot be read without a "$type" to name the kind. Compare the bare
  // GroupOnSystem read further down, where the requested class is enough.
  EXPECT_THROW(ObjectMapper::readValue<Ref<ProvisionedSystem>>(R"({"name":"no kind"})"), JsonReadException);
}

// Gives the four self-service switches, the cleanup period and the intervals values other than
// their defaults, so a member lost on reading or writing changes the final text.
TEST(ProvisionedSystem, PopulatedNamespaceRoundTripsInReferencePlace) {
  // The same group stands in three places below: owner, technical administrator and content
  // administrator.
  const std::string group = R"({"$type":"group.GroupPrimer",)" + kLinkable + R"(,"admin":false,"name":"Admins"})";
  // Written out by hand because kSystemDefaults holds only default values. The order of members
  // must be the writer's own, as the result is compared as one string.
  const std::string json =
      R"({"$type":"provisioning.ProvisionedNamespace","links":[{"id":8,"rel":"self",)"
      R"("href":"https://h/orvane/rest/v1/system/8"}],"permissions":[],"additionalObjects":{},)"
      R"("activeStatus":"READ_ONLY","uuid":"u8","name":"ns","type":"PROVISIONED_NAMESPACE",)"
      R"("organizationalUnit":{"$type":"organization.OrganizationalUnitPrimer",)" +
      kLinkable +
      R"(,"name":"Root"},)"
      R"("ownerPermissions":true,"adminPermissions":false,"contentAdminPermissions":true,"canWriteAccounts":true,)"
      R"("accountCount":12,"usernamePrefix":"x-","owner":)" +
      group + R"(,"technicalAdministrator":)" + group + R"(,"contentAdministrator":)" + group +
      R"(,"externalUuid":"0b6d3c2e-1111-4222-8333-944455556666","shouldDestroyUnknownAccounts":true,)"
      R"("selfServiceNewGroups":false,"selfServiceExistingGroups":false,"selfServiceServiceAccounts":false,)"
      R"("selfServiceNewNamespaces":false,"cleanupPeriod":"P1M","traceLoggingEnabled":true,"fullSyncInterval":24,)"
      R"("effectiveFullSyncInterval":6,"groupOnSystemProvisioning":"NOT_PROVISIONED_BY_DEFAULT",)"
      R"("baseSystem":{"$type":"provisioning.ProvisionedSystemPrimer",)" +
      kLinkable +
      R"(,"name":"base","ownerPermissions":false,"adminPermissions":false,"contentAdminPermissions":false,)"
      R"("canWriteAccounts":false},"groupDN":"ou=groups","serviceAccountDN":"ou=services"})";
  // Reads by the reference type, the way another record would hold this system, and still expects
  // the full namespace with its own members such as "groupDN".
  auto read = ObjectMapper::readValue<Ref<ProvisionedSystemPrimer>>(json);
  auto ns = std::dynamic_pointer_cast<ProvisionedNamespace>(read);
  ASSERT_TRUE(ns);
  // The identifier is parsed into a value and must give back the same lower-case text with its
  // dashes.
  EXPECT_EQ(ns->getExternalUuid()->str(), "0b6d3c2e-1111-4222-8333-944455556666");
  // The base system is given as a primer nested in a full system, so both forms have to be
  // readable in one document.
  EXPECT_EQ(ns->getBaseSystem()->getName(), "base");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*ns), json);
  // The requested class is concrete here, so the missing "$type" is not what the check is about: a
  // malformed identifier must end in JsonReadException instead of being read as absent.
  EXPECT_THROW(ObjectMapper::readValue<Ref<ProvisionedNamespace>>(R"({"externalUuid":"not-a-uuid"})"),
               JsonReadException);
}

// Runs the populated forms of four more kinds through the same read and write; the internal LDAP
// kind follows on its own after the loop.
TEST(ProvisionedSystem, OtherKindsRoundTripByType) {
  const std::string definition = R"({"$type":"identity.AccountAttributeDefinition",)" + kLinkable +
                                 R"(,"systemDefinition":"EMAIL","required":false,"list":false,"unique":true,)"
                                 R"("freelyUseable":false,"properties":[]})";
  // Serves the three kinds that have a "directory" member; the Azure tenant has none in its text.
  const std::string directory = R"({"$type":"directory.AccountDirectoryPrimer",)" + kLinkable +
                                R"(,"active":true,"name":"Azure","accountValiditySupported":true})";
  // Already includes the square brackets, as it stands for the whole value of "attributes" and not
  // for one element.
  const std::string customization = R"([{"$type":"misc.AttributeCustomization","name":"mail","script":"s"}])";
  // Used for both "numbering" and "gidNumbering", so the two members have to be read and written
  // independently.
  const std::string sequence =
      R"({"$type":"provisioning.ProvisionNumberSequence",)" + kLinkable + R"(,"name":"uids","nextID":2100})";
  // The strings live in the list behind the loop until it ends, so holding them by reference is
  // fine. The last row has the gid 5000000000, which is above 4294967295 and would not survive in
  // a 32-bit field.
  for (const std::string& json : {
           systemDefaults("ProvisionedAzureTenant") +
               R"(,"clientId":"c","clientSecret":"s","tenant":"t","idpDomain":"d","attributes":)" + customization + "}",
           systemDefaults("ProvisionedAzureOIDCDirectory") + R"(,"directory":)" + directory +
               R"(,"tenant":"t","accountsWritable":true,"accountMatchingAttributeName":"mail",)"
               R"("accountMatchingAttribute":)" +
               definition + "}",
           systemDefaults("ProvisionedAzureSyncLDAPDirectory") + R"(,"directory":)" + directory +
               R"(,"clientId":"c","clientSecret":"s","tenant":"t"})",
           systemDefaults("ProvisionedLDAPDirectory") + R"(,"directory":)" + directory +
               R"(,"groupDN":"ou=g","accountsWritable":true,"samAccountNameScheme":"TRANSFER_TRUNCATE","attributes":)" +
               customization +
               R"(,"sshPublicKeySupport":"ALT_SECURITY_IDENTITIES","objectClasses":"top","hashingScheme":"SSHA",)"
               R"("numbering":)" +
               sequence + R"(,"gidNumbering":)" + sequence +
               R"(,"accountMatchingAttributeName":"mail","accountMatchingAttribute":)" + definition +
               R"(,"gid":5000000000})",
       }) {
    auto read = ObjectMapper::readValue<Ref<ProvisionedSystemPrimer>>(json);
    // Prints the JSON on failure because the loop has no other label for the kind, and stops the
    // test there, since the next line follows the pointer.
    ASSERT_TRUE(std::dynamic_pointer_cast<ProvisionedSystem>(read)) << json;
    // Writes through the reference type, so the members of the concrete kind must come out
    // although the pointer's static type is the primer.
    EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  }
  // Only the client's name is checked here. The input is short and leaves out the defaults, so the
  // written text would be longer than what was read and could not be compared with it.
  auto internal = ObjectMapper::readValue<Ref<ProvisionedInternalLDAP>>(
      R"({"$type":"provisioning.ProvisionedInternalLDAP","client":{"$type":"client.LdapClient","name":"internal"}})");
  ASSERT_TRUE(internal->getClient());
  EXPECT_EQ(internal->getClient()->getName(), "internal");
}

// Adds to the list through the base interface and looks at it through the record, which proves
// that both reach the same list and that it belongs to one record alone.
TEST(ProvisionedSystem, AttributesCustomizableListsAreTheRecordsOwn) {
  ProvisionedAzureTenant a;
  ProvisionedAzureTenant b;
  ProvisionedLDAPDirectory d;
  // The element type is spelled out because &a and &d point to different classes, and a plain
  // braced list could not settle on a common type. Record b is left out on purpose to stay
  // untouched.
  for (orvane::servicecontract::model::misc::AttributesCustomizable* r :
       std::initializer_list<orvane::servicecontract::model::misc::AttributesCustomizable*>{&a, &d}) {
    // The list must exist from construction on, since the following lines dereference it and add
    // to it without creating it.
    ASSERT_TRUE(r->getAttributes());
    EXPECT_TRUE(r->getAttributes()->empty());
    r->getAttributes()->push_back(std::make_shared<orvane::servicecontract::model::misc::AttributeCustomization>());
  }
  EXPECT_EQ(a.getAttributes()->size(), 1u);
  EXPECT_TRUE(b.getAttributes()->empty());  // two new records never share one list
  EXPECT_EQ(d.getAttributes()->size(), 1u);
}

TEST(ProvisionedAzureTenant, AttributeNameLists) {
  using Names = std::vector<std::string_view>;
  // Copies a list into a vector of views, so lists of whatever container type can be compared with
  // one expected form. The views refer to the characters of the original list, which must outlive
  // them.
  auto names = [](const auto& list) { return Names(list.begin(), list.end()); };
  // Compares names, order and count at once. The names stand in alphabetical order, so a new one
  // has to be entered here at its alphabetical place.
  EXPECT_EQ(names(ProvisionedAzureTenant::CUSTOMIZABLE_ATTRIBUTES), (Names{"aboutMe",
                                                                           "birthday",
                                                                           "businessPhones",
                                                                           "city",
                                                                           "companyName",
                                                                           "country",
                                                                           "department",
                                                                           "displayName",
                                                                           "employeeHireDate",
                                                                           "employeeLeaveDateTime",
                                                                           "faxNumber",
                                                                           "givenName",
                                                                           "interests",
                                                                           "jobTitle",
                                                                           "mail",
                                                                           "mailNickname",
                                                                           "mobilePhone",
                                                                           "mySite",
                                                                           "officeLocation",
                                                                           "otherMails",
                                                                           "postalCode",
                                                                           "preferredDataLocation",
                                                                           "schools",
                                                                           "skills",
                                                                           "state",
                                                                           "streetAddress",
                                                                           "surname",
                                                                           "usageLocation",
                                                                           "userAccountName"}));
  // The restricted and the unique list hold the same two names at present, and both names also
  // occur in the customizable list. They are checked apart because they are separate constants.
  EXPECT_EQ(names(ProvisionedAzureTenant::RESTRICTED_ATTRIBUTES), (Names{"mail", "userAccountName"}));
  EXPECT_EQ(names(ProvisionedAzureTenant::UNIQUE_ATTRIBUTES), (Names{"mail", "userAccountName"}));
  // The name lists belong to the class and must not leak into the JSON of a tenant; "aboutMe"
  // serves as the sample because no default member contains it.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisionedAzureTenant{}).find("aboutMe"), std::string::npos);
}

TEST(ChangeProvisionedSystemStatus, DeprovisionActionDefaultsToNone) {
  // Only the action has a default. The new status is absent from the text until it is set.
  EXPECT_EQ(ObjectMapper::writeValueAsString(ChangeProvisionedSystemStatus{}),
            R"({"$type":"provisioning.ChangeProvisionedSystemStatus","deprovisionAction":"NONE"})");
  // Reads through NonLinkable, the general type for records without links, and gives a new status
  // but no action, so NONE has to come from the default.
  auto read = std::dynamic_pointer_cast<ChangeProvisionedSystemStatus>(ObjectMapper::readValue<Ref<NonLinkable>>(
      R"({"$type":"provisioning.ChangeProvisionedSystemStatus","newActiveStatus":"DISABLED"})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getDeprovisionAction(), DeprovisionAction::NONE);
  // Pins the number of test modes, so adding or removing one fails here until the count is
  // adapted.
  EXPECT_EQ(enumValues<ProvisionedSystemTestMode>().size(), 3u);
}

// --- groups on systems and provisioned accounts ---

TEST(GroupOnSystem, DefaultsOnlyWrites) {
  // Account provisioning is the one member beyond the linkable ones that a new group on a system
  // writes.
  EXPECT_EQ(ObjectMapper::writeValueAsString(GroupOnSystem{}),
            R"({"$type":"provisioning.GroupOnSystem",)" + kLinkable + R"(,"accountProvisioning":"ENABLED"})");
  // GroupOnSystemTypes carries no links, permissions or additional objects, and its empty list is
  // written as [] instead of being left out.
  EXPECT_EQ(ObjectMapper::writeValueAsString(GroupOnSystemTypes{}),
            R"({"$type":"provisioning.GroupOnSystemTypes","types":[]})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisionedAccount{}),
            R"({"$type":"provisioning.ProvisionedAccount",)" + kLinkable + "}");
}

TEST(GroupOnSystem, RoundTripInReferencePlaceAndDefaultProvisioning) {
  // Nests a complete LDAP directory in "system" and a group primer in "owner". The system part
  // reuses kSystemDefaults, so a change of the shared defaults reaches this text too.
  const std::string json =
      R"({"$type":"provisioning.GroupOnSystem",)" + kLinkable +
      R"(,"type":"POSIX_GROUP","uuid":"g1","nameInSystem":"cn=devs,ou=groups","shortNameInSystem":"devs",)"
      R"("displayName":"Developers","system":{"$type":"provisioning.ProvisionedLDAPDirectory",)" +
      kLinkable + "," + kSystemDefaults +
      R"(,"accountsWritable":false,"samAccountNameScheme":"USERNAME","attributes":[],"sshPublicKeySupport":"DISABLED",)"
      R"("hashingScheme":"ARGON2ID","gid":2000},"owner":{"$type":"group.GroupPrimer",)" +
      kLinkable + R"(,"admin":false,"name":"Devs"},"accountProvisioning":"DISABLED_KEEP_ACCOUNT_ACTIVE"})";
  auto read = ObjectMapper::readValue<Ref<GroupOnSystemPrimer>>(json);
  auto gos = std::dynamic_pointer_cast<GroupOnSystem>(read);
  ASSERT_TRUE(gos);
  EXPECT_TRUE(std::dynamic_pointer_cast<ProvisionedLDAPDirectory>(gos->getSystem()));  // keeps its own kind
  // The display text is the name in the system, not the short name "devs" or the display name
  // "Developers", although all three are set.
  EXPECT_EQ(gos->toOmschrijving(), "cn=devs,ou=groups");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*gos), json);

  // No "$type" is needed when the requested class is GroupOnSystem itself, and the left-out
  // provisioning status stays ENABLED.
  auto bare = ObjectMapper::readValue<Ref<GroupOnSystem>>(R"({"nameInSystem":"x"})");
  EXPECT_EQ(bare->getAccountProvisioning(), GroupOnSystemProvisioningStatus::ENABLED);
}

TEST(GroupOnSystemProvisioningStatus, EnabledAndDisabled) {
  using S = GroupOnSystemProvisioningStatus;
  struct Case {
    S status;
    bool enabled;
  };
  // Both disabled statuses count as not enabled, also the one that keeps the account active.
  const std::vector<Case> cases{{S::ENABLED, true}, {S::DISABLED_KEEP_ACCOUNT_ACTIVE, false}, {S::DISABLED, false}};
  // Ties the table to the enum: a fourth status fails here until it has a row that says whether it
  // counts as enabled.
  ASSERT_EQ(cases.size(), enumValues<S>().size());
  for (const Case& c : cases) {
    EXPECT_EQ(isEnabled(c.status), c.enabled) << enumName(c.status);
    // The two functions must give opposite answers, so a status can be neither both nor none of
    // enabled and disabled.
    EXPECT_NE(isEnabled(c.status), isDisabled(c.status)) << enumName(c.status);
  }
  EXPECT_EQ(enumValues<GroupOnSystemProvisioning>().size(), 5u);
}

TEST(GroupOnSystemTypes, ListConstructorAndUnknownKind) {
  // The order given to the constructor is the order written; SCIM stays ahead of AZURE_ROLE.
  GroupOnSystemTypes types(std::vector<GroupOnSystemType>{GroupOnSystemType::SCIM, GroupOnSystemType::AZURE_ROLE});
  const std::string json = ObjectMapper::writeValueAsString(types);
  EXPECT_EQ(json, R"({"$type":"provisioning.GroupOnSystemTypes","types":["SCIM","AZURE_ROLE"]})");
  // An unknown name in the list rejects the whole document; it is not skipped or read as an absent
  // value.
  EXPECT_THROW(ObjectMapper::readValue<Ref<GroupOnSystemTypes>>(R"({"types":["NO_SUCH_KIND"]})"), JsonReadException);
}

TEST(ProvisionedAccount, RoundTripAndAccountDisplayText) {
  const std::string json = R"({"$type":"provisioning.ProvisionedAccount",)" + kLinkable +
                           R"(,"validity":"VALID","uuid":"a1","username":"jdoe","displayName":"Jane Doe",)"
                           R"("lastActive":"2026-02-03T04:05:06Z","uid":10001,"loginName":"jdoe@corp"})";
  // Read as an AccountPrimer from the auth model, so "$type" has to lead to a class of the
  // provisioning model.
  auto read = ObjectMapper::readValue<Ref<orvane::servicecontract::model::auth::AccountPrimer>>(json);
  auto account = std::dynamic_pointer_cast<ProvisionedAccount>(read);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->getUid(), 10001);
  // The text is the display name followed by the username in brackets. The login name "jdoe@corp"
  // takes no part in it.
  EXPECT_EQ(account->toOmschrijving(), "Jane Doe (jdoe)");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*account), json);
}

}  // namespace
