#pragma once
// The declared command model: the program with its groups and commands, and for every command the options it
// declares, bound to the members of the command object that receive their values. The parser reads words
// against it and the help generator describes it; neither knows any command by name.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/restrictions/OptionRestriction.h"
#include "cli/types/OrvaneCLITypeConverter.h"
#include "norix/marshalling/Enum.h"
#include "norix/marshalling/Record.h"

namespace orvane::cli {
class OrvaneCommand;
}

namespace orvane::cli::parser {

struct ProgramModel;

class OptionModel {
 public:
  std::string name;  // the long name with its dashes, "--index"
  std::string help;
  std::string valueLabel;  // shown as --name=<label>; empty for a flag
  bool takesValue = false;
  bool required = false;
  bool hidden = false;
  std::string exclusiveGroup;  // exactly one option of the group must be given
  std::vector<std::shared_ptr<const restrictions::OptionRestriction>> restrictions;
  std::vector<std::string> notes;  // further sentences for the help
  // Converts one occurrence's value (the text after "=" or the next word; "true" for a bare flag), checks it
  // and stores it in the command; throws ParseException.
  std::function<void(std::string_view)> assign;

  OptionModel& once();  // SilentOnce
  OptionModel& require();
  OptionModel& hide();
  OptionModel& oneOf(std::string group);
  OptionModel& allowedValues(std::vector<std::string> values);
  OptionModel& exactLength(std::size_t length);
  OptionModel& maxLength(std::size_t length);
  OptionModel& range(std::int64_t min, std::int64_t max);
  OptionModel& existingReadableFile();
  OptionModel& writableFile();
  OptionModel& label(std::string text);
  OptionModel& restrict(std::shared_ptr<const restrictions::OptionRestriction> restriction);

  bool isOnce() const;
};

// What one command object declares: its options, bound to its members.
class CommandOptions {
 public:
  OptionModel& flag(std::string name, bool& field, std::string help);
  OptionModel& flag(std::string name, std::optional<bool>& field, std::string help);

  template <class T>
  OptionModel& value(std::string name, std::optional<T>& field, std::string help) {
    auto& option =
        add(std::move(name), std::move(help), true, std::string(types::OrvaneCLITypeConverter::typeName<T>()));
    option.assign = [&field, n = option.name](std::string_view raw) {
      field = types::OrvaneCLITypeConverter::convert<T>(n, raw);
    };
    return option;
  }

  template <class T>
  OptionModel& value(std::string name, T& field, std::string help) {
    auto& option =
        add(std::move(name), std::move(help), true, std::string(types::OrvaneCLITypeConverter::typeName<T>()));
    option.assign = [&field, n = option.name](std::string_view raw) {
      field = types::OrvaneCLITypeConverter::convert<T>(n, raw);
    };
    return option;
  }

  // A text value handed as given to `take`, for a command that keeps what the text stands for rather than the text.
  OptionModel& textValue(std::string name, std::function<void(std::string_view)> take, std::string help);

  // An enumeration kept as its constant's name.
  OptionModel& enumeration(std::string name, std::optional<std::string>& field, std::vector<std::string> constants,
                           std::string help);

  // An enumeration kept as the constant itself.
  template <class E>
  OptionModel& enumeration(std::string name, std::optional<E>& field, std::vector<std::pair<std::string, E>> constants,
                           std::string help) {
    std::vector<std::string> names;
    for (const auto& c : constants) names.push_back(c.first);
    auto& option = addEnumeration(std::move(name), std::move(help), names);
    option.assign = [&field, n = option.name, names, constants](std::string_view raw) {
      auto constant = types::OrvaneCLITypeConverter::convertEnum(n, raw, names);
      for (const auto& c : constants)
        if (c.first == constant) field = c.second;
    };
    return option;
  }

  // An enumeration of the contract, by its constant names.
  template <norix::marshalling::ContractEnum E>
  OptionModel& enumeration(std::string name, std::optional<E>& field, std::string help) {
    std::vector<std::string> names;
    for (auto constant : orvaneEnumNames(E{})) names.emplace_back(constant);
    auto& option = addEnumeration(std::move(name), std::move(help), names);
    option.assign = [&field, n = option.name, names](std::string_view raw) {
      field = norix::marshalling::enumValueOf<E>(types::OrvaneCLITypeConverter::convertEnum(n, raw, names));
    };
    return option;
  }

  // The words that are not options (only the help command takes them).
  void words(std::vector<std::string>& field) { words_ = &field; }

  const OptionModel* find(std::string_view name) const;
  const std::deque<OptionModel>& options() const { return options_; }
  bool takesWords() const { return words_ != nullptr; }
  void addWord(std::string word) { words_->push_back(std::move(word)); }

 private:
  OptionModel& add(std::string name, std::string help, bool takesValue, std::string label);
  OptionModel& addEnumeration(std::string name, std::string help, const std::vector<std::string>& names);

  std::deque<OptionModel> options_;  // a deque, so the references handed out stay valid
  std::vector<std::string>* words_ = nullptr;
};

// Whether the help lists a group or command without --include-hidden.
enum class Visibility { Shown, Hidden };

struct CommandModel {
  std::string name;
  std::string description;
  Visibility visibility = Visibility::Shown;
  std::function<std::unique_ptr<OrvaneCommand>(const ProgramModel&)> create;

  bool isHidden() const { return visibility == Visibility::Hidden; }
};

struct GroupModel {
  std::string name;
  std::string description;
  Visibility visibility = Visibility::Shown;
  std::vector<CommandModel> commands;

  bool isHidden() const { return visibility == Visibility::Hidden; }

  const CommandModel* find(std::string_view word) const;
};

struct ProgramModel {
  std::string name;
  std::string description;
  std::string defaultCommand;
  std::vector<GroupModel> groups;
  std::vector<CommandModel> commands;

  const GroupModel* findGroup(std::string_view word) const;
  const CommandModel* findCommand(std::string_view word) const;
};

// A shown command made by its class: a class constructed from the program's model (the help) gets the model.
template <class T>
CommandModel command(std::string name, std::string description) {
  return CommandModel{std::move(name), std::move(description), Visibility::Shown,
                      [](const ProgramModel& program) -> std::unique_ptr<OrvaneCommand> {
                        if constexpr (std::is_constructible_v<T, const ProgramModel&>)
                          return std::make_unique<T>(program);
                        else
                          return std::make_unique<T>();
                      }};
}

// The same, under the name and description that the class declares of itself (T::NAME, T::DESCRIPTION).
template <class T>
CommandModel command() {
  return command<T>(std::string(T::NAME), std::string(T::DESCRIPTION));
}

}  // namespace orvane::cli::parser
