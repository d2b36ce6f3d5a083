/*
 * Adds four optional search options to the inherited output options; the values land in fields
 * that the derived commands pass on to their clients, absent when not given.
 */
#include "cli/query/AbstractQueryCommand.h"

namespace orvane::cli::query {

void AbstractQueryCommand::declare(parser::CommandOptions& options) {
  AbstractOrvaneOutputCommand::declare(options);
  options.value("--name", name_, "Search entries on an exact match of the name.").once();
  options.value("--uuid", uuid_, "Search entries on its UUID.").once();
  options.value("--matches", matches_, "The string to match certain properties of the entries against.").once();
  options.value("--query", query_, "A search query for entries.").once();
}

}  // namespace orvane::cli::query
