// The parameters given with the acceptance of a modification request.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/request/AcceptCreateGroupOnSystemRequestParameters.h"
#include "servicecontract/model/request/AcceptCreateGroupRequestParameters.h"
#include "servicecontract/model/request/AcceptCreateProvisionedNamespaceRequestParameters.h"
#include "servicecontract/model/request/AcceptCreateServiceAccountRequestParameters.h"
#include "servicecontract/model/request/AcceptGrantAccessRequestParameters.h"
#include "servicecontract/model/request/AcceptJoinGroupRequestParameters.h"
#include "servicecontract/model/request/AcceptUpdateGroupMembershipRequestParameters.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::request;
using orvane::norix::marshalling::Duration;
using orvane::norix::marshalling::parseDate;

TEST(AcceptanceJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(AcceptCreateGroupOnSystemRequestParameters{}),
            R"({"$type":"request.AcceptCreateGroupOnSystemRequestParameters"})");
  EXPECT_EQ(write(AcceptCreateGroupRequestParameters{}), R"({"$type":"request.AcceptCreateGroupRequestParameters"})");
  EXPECT_EQ(write(AcceptCreateProvisionedNamespaceRequestParameters{}),
            R"({"$type":"request.AcceptCreateProvisionedNamespaceRequestParameters"})");
  EXPECT_EQ(write(AcceptCreateServiceAccountRequestParameters{}),
            R"({"$type":"request.AcceptCreateServiceAccountRequestParameters"})");
  EXPECT_EQ(write(AcceptGrantAccessRequestParameters{}), R"({"$type":"request.AcceptGrantAccessRequestParameters"})");
  EXPECT_EQ(write(AcceptJoinGroupRequestParameters{}),
            R"({"$type":"request.AcceptJoinGroupRequestParameters","makeManager":false})");
  EXPECT_EQ(write(AcceptUpdateGroupMembershipRequestParameters{}),
            R"({"$type":"request.AcceptUpdateGroupMembershipRequestParameters"})");
}

std::vector<RoundTripCase> populated() {
  return {
      {"create_group_on_system",
       [] {
         auto p = std::make_shared<AcceptCreateGroupOnSystemRequestParameters>();
         p->setUpdatedName(std::string(300, 'g'));  // no length bound for this kind; nothing checks bounds anyway
         return p;
       }},
      {"create_group",
       [] {
         auto p = std::make_shared<AcceptCreateGroupRequestParameters>();
         p->setUpdatedName("Ops");
         return p;
       }},
      {"create_namespace",
       [] {
         auto p = std::make_shared<AcceptCreateProvisionedNamespaceRequestParameters>();
         p->setUpdatedName("ns");
         p->setGroupDN("ou=groups");
         p->setServiceAccountDN("ou=svc");
         return p;
       }},
      {"create_service_account",
       [] {
         auto p = std::make_shared<AcceptCreateServiceAccountRequestParameters>();
         p->setUpdatedName("svc");
         return p;
       }},
      {"grant_access",
       [] {
         auto p = std::make_shared<AcceptGrantAccessRequestParameters>();
         p->setAccessDuration(Duration::ofHours(36));
         return p;
       }},
      {"join_group",
       [] {
         auto p = std::make_shared<AcceptJoinGroupRequestParameters>();
         p->setMakeManager(true);
         p->setEndDate(parseDate("2026-12-31"));
         return p;
       }},
      {"update_membership",
       [] {
         auto p = std::make_shared<AcceptUpdateGroupMembershipRequestParameters>();
         p->setEndDate(parseDate("2026-12-31"));
         return p;
       }},
  };
}

class AcceptanceRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};
TEST_P(AcceptanceRoundTrip, ReadsBackByType) { expectRoundTrip(*GetParam().make()); }
INSTANTIATE_TEST_SUITE_P(Records, AcceptanceRoundTrip, ::testing::ValuesIn(populated()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AcceptanceJson, DatesAndDurationsTravelAsText) {
  const std::string date = R"({"$type":"request.AcceptUpdateGroupMembershipRequestParameters","endDate":"2026-02-28"})";
  auto membership = readAs<AcceptUpdateGroupMembershipRequestParameters, NonLinkable>(date);
  ASSERT_TRUE(membership);
  EXPECT_EQ(membership->getEndDate(), parseDate("2026-02-28"));
  EXPECT_EQ(write(*membership), date);
  const std::string duration = R"({"$type":"request.AcceptGrantAccessRequestParameters","accessDuration":"PT15M"})";
  auto access = readAs<AcceptGrantAccessRequestParameters, NonLinkable>(duration);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->getAccessDuration(), Duration::ofMinutes(15));
  EXPECT_EQ(write(*access), duration);
}

TEST(AcceptanceJson, JoinGroupMembersInOrder) {
  AcceptJoinGroupRequestParameters p;
  p.setEndDate(parseDate("2026-01-02"));
  EXPECT_EQ(write(p),
            R"({"$type":"request.AcceptJoinGroupRequestParameters","makeManager":false,"endDate":"2026-01-02"})");
}

TEST(AcceptanceJson, TheCommonBaseCannotBeRead) {
  EXPECT_THROW(ObjectMapper::readValue<Ref<AcceptModificationRequestParameters>>(R"({"updatedName":"x"})"),
               orvane::norix::commons::JsonReadException);
}

}  // namespace
