#pragma once
// One member line of a group audit: the member's account, its rights and dates, and the action chosen for it.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/audit/AuditAccountAction.h"
#include "servicecontract/model/group/GroupRights.h"

namespace orvane::servicecontract::model::audit {

using norix::marshalling::Instant;
using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_GroupAuditAccount(F)                       \
  F(get, AccountUuid, accountUuid, ORVANE_ABSENT, Text)          \
  F(get, Username, username, ORVANE_ABSENT, Text)                \
  F(get, DisplayName, displayName, ORVANE_ABSENT, Text)          \
  F(get, LastUsed, lastUsed, ORVANE_ABSENT, Opt<LocalDate>)      \
  F(get, LastActive, lastActive, ORVANE_ABSENT, Opt<Instant>)    \
  F(get, Rights, rights, ORVANE_ABSENT, Opt<group::GroupRights>) \
  F(get, EndDate, endDate, ORVANE_ABSENT, Opt<LocalDate>)        \
  F(get, Action, action, ORVANE_ABSENT, Opt<AuditAccountAction>) \
  F(get, Comment, comment, ORVANE_ABSENT, Text)                  \
  F(is, AccountValid, accountValid, false, bool)                 \
  F(is, Nested, nested, false, bool)                             \
  F(is, DisconnectedNested, disconnectedNested, false, bool)

class GroupAuditAccount : public norix::restcontract::Linkable {
  ORVANE_RECORD(GroupAuditAccount, norix::restcontract::Linkable, "audit.GroupAuditAccount",
                ORVANE_FIELDS_GroupAuditAccount)

 public:
  // Whether the chosen action adds the account to the group (as a manager or as a normal member).
  bool isNewMember() const;
  // The user name alone when there is no display name or it equals the user name, else "displayName (username)".
  std::optional<std::string> toOmschrijving() const override;
};

}  // namespace orvane::servicecontract::model::audit
