/*
 * Defines when two report details count as the same, with a hash to match and a printable form.
 * The methods let isError choose which kind they read, so a change kind set beside an error kind
 * has no effect on them.
 */
#include "servicecontract/model/request/ModificationRequestReportChangeDetails.h"

#include <functional>

#include "norix/commons/Text.h"

namespace orvane::servicecontract::model::request {

namespace {

template <class E>
std::size_t kindHash(const Opt<E>& kind) {
  // Adding 1 hashes a constant of value 0 as 1, apart from the 0 returned for an absent kind.
  return kind ? std::hash<std::size_t>{}(static_cast<std::size_t>(*kind) + 1) : 0;
}

std::size_t textHash(const Text& text) { return text ? std::hash<std::string>{}(*text) : 0; }

}  // namespace

using norix::commons::orNull;

bool ModificationRequestReportChangeDetails::equals(const norix::marshalling::Record& other) const {
  auto* that = dynamic_cast<const ModificationRequestReportChangeDetails*>(&other);
  if (!that) return false;
  if (this == that) return true;
  if (isError() != that->isError()) return false;
  if (isError() ? getError() != that->getError() : getChange() != that->getChange()) return false;
  return getObjectName() == that->getObjectName() && getSubjectName() == that->getSubjectName();
}

std::size_t ModificationRequestReportChangeDetails::hashCode() const {
  std::size_t kind = isError() ? kindHash(getError()) : kindHash(getChange());
  // XOR ignores order, so details with object and subject swapped share a hash; equals still tells
  // them apart.
  return kind ^ textHash(getObjectName()) ^ textHash(getSubjectName());
}

std::string ModificationRequestReportChangeDetails::toString() const {
  std::string out = isError() ? "Error[" : "Change[";
  if (isError())
    out += norix::marshalling::enumName(*getError());
  else
    out += getChange() ? std::string(norix::marshalling::enumName(*getChange())) : "null";
  out += ", " + orNull(getObjectName()) + ", " + orNull(getSubjectName()) + "]";
  return out;
}

}  // namespace orvane::servicecontract::model::request
