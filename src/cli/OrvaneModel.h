#pragma once
// The declaration of the program: its name, its default command, the groups with their commands and the
// top-level commands, in the order the help lists them.
#include "cli/parser/CommandModel.h"

namespace orvane::cli {

parser::ProgramModel buildProgramModel();

}  // namespace orvane::cli
