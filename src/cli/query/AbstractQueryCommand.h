#pragma once
// The base of the query commands: the search options they share.
#include <optional>
#include <string>

#include "cli/AbstractOrvaneOutputCommand.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::query {

using norix::marshalling::Uuid;

class AbstractQueryCommand : public AbstractOrvaneOutputCommand {
 public:
  void declare(parser::CommandOptions& options) override;

 protected:
  std::optional<std::string> name_;
  std::optional<Uuid> uuid_;
  std::optional<std::string> matches_;
  std::optional<std::string> query_;
};

}  // namespace orvane::cli::query
