// Plain records that report on groups, and the mail to a group.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/group/GroupAuditingInfo.h"
#include "servicecontract/model/group/GroupAuditingStatus.h"
#include "servicecontract/model/group/GroupEditRequiredReason.h"
#include "servicecontract/model/group/GroupGlobalRoleInfo.h"
#include "servicecontract/model/group/GroupInfo.h"
#include "servicecontract/model/group/GroupMail.h"
#include "servicecontract/model/group/GroupsAuditStats.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::group;

// Checks the records that report on groups: what they write when nothing is set, how a missing
// list is read, and which constants two of the enumerations hold. Counts are written as 0 and
// lists as empty arrays, so a receiver finds them even in a fresh record. The mail has neither,
// and writes its "$type" alone until a member is set.
TEST(GroupInfoJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(GroupInfo{}),
            R"({"$type":"group.GroupInfo","nrAccounts":0,"nrAccountsWithVault":0,"nrProvisionedSystems":0,)"
            R"("nrClients":0,"nrVaultRecords":0,"nrAudits":0})");
  EXPECT_EQ(write(GroupGlobalRoleInfo{}),
            R"({"$type":"group.GroupGlobalRoleInfo","auditorGroupFor":[],"createGroupApproveGroupFor":[],)"
            R"("removeGroupApproveGroupFor":[],"enableTechAdminApproveGroupFor":[],"recoveryFallbackGroupFor":[]})");
  EXPECT_EQ(write(GroupAuditingInfo{}),
            R"({"$type":"group.GroupAuditingInfo","nrManagers":0,"nrAccounts":0,"nrDisabledManagers":0,)"
            R"("nrDisabledAccounts":0,"nrExpiredVaultRecords":0,"nrVaultRecordsWithEndDate":0})");
  EXPECT_EQ(write(GroupsAuditStats{}),
            R"({"$type":"group.GroupsAuditStats","auditedGroups":0,"unauditedGroups":0,"overdueAuditGroups":0,)"
            R"("validVaultPolicies":0,"vaultsWithoutPolicies":0,"overdueVaultPolicies":0,"classifications":[]})");
  EXPECT_EQ(write(GroupMail{}), R"({"$type":"group.GroupMail"})");
}

TEST(GroupInfoJson, MissingRoleListStaysEmpty) {
  // Only one of the five lists is in the text. A list left out must still be present and empty
  // after reading, so a caller can use it without first testing for absence.
  auto r = readAs<GroupGlobalRoleInfo, NonLinkable>(R"({"$type":"group.GroupGlobalRoleInfo","auditorGroupFor":[]})");
  ASSERT_TRUE(r->getRecoveryFallbackGroupFor().has_value());
  EXPECT_TRUE(r->getRecoveryFallbackGroupFor()->empty());
}

TEST(GroupInfoJson, MailRecipientsIsOneConstant) {
  GroupMail m;
  // The member holds a single constant, which is written as a plain text and not as an array.
  m.setRecipients(GroupMailRecipient::MANAGERS);
  EXPECT_EQ(write(m), R"({"$type":"group.GroupMail","recipients":"MANAGERS"})");
  EXPECT_THROW(readAs<GroupMail>(R"({"$type":"group.GroupMail","recipients":["MANAGERS"]})"),
               orvane::norix::commons::JsonReadException);
}

TEST(GroupInfoEnumerations, ConstantsInOrder) {
  using orvane::norix::marshalling::enumName;
  using orvane::norix::marshalling::enumValues;
  // Compares the whole list, so both the constants and their order are fixed.
  EXPECT_EQ(enumValues<GroupAuditingStatus>(),
            (std::vector{GroupAuditingStatus::AUDITED, GroupAuditingStatus::UNAUDITED, GroupAuditingStatus::OVERDUE}));
  auto reasons = enumValues<GroupEditRequiredReason>();
  // Has to stop the test on failure, because index 10 below is valid only with at least eleven
  // constants.
  ASSERT_EQ(reasons.size(), 11u);
  // The first, fourth and last positions are sampled; a constant moved across one of them shifts
  // the names found there.
  EXPECT_EQ(enumName(reasons[0]), "ONE_MANAGER");
  EXPECT_EQ(enumName(reasons[3]), "CRITERIA_UNSATISFIED_AUTHORIZING_GROUP_PROVISIONING");
  EXPECT_EQ(enumName(reasons[10]), "CRITERIA_UNSATISFIED_MINIMUM_NR_MANAGERS");
}

}  // namespace
