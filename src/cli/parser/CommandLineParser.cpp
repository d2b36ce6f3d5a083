/*
 * Picks the command from the leading words, creates it, lets it declare its options, then walks
 * the remaining words and writes each value straight into the command through the option's assign
 * function. Requirements that span the whole line, required options and exclusive groups, are
 * checked only after the last word. Options are told apart by the address of their OptionModel,
 * which stays stable during the parse because CommandOptions keeps them in a deque.
 */
#include "cli/parser/CommandLineParser.h"

#include <algorithm>
#include <map>

#include "cli/parser/ParseException.h"

namespace orvane::cli::parser {

namespace {

// The option a word names: "--name" or "--name=value".
const OptionModel* optionOf(const CommandOptions& options, const std::string& word) {
  // A lone "-" is not an option, so it can be given as a value or a plain word.
  if (word.size() < 2 || word[0] != '-') return nullptr;
  auto eq = word.find('=');
  return options.find(eq == std::string::npos ? std::string_view(word) : std::string_view(word).substr(0, eq));
}

std::string listOf(const std::vector<const OptionModel*>& members) {
  std::string list;
  for (const auto* m : members) list += (list.empty() ? "" : ", ") + m->name;
  return list;
}

}  // namespace

ParseResult CommandLineParser::parse(const std::vector<std::string>& words) const {
  ParseResult result;
  std::size_t next = 0;
  if (!words.empty()) {
    // Groups are looked up before top-level commands, so a group hides a command of the same name.
    if (const auto* group = program_.findGroup(words[0])) {
      if (words.size() < 2) throw ParseException("No command given for the group '" + group->name + "'");
      const auto* command = group->find(words[1]);
      if (!command) throw ParseException("Unknown command '" + words[1] + "' in the group '" + group->name + "'");
      result.group = group;
      result.model = command;
      next = 2;
    } else if (const auto* command = program_.findCommand(words[0])) {
      result.model = command;
      next = 1;
    }
  }
  if (!result.model) {
    // No command named: everything goes to the default command.
    result.model = program_.findCommand(program_.defaultCommand);
    next = 0;
  }

  result.command = result.model->create(program_);
  CommandOptions options;
  result.command->declare(options);

  std::map<const OptionModel*, int> occurrences;
  for (std::size_t i = next; i < words.size(); ++i) {
    const std::string& word = words[i];
    const OptionModel* option = optionOf(options, word);
    if (!option) {
      if (options.takesWords()) {
        options.addWord(word);
        continue;
      }
      if (word.size() > 1 && word[0] == '-') throw ParseException("Unknown option: '" + word + "'");
      throw ParseException("Unexpected argument: '" + word + "'");
    }
    // Counted before the checks, so a restriction sees 1 at the first occurrence.
    int count = ++occurrences[option];
    for (const auto& restriction : option->restrictions) restriction->checkOccurrence(option->name, count);

    auto eq = word.find('=');
    std::string value;
    if (eq != std::string::npos) {
      // Only the first "=" splits: "--a=b=c" gives "b=c", and "--a=" gives an empty value.
      value = word.substr(eq + 1);
    } else if (!option->takesValue) {
      // A bare flag leaves the following word alone; only the "=" form gives it another text.
      value = "true";
    } else if (i + 1 < words.size() && !optionOf(options, words[i + 1])) {
      // The increment keeps the loop from reading the value again as a word of its own.
      value = words[++i];
    } else {
      throw ParseException("Missing value for option '" + option->name + "'");
    }
    // Conversion stores the value first, then the restrictions see the raw text; if one throws,
    // the half-filled command is destroyed with the result.
    option->assign(value);
    if (option->takesValue)
      for (const auto& restriction : option->restrictions) restriction->checkValue(option->name, value);
  }

  // Collected in full, so that one error names every missing option.
  std::vector<std::string> missing;
  for (const auto& option : options.options())
    if (option.required && !occurrences.count(&option)) missing.push_back(option.name);
  if (!missing.empty()) throw argumentsMissing(missing);

  // Groups of options of which exactly one must be given, in the order of their first member.
  std::vector<std::string> groups;
  for (const auto& option : options.options())
    if (!option.exclusiveGroup.empty() &&
        std::find(groups.begin(), groups.end(), option.exclusiveGroup) == groups.end())
      groups.push_back(option.exclusiveGroup);
  for (const auto& group : groups) {
    std::vector<const OptionModel*> members;
    // Counts distinct options, not occurrences: one member given twice still counts as one.
    int given = 0;
    for (const auto& option : options.options()) {
      if (option.exclusiveGroup != group) continue;
      members.push_back(&option);
      if (occurrences.count(&option)) ++given;
    }
    if (given == 0) throw ParseException("Exactly one of the options " + listOf(members) + " must be given");
    if (given > 1) throw ParseException("Only one of the options " + listOf(members) + " may be given");
  }
  return result;
}

}  // namespace orvane::cli::parser
