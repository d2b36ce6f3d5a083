/*
 * Prints help by walking the program model: a summary, the usage of one group or command, or
 * everything at once. The words after the help command select which, and the visibility marks
 * filter the lists unless hidden entries are asked for. Options are not stored in the model, so a
 * command is created and asked to declare them each time its usage is printed. Text passes through
 * a shared wrapping routine that relies on its caller having already brought the output to the
 * indent column.
 */
#include "cli/parser/HelpGenerator.h"

#include <algorithm>

#include "cli/OrvaneCommand.h"

namespace orvane::cli::parser {

namespace {

// Split at single blanks, so that a text with two blanks in a row keeps them (an empty piece between).
std::vector<std::string> splitWords(const std::string& text) {
  // An empty text yields one empty piece, so the result is never empty.
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t blank; (blank = text.find(' ', start)) != std::string::npos; start = blank + 1)
    words.push_back(text.substr(start, blank - start));
  words.push_back(text.substr(start));
  return words;
}

// Writes the text from the current column (already at `indent`), breaking lines at blanks so that no line
// passes the width; continuation lines start at `indent`.
void wrap(std::ostream& out, const std::vector<std::string>& pieces, std::size_t indent, std::size_t width,
          std::string_view separator = " ") {
  // Example with indent 2 and width 10: "abc" ends at column 5, "def" fits with its blank at 5 + 1
  // + 3 = 9, but "gh" would need 12 and starts a new line at column 2. The first piece is written
  // whatever its length, and a piece longer than the width is not cut.
  std::size_t column = indent;
  bool first = true;
  for (const auto& piece : pieces) {
    if (!first && column + separator.size() + piece.size() > width) {
      // The line break takes the place of the separator, so no blank is left at the end of the
      // line.
      out << '\n' << std::string(indent, ' ');
      column = indent;
    } else if (!first) {
      out << separator;
      column += separator.size();
    }
    out << piece;
    column += piece.size();
    first = false;
  }
  out << '\n';
}

void wrapText(std::ostream& out, const std::string& text, std::size_t indent, std::size_t width) {
  wrap(out, splitWords(text), indent, width);
}

// nameWidth must be no less than the longest name listed, since the padding is an unsigned
// difference. With indent 2, nameWidth 6 and the name "login", the name ends at column 7, the
// description starts at 2 + 6 + 3 = 11, and 4 blanks go between.
void commandList(std::ostream& out, const std::vector<CommandModel>& commands, std::size_t indent,
                 std::size_t nameWidth, bool includeHidden) {
  for (const auto& command : commands) {
    if (command.isHidden() && !includeHidden) continue;
    out << std::string(indent, ' ') << command.name;
    std::size_t column = indent + command.name.size();
    std::size_t descriptionColumn = indent + nameWidth + 3;
    out << std::string(descriptionColumn - column, ' ');
    wrapText(out, command.description, descriptionColumn, HelpGenerator::WIDTH);
  }
}

std::string optionForm(const OptionModel& option) {
  return option.takesValue ? option.name + "=<" + option.valueLabel + ">" : option.name;
}

}  // namespace

// The program's own name is tested first and asks for the full usage, then groups, then top-level
// commands, as in the parser. Words beyond those needed are ignored. An unknown name is reported
// in the output rather than thrown.
void HelpGenerator::write(std::ostream& out, const std::vector<std::string>& words, bool includeHidden) const {
  if (words.empty()) return summary(out, includeHidden);
  if (words[0] == program_.name) return fullUsage(out, includeHidden);
  if (const auto* group = program_.findGroup(words[0])) {
    if (words.size() == 1) return groupUsage(out, *group, includeHidden);
    // The lookup ignores visibility: a hidden command named outright is described, and
    // includeHidden then affects only its options.
    if (const auto* command = group->find(words[1])) return commandUsage(out, group, *command, includeHidden);
    out << "Unknown command: " << words[0] << ' ' << words[1] << '\n';
    return;
  }
  if (const auto* command = program_.findCommand(words[0])) return commandUsage(out, nullptr, *command, includeHidden);
  out << "Unknown command: " << words[0] << '\n';
}

void HelpGenerator::summary(std::ostream& out, bool includeHidden) const {
  const std::string& p = program_.name;
  out << "Usage: " << p << " <command> [<options>]\n";
  out << "       " << p << " <group> <command> [<options>]\n\n";
  out << program_.description << "\n\n";

  // One width serves both lists so that all descriptions line up. Group commands are indented by 4
  // instead of 2, hence the 2 added to their names here and taken off again below: 4 + (n - 2) + 3
  // equals 2 + n + 3. Hidden names count too, so the column is the same with and without them.
  std::size_t nameWidth = 0;
  for (const auto& c : program_.commands) nameWidth = std::max(nameWidth, c.name.size());
  for (const auto& g : program_.groups)
    for (const auto& c : g.commands) nameWidth = std::max(nameWidth, c.name.size() + 2);

  out << "Commands:\n";
  commandList(out, program_.commands, 2, nameWidth, includeHidden);
  out << "\nGroups:\n";
  bool first = true;
  for (const auto& group : program_.groups) {
    if (group.isHidden() && !includeHidden) continue;
    if (!first) out << '\n';
    first = false;
    out << "  " << group.name << ": ";
    // Continuation lines start under the description: two blanks, the name and ": " take 4 columns
    // plus the name's length.
    wrapText(out, group.description, 4 + group.name.size(), WIDTH);
    commandList(out, group.commands, 4, nameWidth - 2, includeHidden);
  }
  out << "\nSee '" << p << " help <command>' or '" << p << " help <group> <command>' for the options of a command.\n";
}

void HelpGenerator::fullUsage(std::ostream& out, bool includeHidden) const {
  summary(out, includeHidden);
  for (const auto& command : program_.commands) {
    if (command.isHidden() && !includeHidden) continue;
    out << '\n';
    commandUsage(out, nullptr, command, includeHidden);
  }
  for (const auto& group : program_.groups) {
    // A hidden group takes all its commands with it, even those marked as shown.
    if (group.isHidden() && !includeHidden) continue;
    for (const auto& command : group.commands) {
      if (command.isHidden() && !includeHidden) continue;
      out << '\n';
      commandUsage(out, &group, command, includeHidden);
    }
  }
}

void HelpGenerator::groupUsage(std::ostream& out, const GroupModel& group, bool includeHidden) const {
  out << "Usage: " << program_.name << ' ' << group.name << " <command> [<options>]\n\n";
  wrapText(out, group.description, 0, WIDTH);
  out << "\nCommands:\n";
  // Measured over this group alone, so the column can differ from the one in the summary.
  std::size_t nameWidth = 0;
  for (const auto& c : group.commands) nameWidth = std::max(nameWidth, c.name.size());
  commandList(out, group.commands, 2, nameWidth, includeHidden);
  out << "\nSee '" << program_.name << " help " << group.name << " <command>' for the options of a command.\n";
}

void HelpGenerator::commandUsage(std::ostream& out, const GroupModel* group, const CommandModel& command,
                                 bool includeHidden) const {
  // Created only to declare its options; no value is assigned here. The object stays alive as long
  // as the options that refer to its members.
  auto instance = command.create(program_);
  CommandOptions options;
  instance->declare(options);

  // Later steps work on this list, so a hidden member of an exclusive group is also left out of
  // the alternatives unless hidden options are included.
  std::vector<const OptionModel*> shown;
  for (const auto& option : options.options())
    if (!option.hidden || includeHidden) shown.push_back(&option);

  // The synopsis: optional options in brackets, required ones bare, a group of which exactly one is to be
  // given in parentheses at the place of its first member.
  std::vector<std::string> synopsis;
  // Group names already printed: the first member writes the whole group, as in "(--a=<value> |
  // --b)", and later members are skipped.
  std::vector<std::string> groupsDone;
  for (const auto* option : shown) {
    if (!option->exclusiveGroup.empty()) {
      const auto& tag = option->exclusiveGroup;
      if (std::find(groupsDone.begin(), groupsDone.end(), tag) != groupsDone.end()) continue;
      groupsDone.push_back(tag);
      std::string alternatives;
      for (const auto* member : shown)
        if (member->exclusiveGroup == tag) alternatives += (alternatives.empty() ? "" : " | ") + optionForm(*member);
      synopsis.push_back("(" + alternatives + ")");
    } else if (option->required) {
      synopsis.push_back(optionForm(*option));
    } else {
      synopsis.push_back("[" + optionForm(*option) + "]");
    }
  }
  if (options.takesWords()) synopsis.push_back("[<command>...]");

  std::string prefix = "Usage: " + program_.name + " ";
  if (group) prefix += group->name + " ";
  prefix += command.name;
  out << prefix;
  if (!synopsis.empty()) {
    out << ' ';
    // The pieces go to wrap directly, not through wrapText, so an option or a parenthesised group
    // is not broken at a blank inside it. Continuation lines align with the first piece after the
    // command name.
    wrap(out, synopsis, prefix.size() + 1, WIDTH);
  } else {
    out << '\n';
  }
  out << '\n';
  wrapText(out, command.description, 0, WIDTH);

  if (shown.empty()) return;
  out << "\nOptions:\n";
  for (const auto* option : shown) {
    out << "  " << optionForm(*option) << '\n';
    // The description is joined into one text before wrapping, in a fixed order: help, notes,
    // "Required." and the group sentence.
    std::string text = option->help;
    for (const auto& note : option->notes) text += " " + note;
    if (option->required) text += " Required.";
    if (!option->exclusiveGroup.empty()) {
      std::vector<std::string> members;
      for (const auto* member : shown)
        if (member->exclusiveGroup == option->exclusiveGroup) members.push_back(member->name);
      std::string list;
      // The last member is joined with "or": three give "--a, --b or --c", two give "--a or --b",
      // and a single one stands alone.
      for (std::size_t i = 0; i < members.size(); ++i)
        list += (i == 0 ? "" : i + 1 == members.size() ? " or " : ", ") + members[i];
      text += " Give exactly one of " + list + ".";
    }
    // These six blanks must match the indent of 6 passed to wrapText, which does not indent the
    // first line itself.
    out << "      ";
    wrapText(out, text, 6, WIDTH);
  }
}

}  // namespace orvane::cli::parser
