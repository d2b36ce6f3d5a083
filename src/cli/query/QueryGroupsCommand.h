#pragma once
// query groups: the groups that match the search options, optionally only the user's own.
#include <string_view>

#include "cli/query/AbstractQueryCommand.h"

namespace orvane::cli::query {

class QueryGroupsCommand : public AbstractQueryCommand {
 public:
  static constexpr std::string_view NAME = "groups";
  static constexpr std::string_view DESCRIPTION = "Query for groups.";

  void declare(parser::CommandOptions& options) override;

 protected:
  void doRun() override;

  bool own_ = false;
};

}  // namespace orvane::cli::query
