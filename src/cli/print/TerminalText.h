#pragma once
// What the printers and the run frame write to the terminal: text of the server or a file with its control
// characters escaped (the helpers themselves are the commons' text module).
#include "norix/commons/Text.h"

namespace orvane::cli::print {

using norix::commons::escapeControls;
using norix::commons::LineFeeds;
using norix::commons::ServerText;

}  // namespace orvane::cli::print
