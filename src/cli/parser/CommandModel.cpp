#include "cli/parser/CommandModel.h"

#include "cli/restrictions/SilentOnce.h"
#include "cli/restrictions/ValueRestrictions.h"

namespace orvane::cli::parser {

using namespace restrictions;

OptionModel& OptionModel::once() { return restrict(SilentOnceRestrictionFactory::create()); }

OptionModel& OptionModel::require() {
  required = true;
  return *this;
}

OptionModel& OptionModel::hide() {
  hidden = true;
  return *this;
}

// An option belongs to one group at most: a second call replaces the first, and an empty name
// means no group.
OptionModel& OptionModel::oneOf(std::string group) {
  exclusiveGroup = std::move(group);
  return *this;
}

// The list for the help is built before the values are moved into the restriction.
OptionModel& OptionModel::allowedValues(std::vector<std::string> values) {
  std::string list;
  for (const auto& v : values) list += (list.empty() ? "" : ", ") + v;
  notes.push_back("One of: " + list + ".");
  return restrict(std::make_shared<AllowedValues>(std::move(values)));
}

OptionModel& OptionModel::exactLength(std::size_t length) { return restrict(std::make_shared<ExactLength>(length)); }

OptionModel& OptionModel::maxLength(std::size_t length) { return restrict(std::make_shared<MaxLength>(length)); }

OptionModel& OptionModel::range(std::int64_t min, std::int64_t max) {
  return restrict(std::make_shared<IntegerRange>(min, max));
}

OptionModel& OptionModel::existingReadableFile() { return restrict(std::make_shared<ExistingReadableFile>()); }

OptionModel& OptionModel::writableFile() { return restrict(std::make_shared<WritableFile>()); }

OptionModel& OptionModel::label(std::string text) {
  valueLabel = std::move(text);
  return *this;
}

// The note is read before the pointer is moved away. Notes and restrictions keep the order of the
// calls, which is also the order in which the help prints and the parser checks them.
OptionModel& OptionModel::restrict(std::shared_ptr<const OptionRestriction> restriction) {
  if (auto note = restriction->helpNote()) notes.push_back(*note);
  restrictions.push_back(std::move(restriction));
  return *this;
}

// Recognised by the restriction's type, so there is no separate mark to keep in step with the
// list.
bool OptionModel::isOnce() const {
  for (const auto& r : restrictions)
    if (dynamic_cast<const SilentOnce*>(r.get()) != nullptr) return true;
  return false;
}

// Leaves assign empty; the caller must set it before the option is parsed. A label is dropped for
// a flag, which shows no value in the help.
OptionModel& CommandOptions::add(std::string name, std::string help, bool takesValue, std::string label) {
  auto& option = options_.emplace_back();
  option.name = std::move(name);
  option.help = std::move(help);
  option.takesValue = takesValue;
  option.valueLabel = takesValue ? std::move(label) : std::string();
  return option;
}

OptionModel& CommandOptions::flag(std::string name, bool& field, std::string help) {
  auto& option = add(std::move(name), std::move(help), false, {});
  // The name is copied into the function, which therefore does not depend on the OptionModel it is
  // stored in.
  option.assign = [&field, n = option.name](std::string_view raw) {
    field = types::OrvaneCLITypeConverter::convert<bool>(n, raw);
  };
  return option;
}

// An optional field stays empty when the flag is absent, so the command can tell "not given" from
// an explicit false.
OptionModel& CommandOptions::flag(std::string name, std::optional<bool>& field, std::string help) {
  auto& option = add(std::move(name), std::move(help), false, {});
  option.assign = [&field, n = option.name](std::string_view raw) {
    field = types::OrvaneCLITypeConverter::convert<bool>(n, raw);
  };
  return option;
}

OptionModel& CommandOptions::textValue(std::string name, std::function<void(std::string_view)> take, std::string help) {
  auto& option =
      add(std::move(name), std::move(help), true, std::string(types::OrvaneCLITypeConverter::typeName<std::string>()));
  option.assign = std::move(take);
  return option;
}

// Sets up only what the help needs; each enumeration overload adds the assign function that suits
// its field.
OptionModel& CommandOptions::addEnumeration(std::string name, std::string help, const std::vector<std::string>& names) {
  auto& option = add(std::move(name), std::move(help), true, "value");
  std::string list;
  for (const auto& v : names) list += (list.empty() ? "" : ", ") + v;
  option.notes.push_back("One of: " + list + ".");
  return option;
}

OptionModel& CommandOptions::enumeration(std::string name, std::optional<std::string>& field,
                                         std::vector<std::string> constants, std::string help) {
  // The names are read here before the next statement moves them into the function.
  auto& option = addEnumeration(std::move(name), std::move(help), constants);
  option.assign = [&field, n = option.name, constants = std::move(constants)](std::string_view raw) {
    field = types::OrvaneCLITypeConverter::convertEnum(n, raw, constants);
  };
  return option;
}

// Matches the whole name exactly, without abbreviations, and the first declared option wins. Null
// means that the word is no option of this command.
const OptionModel* CommandOptions::find(std::string_view name) const {
  for (const auto& option : options_)
    if (option.name == name) return &option;
  return nullptr;
}

const CommandModel* GroupModel::find(std::string_view word) const {
  for (const auto& c : commands)
    if (c.name == word) return &c;
  return nullptr;
}

const GroupModel* ProgramModel::findGroup(std::string_view word) const {
  for (const auto& g : groups)
    if (g.name == word) return &g;
  return nullptr;
}

// Searches top-level commands only and ignores visibility, so a hidden command can still be run.
const CommandModel* ProgramModel::findCommand(std::string_view word) const {
  for (const auto& c : commands)
    if (c.name == word) return &c;
  return nullptr;
}

}  // namespace orvane::cli::parser
