#pragma once
// The base of the commands that print server data: the --output option choosing the form ("plain" unless
// given). Printing itself joins with the printers.
#include <string>
#include <string_view>

#include "cli/AbstractOrvaneCommand.h"

namespace orvane::cli {

class AbstractOrvaneOutputCommand : public AbstractOrvaneCommand {
 public:
  static constexpr std::string_view OUTPUT_JSON = "json";
  static constexpr std::string_view OUTPUT_PLAIN = "plain";
  static constexpr std::string_view OUTPUT_DETAIL = "detail";
  static constexpr std::string_view OUTPUT_CSV = "csv";
  static constexpr int COLUMN_SPACING = 3;

  void declare(CommandOptions& options) override;

  const std::string& getOutput() const { return output_; }
  bool isJsonOutput() const { return output_ == OUTPUT_JSON; }
  bool isPlainOutput() const { return output_ == OUTPUT_PLAIN; }
  bool isDetailOutput() const { return output_ == OUTPUT_DETAIL; }

 protected:
  std::string output_{OUTPUT_PLAIN};
};

}  // namespace orvane::cli
