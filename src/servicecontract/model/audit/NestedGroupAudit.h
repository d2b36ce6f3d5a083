#pragma once
// One nested-group line of a group audit: the nested group and the action chosen for it.
#include <optional>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/audit/AuditNestedGroupAction.h"

namespace orvane::servicecontract::model::audit {

using norix::marshalling::Opt;
using norix::marshalling::Text;

#define ORVANE_FIELDS_NestedGroupAudit(F)                            \
  F(get, GroupUuid, groupUuid, ORVANE_ABSENT, Text)                  \
  F(get, Name, name, ORVANE_ABSENT, Text)                            \
  F(get, Action, action, ORVANE_ABSENT, Opt<AuditNestedGroupAction>) \
  F(get, Comment, comment, ORVANE_ABSENT, Text)

class NestedGroupAudit : public norix::restcontract::Linkable {
  ORVANE_RECORD(NestedGroupAudit, norix::restcontract::Linkable, "audit.NestedGroupAudit",
                ORVANE_FIELDS_NestedGroupAudit)

 public:
  // The nested group's name.
  std::optional<std::string> toOmschrijving() const override { return getName(); }
};

}  // namespace orvane::servicecontract::model::audit
