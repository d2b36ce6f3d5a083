#pragma once
// The old names of the commons' text helpers in print::, kept only for the vault import's report line; new code
// includes norix/commons/Text.h.
#include "norix/commons/Text.h"

namespace orvane::cli::print {

using norix::commons::escapeControls;
using norix::commons::LineFeeds;
using norix::commons::ServerText;

}  // namespace orvane::cli::print
