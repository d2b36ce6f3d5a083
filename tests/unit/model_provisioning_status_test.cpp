// The provisioning status of the signed-in account, its token password and the management permissions.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/provisioning/ProvisioningManagementPermissions.h"
#include "servicecontract/model/provisioning/ProvisioningStatus.h"
#include "servicecontract/model/provisioning/TokenPassword.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::provisioning;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Link;
using orvane::norix::restcontract::NonLinkable;

// Flags are written when false and the groups list when empty. Times, durations, nested records
// and the password have no default, so their keys are absent until they are set.
TEST(ProvisioningRecords, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisioningStatus{}),
            R"({"$type":"provisioning.ProvisioningStatus","ignoreErrors":false,"allLoaded":false,"groups":[]})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(GroupProvisioningStatus{}),
            R"({"$type":"provisioning.GroupProvisioningStatus","visibleOnDashboard":false})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(TokenPassword{}), R"({"$type":"provisioning.TokenPassword"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ProvisioningManagementPermissions{}),
            R"({"$type":"provisioning.ProvisioningManagementPermissions","createNewGroupsAllowed":false,)"
            R"("reuseExistingGroupsAllowed":false,"createServiceAccountsAllowed":false})");
}

// The constructor and the reader are checked against the same text, so a password set either way
// has one written form.
TEST(TokenPassword, PasswordConstructorAndRead) {
  const std::string json = R"({"$type":"provisioning.TokenPassword","password":"Xk3#p"})";
  EXPECT_EQ(ObjectMapper::writeValueAsString(TokenPassword("Xk3#p")), json);
  auto read = std::dynamic_pointer_cast<TokenPassword>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getPassword(), "Xk3#p");
}

// A status as the server sends it: the full group record, its folder and a report travel inside each element.
Ref<ProvisioningStatus> serverStatus() {
  // A full Group, not a primer: the reader accepts only this type in the group member, as the
  // failure cases at the end show.
  auto g = std::make_shared<group::Group>();
  g->setLink(Link::self(5, Uri::parse("https://h/orvane/rest/v1/group/5")));
  g->setUuid("0f5e0c7a-1111-4222-8333-944445555666");
  g->setName("Operators");
  // Differs from the false default, so the read test can tell that the flag really travelled
  // through the JSON.
  g->setRecordTrail(true);
  g->setAuthorizingGroupTypes(OrderedSet<request::AuthorizingGroupType>{request::AuthorizingGroupType::PROVISIONING});

  auto folder = std::make_shared<group::GroupFolder>();
  folder->setName("Production");

  // The one failed entry of the report; the read test counts it through getAllErrorStatus(). Its
  // system is left blank because only the result matters there.
  auto entry = std::make_shared<AccountProvisioningStatus>(AccountProvisioningResult::ERROR,
                                                           std::make_shared<ProvisionedSystemPrimer>(), "unreachable");
  auto report = std::make_shared<AccountProvisioningStatusReport>(std::vector<Ref<AccountProvisioningStatus>>{entry});

  auto element = std::make_shared<GroupProvisioningStatus>();
  element->setProvisioningEndTime(parseInstant("2026-05-01T12:00:00Z"));
  element->setProvisioningDuration(Duration::ofHours(8));
  // The half second exercises the fraction: it is written with three digits, as 23:59:59.500Z.
  element->setProvisioningPermissionEndTime(parseInstant("2026-12-31T23:59:59.5Z"));
  element->setGroup(g);
  element->setFolder(folder);
  element->setVisibleOnDashboard(true);
  element->setStatusReport(report);

  auto status = std::make_shared<ProvisioningStatus>();
  status->setAllLoaded(true);
  // getGroups() gives access to the status's own list, so these calls add to the status itself.
  // The second element stays at its defaults, which puts a full and a bare element side by side.
  status->getGroups()->push_back(element);
  status->getGroups()->push_back(std::make_shared<GroupProvisioningStatus>());
  return status;
}

TEST(ProvisioningStatus, ReadOnlyMembersAreWrittenAndRead) {
  const std::string json = ObjectMapper::writeValueAsString(*serverStatus());
  // Each fragment is looked up on its own anywhere in the text, so this loop checks that a member
  // is present and how it is written, not where it stands. Eight hours, for example, appear as
  // PT8H.
  for (const char* member :
       {R"("provisioningDuration":"PT8H")", R"("provisioningPermissionEndTime":"2026-12-31T23:59:59.500Z")",
        R"("group":{"$type":"group.Group")", R"("authorizingGroupTypes":["PROVISIONING"])",
        R"("folder":{"$type":"group.GroupFolder")", R"("visibleOnDashboard":true)",
        R"("statusReport":{"$type":"provisioning.AccountProvisioningStatusReport")"})
    EXPECT_NE(json.find(member), std::string::npos) << member << " in " << json;

  auto read = std::dynamic_pointer_cast<ProvisioningStatus>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
  ASSERT_TRUE(read);
  // Has to stop the test on a wrong size, since front() is dereferenced next.
  ASSERT_EQ(read->getGroups()->size(), 2u);
  // Refers into the list owned by read, so read must outlive it.
  const auto& first = *read->getGroups()->front();
  EXPECT_EQ(first.getGroup()->getName(), "Operators");
  EXPECT_TRUE(first.getGroup()->isRecordTrail());
  EXPECT_EQ(first.getFolder()->getName(), "Production");
  EXPECT_EQ(first.getStatusReport()->getAllErrorStatus().size(), 1u);
}

// Changes one value after a read and compares the whole text, so any other member that is lost,
// reordered or reformatted on the way also fails the test.
TEST(ProvisioningStatus, OnlyAChangedEndTimeDiffers) {
  const std::string json = ObjectMapper::writeValueAsString(*serverStatus());
  auto read = ObjectMapper::readValue<Ref<ProvisioningStatus>>(json);
  read->getGroups()->front()->setProvisioningEndTime(parseInstant("2026-05-01T12:30:00Z"));
  std::string expected = json;
  const std::string before = R"("provisioningEndTime":"2026-05-01T12:00:00Z")";
  // The search text includes the key, so it cannot match provisioningPermissionEndTime. If the
  // writer formatted the time differently, find() would return npos and replace() would throw
  // std::out_of_range.
  expected.replace(expected.find(before), before.size(), R"("provisioningEndTime":"2026-05-01T12:30:00Z")");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), expected);
}

// Four texts that must be refused: a list element of another record type, an end time that is no
// instant, a GroupPrimer where the full Group is required, and a member the status does not have.
// The text is appended to the failure message to show which one was accepted.
TEST(ProvisioningStatus, ReadFailures) {
  for (const char* json :
       {R"({"$type":"provisioning.ProvisioningStatus","groups":[{"$type":"provisioning.TokenPassword"}]})",
        R"({"$type":"provisioning.ProvisioningStatus","groups":[{"provisioningEndTime":"soon"}]})",
        R"({"$type":"provisioning.ProvisioningStatus","groups":[{"group":{"$type":"group.GroupPrimer"}}]})",
        R"({"$type":"provisioning.ProvisioningStatus","total":3})"})
    EXPECT_THROW(ObjectMapper::readValue<Ref<ProvisioningStatus>>(json), JsonReadException) << json;
}

}  // namespace
