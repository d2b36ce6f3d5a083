#pragma once
// A command of the command line: it declares its options (bound to its own members) and runs once.
#include "cli/ServiceAccess.h"
#include "cli/parser/CommandModel.h"

namespace orvane::cli {

class OrvaneCommand : public ServiceAccess {
 public:
  virtual void declare(parser::CommandOptions& options) = 0;
  virtual void run() = 0;
};

}  // namespace orvane::cli
