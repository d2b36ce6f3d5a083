#pragma once
// Groups as the group query shows them: one row (uuid, name) or one section of twenty-one lines per group.
#include <memory>
#include <vector>

#include "cli/print/CLIObjectPrinter.h"
#include "servicecontract/model/group/Group.h"

namespace orvane::cli::print {

using GroupList = std::vector<std::shared_ptr<servicecontract::model::group::Group>>;
using GroupRef = std::shared_ptr<servicecontract::model::group::Group>;

class GroupPrinter : public CLIObjectPrinter<GroupList, GroupRef> {
 public:
  std::vector<std::string> headers(const GroupList&) const override;
  std::vector<OutputLine> sectionDetails(const GroupRef& group) const override;
  Text sectionHeader(const GroupRef& group) const override;
  std::vector<GroupRef> toElements(const GroupList& groups) const override;
  Cells values(const GroupRef& group) const override;

  // The referenced group's name; absent without a reference.
  static Text toName(const std::shared_ptr<servicecontract::model::group::GroupPrimer>& group);
  // The audit months in the order of the group's month set, as English capitals joined by ", ".
  static Text auditMonths(const servicecontract::model::group::Group& group);
};

}  // namespace orvane::cli::print
