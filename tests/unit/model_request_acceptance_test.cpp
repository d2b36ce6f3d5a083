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

// Checks the JSON of the parameter records that go with accepting a request. New records are
// written and compared with exact text, then texts with a date or a duration are read through the
// NonLinkable base, checked as values and written back unchanged. The common base of these records
// is not readable by itself. The helpers write and readAs come from the shared test support.
TEST(AcceptanceJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(AcceptCreateGroupOnSystemRequestParameters{}),
            R"({"$type":"request.AcceptCreateGroupOnSystemRequestParameters"})");
  EXPECT_EQ(write(AcceptCreateGroupRequestParameters{}), R"({"$type":"request.AcceptCreateGroupRequestParameters"})");
  EXPECT_EQ(write(AcceptCreateProvisionedNamespaceRequestParameters{}),
            R"({"$type":"request.AcceptCreateProvisionedNamespaceRequestParameters"})");
  EXPECT_EQ(write(AcceptCreateServiceAccountRequestParameters{}),
            R"({"$type":"request.AcceptCreateServiceAccountRequestParameters"})");
  EXPECT_EQ(write(AcceptGrantAccessRequestParameters{}), R"({"$type":"request.AcceptGrantAccessRequestParameters"})");
  // The only one of these records with a default to write: makeManager is a plain false, while the
  // unset members of the others are left out.
  EXPECT_EQ(write(AcceptJoinGroupRequestParameters{}),
            R"({"$type":"request.AcceptJoinGroupRequestParameters","makeManager":false})");
  EXPECT_EQ(write(AcceptUpdateGroupMembershipRequestParameters{}),
            R"({"$type":"request.AcceptUpdateGroupMembershipRequestParameters"})");
}

TEST(AcceptanceJson, DatesAndDurationsTravelAsText) {
  const std::string date = R"({"$type":"request.AcceptUpdateGroupMembershipRequestParameters","endDate":"2026-02-28"})";
  // Reads by the general type and asks for the concrete one; a wrong "$type" result would end at
  // the assertion before the pointer is used.
  auto membership = readAs<AcceptUpdateGroupMembershipRequestParameters, NonLinkable>(date);
  ASSERT_TRUE(membership);
  EXPECT_EQ(membership->getEndDate(), parseDate("2026-02-28"));
  EXPECT_EQ(write(*membership), date);
  const std::string duration = R"({"$type":"request.AcceptGrantAccessRequestParameters","accessDuration":"PT15M"})";
  auto access = readAs<AcceptGrantAccessRequestParameters, NonLinkable>(duration);
  ASSERT_TRUE(access);
  // Compares the parsed value as well as the text, so "PT15M" must mean fifteen minutes and not
  // merely be carried along as a string.
  EXPECT_EQ(access->getAccessDuration(), Duration::ofMinutes(15));
  EXPECT_EQ(write(*access), duration);
}

TEST(AcceptanceJson, JoinGroupMembersInOrder) {
  AcceptJoinGroupRequestParameters p;
  p.setEndDate(parseDate("2026-01-02"));
  // The end date comes after makeManager although it is the only member set here; the order is
  // fixed by the record, not by the calls.
  EXPECT_EQ(write(p),
            R"({"$type":"request.AcceptJoinGroupRequestParameters","makeManager":false,"endDate":"2026-01-02"})");
}

TEST(AcceptanceJson, TheCommonBaseCannotBeRead) {
  // The text has no "$type", and the base alone does not say which request is being accepted, so
  // reading must throw.
  EXPECT_THROW(ObjectMapper::readValue<Ref<AcceptModificationRequestParameters>>(R"({"updatedName":"x"})"),
               orvane::norix::commons::JsonReadException);
}

}  // namespace
