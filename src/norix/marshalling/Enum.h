#pragma once
// Enumerations of the contract: ORVANE_ENUM declares an `enum class` with the names of its constants, which is all
// that a header of enumerations needs (their JSON codec is in RecordCodecs.h).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "norix/commons/Exceptions.h"

namespace orvane::norix::marshalling {

// --- enumerations --------------------------------------------------------------------------------------------
// ORVANE_ENUM(Name, CONSTANTS) declares `enum class Name` with its constant names; the constants travel by name.
//   #define ORVANE_CONSTANTS_AccountValidity(E) E(VALID) E(NOT_APPLICABLE) E(DISABLED)
//   ORVANE_ENUM(AccountValidity, ORVANE_CONSTANTS_AccountValidity)

template <class E>
concept ContractEnum = std::is_enum_v<E> && requires(E e) {
  orvaneEnumNames(e);
};

template <ContractEnum E>
std::string_view enumName(E value) {
  auto names = orvaneEnumNames(E{});
  auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string_view{};  // a value outside the constants has no name
}
template <ContractEnum E>
std::optional<E> tryEnumValueOf(std::string_view name) {
  auto names = orvaneEnumNames(E{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}
// Look-up by exact constant name; an unknown name fails with IllegalArgumentException.
template <ContractEnum E>
E enumValueOf(std::string_view name) {
  if (auto v = tryEnumValueOf<E>(name)) return *v;
  throw commons::IllegalArgumentException("No enum constant " + std::string(orvaneEnumTypeName(E{})) + "." +
                                          std::string(name));
}
template <ContractEnum E>
std::vector<E> enumValues() {
  std::vector<E> out;
  for (std::size_t i = 0; i < orvaneEnumNames(E{}).size(); ++i) out.push_back(static_cast<E>(i));
  return out;
}

// A constant's entry may carry attributes after its name (ORVANE_CONSTANTS_X(E) E(NAME, ...)); the enumeration
// takes the name alone.
#define ORVANE_ENUM_CONSTANT_(name, ...) name,
#define ORVANE_ENUM_NAME_(name, ...) std::string_view(#name),
#define ORVANE_ENUM(Name, CONSTANTS)                                            \
  enum class Name { CONSTANTS(ORVANE_ENUM_CONSTANT_) };                         \
  inline std::span<const std::string_view> orvaneEnumNames(Name) {              \
    static constexpr std::string_view names[] = {CONSTANTS(ORVANE_ENUM_NAME_)}; \
    return names;                                                               \
  }                                                                             \
  inline constexpr std::string_view orvaneEnumTypeName(Name) { return #Name; }

}  // namespace orvane::norix::marshalling
