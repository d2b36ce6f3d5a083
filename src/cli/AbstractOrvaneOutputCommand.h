#pragma once
// The base of the commands that print server data: the --output option choosing the form ("plain" unless
// given), and `print`, which writes a value in that form with the printer the command passes in. The form
// words themselves are the printers' (print/OutputForm.h).
#include <type_traits>

#include "cli/AbstractOrvaneCommand.h"
#include "cli/CLIEnvironment.h"
#include "cli/print/OutputForm.h"

namespace orvane::cli {

class AbstractOrvaneOutputCommand : public AbstractOrvaneCommand {
 public:
  void declare(parser::CommandOptions& options) override;

  bool isJsonOutput() const { return form_ == print::Form::Json; }
  bool isPlainOutput() const { return form_ == print::Form::Plain; }
  bool isDetailOutput() const { return form_ == print::Form::Detail; }

  template <class V, class E>
  void print(const std::type_identity_t<V>& value, const print::CLIObjectPrinter<V, E>& printer) {
    print::print(env().out(), form_, value, printer);
  }
  void printLine(const print::Widths& widths, const print::Cells& cells) {
    print::printLine(env().out(), widths, cells);
  }

 protected:
  // The form that the option's word names, read once when the option is given.
  print::Form form_ = print::Form::Plain;
};

}  // namespace orvane::cli
