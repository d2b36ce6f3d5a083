#pragma once
// The base of every command but help: the --verbose option, copied into the environment just before the
// command's own work (doRun) starts.
#include "cli/OrvaneCommand.h"

namespace orvane::cli {

class AbstractOrvaneCommand : public OrvaneCommand {
 public:
  void declare(parser::CommandOptions& options) override;
  void run() override;
  bool isVerbose() const { return verbose_; }

 protected:
  virtual void doRun() = 0;

  bool verbose_ = false;
};

}  // namespace orvane::cli
