#pragma once
// version: the build of this program, then the version of each server the stored sessions know.
#include <string>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli {

class VersionCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view NAME = "version";
  static constexpr std::string_view DESCRIPTION = "Displays the version of the Calvost Orvane CLI.";

  // The build identifier, trimmed; "Local build" when the build has none (or the text "null").
  static std::string buildIdentifier();

 protected:
  void doRun() override;
  // One "Server URI: " and "Server version: " pair per distinct server address.
  virtual void printServerVersions();
};

}  // namespace orvane::cli
