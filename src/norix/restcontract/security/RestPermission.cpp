/*
 * Turns a permission text into an entity type, a set of operations and a list of category
 * instances, and writes them back in normal form. The parsing constructor cuts the text at its
 * first two colons, resolves the entity through the given resolver, then reads the two
 * comma-separated sections. The resolver is kept as a pointer, because the entity's name is looked
 * up again whenever the text is written.
 */
#include "norix/restcontract/security/RestPermission.h"

#include "norix/commons/Exceptions.h"

namespace orvane::norix::restcontract::security {

using commons::IllegalArgumentException;
using marshalling::TypeInfo;

namespace {
// Cut at every comma; a section without a comma is one part, even when empty; trailing empty parts are dropped.
std::vector<std::string_view> splitAtCommas(std::string_view section) {
  // "READ,," gives one part and "," gives none, but ",READ" keeps its empty first part. The parts
  // are views into the caller's text and must not outlive it.
  std::vector<std::string_view> parts;
  if (section.find(',') == std::string_view::npos) {
    parts.push_back(section);
    return parts;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t comma = section.find(',', start);
    parts.push_back(section.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  return parts;
}

// Operations in declaration order, whatever order they were added in.
OperationSet normalised(const OperationSet& operations) {
  // Walking the enumeration instead of the given set is what fixes the order: UPDATE, READ comes
  // out as READ, UPDATE.
  OperationSet out;
  for (Operation op : marshalling::enumValues<Operation>())
    if (operations.contains(op)) out.insert(op);
  return out;
}
}  // namespace

RestPermission::RestPermission(std::string_view text, const EntityResolver& contracts)
    : contracts_(&contracts), entity_(nullptr) {
  std::size_t first = text.find(':');
  if (first == std::string_view::npos)
    throw IllegalArgumentException("Permission without operations section: " + std::string(text));
  // In "group.Group:READ,UPDATE:group(12)" the colons are at 11 and 23, so the operations section
  // is the 11 characters from index 12. Any later colon stays in the instances section.
  std::size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos)
    throw IllegalArgumentException("Permission without instances section: " + std::string(text));
  std::string_view entityName = text.substr(0, first);
  std::string_view operationsSection = text.substr(first + 1, second - first - 1);
  std::string_view instancesSection = text.substr(second + 1);

  // The entity is settled before the operations are read, so an unknown entity is reported even
  // when an operation is wrong too.
  entity_ = contracts.resolveModelClass(entityName);
  if (!entity_)
    throw IllegalArgumentException("No entity class found for '" + std::string(entityName) + "' (" + std::string(text) +
                                   ") in " + contracts.toString());
  if (!entity_->secured)
    throw commons::ClassCastException("Class " + std::string(entity_->simpleName) + " (" + std::string(entityName) +
                                      ") is not a Secured type");

  OperationSet operations;
  for (std::string_view part : splitAtCommas(operationsSection))
    operations.insert(marshalling::enumValueOf<Operation>(part));
  operations_ = normalised(operations);

  // An empty section still yields one empty part, which the instance constructor rejects for lack
  // of a bracket.
  for (std::string_view part : splitAtCommas(instancesSection)) instances_.emplace_back(part);
}

// Operations are put in declaration order here as well, so both constructors lead to the same
// normal form.
RestPermission::RestPermission(const TypeInfo& entity, OperationSet operations,
                               std::vector<PermissionCategoryInstance> instances, const EntityResolver& contracts)
    : contracts_(&contracts), entity_(&entity), operations_(normalised(operations)), instances_(std::move(instances)) {}

std::string RestPermission::getEntityName() const {
  if (auto name = contracts_->resolveName(*entity_)) return *name;
  // No contract owns the type: its own name stands in.
  return std::string(entity_->simpleName);
}

std::string RestPermission::toString() const {
  std::string out = getEntityName();
  out += ':';
  bool firstOp = true;
  for (Operation op : operations_) {
    if (!firstOp) out += ',';
    firstOp = false;
    out += marshalling::enumName(op);
  }
  out += ':';
  // Instances keep the order they were given in, and repeated ones are written again.
  for (std::size_t i = 0; i < instances_.size(); ++i) {
    if (i > 0) out += ',';
    instances_[i].appendTo(out);
  }
  return out;
}

}  // namespace orvane::norix::restcontract::security
