/*
 * Renders a line as text, with label and value unescaped.
 */
#include "cli/print/OutputLine.h"

namespace orvane::cli::print {

std::string OutputLine::toString() const {
  return "OutputLine[header=" + header + ", value=" + value.value_or("null") + "]";
}

}  // namespace orvane::cli::print
