#pragma once
// The base of the commands that print server data: the --output option choosing the form ("plain" unless
// given), and `print`, which writes a value in that form with the printer the command passes in.
#include <string>
#include <string_view>
#include <type_traits>

#include "cli/AbstractOrvaneCommand.h"
#include "cli/CLIEnvironment.h"
#include "cli/print/OutputForm.h"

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

  template <class V, class E>
  void print(const std::type_identity_t<V>& value, const print::CLIObjectPrinter<V, E>& printer) {
    print::print(env().out(), output_, value, printer);
  }
  void printLine(const print::Widths& widths, const print::Cells& cells) {
    print::printLine(env().out(), widths, cells);
  }

 protected:
  std::string output_{OUTPUT_PLAIN};
};

}  // namespace orvane::cli
