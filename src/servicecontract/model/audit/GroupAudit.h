/*
 * Builds the group audit record from one field list, which the class expands here and Records.cpp
 * expands again for the descriptor and codecs, so both stay in step when a field changes. Member
 * accounts and nested groups travel in two separate lists of references, each line being a record
 * with its own action and comment. The audit itself enforces no link between its status and the
 * created, submitted and reviewed fields.
 */
#pragma once
// A review of one group's membership: a line per member account and per nested group, who created, submitted
// and reviewed it and when, and its status.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/audit/GroupAuditAccount.h"
#include "servicecontract/model/audit/GroupAuditStatus.h"
#include "servicecontract/model/audit/NestedGroupAudit.h"

namespace orvane::servicecontract::model::audit {

using norix::marshalling::Instant;
using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// Every field starts absent, the two lists included, so code that reads Accounts or NestedGroups
// must handle a missing list as well as an empty one.
#define ORVANE_FIELDS_GroupAudit(F)                                       \
  F(get, CreatedBy, createdBy, ORVANE_ABSENT, Text)                       \
  F(get, CreatedAt, createdAt, ORVANE_ABSENT, Opt<Instant>)               \
  F(get, SubmittedBy, submittedBy, ORVANE_ABSENT, Text)                   \
  F(get, SubmittedAt, submittedAt, ORVANE_ABSENT, Opt<Instant>)           \
  F(get, ReviewedBy, reviewedBy, ORVANE_ABSENT, Text)                     \
  F(get, ReviewedAt, reviewedAt, ORVANE_ABSENT, Opt<Instant>)             \
  F(get, GroupName, groupName, ORVANE_ABSENT, Text)                       \
  F(get, Status, status, ORVANE_ABSENT, Opt<GroupAuditStatus>)            \
  F(get, NameOnAudit, nameOnAudit, ORVANE_ABSENT, Text)                   \
  F(get, Comment, comment, ORVANE_ABSENT, Text)                           \
  F(get, Accounts, accounts, ORVANE_ABSENT, List<Ref<GroupAuditAccount>>) \
  F(get, NestedGroups, nestedGroups, ORVANE_ABSENT, List<Ref<NestedGroupAudit>>)

class GroupAudit : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupAudit, norix::restcontract::Linkable, "audit.GroupAudit", ORVANE_FIELDS_GroupAudit)
};

}  // namespace orvane::servicecontract::model::audit
