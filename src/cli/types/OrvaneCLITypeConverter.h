#pragma once
// Conversion of option values from their text. Every failure is a usage error (ParseException) that names
// the option, the value and the type it was meant to be.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "norix/marshalling/ValueTypes.h"

namespace orvane::cli::types {

struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int32_t nano = 0;
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

struct LocalDateTime {
  norix::marshalling::LocalDate date;
  LocalTime time;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

struct ZonedDateTime {
  LocalDateTime local;
  std::int32_t offsetSeconds = 0;
  std::optional<std::string> zone;  // the name in square brackets, when given
  friend bool operator==(const ZonedDateTime&, const ZonedDateTime&) = default;
};

class OrvaneCLITypeConverter {
 public:
  // Texts, integers, booleans, UUIDs, URIs, paths, dates, times, date-times, instants and zoned date-times.
  template <class T>
  static T convert(std::string_view option, std::string_view value);

  // An enumeration by its constant names: the exact name, else the value in upper case; the result is the
  // constant's name.
  static std::string convertEnum(std::string_view option, std::string_view value,
                                 const std::vector<std::string>& constants);

  // Text of the type for help and messages ("UUID", "yyyy-MM-dd", ...).
  template <class T>
  static std::string_view typeName();
};

// The supported types.
template <>
std::string OrvaneCLITypeConverter::convert<std::string>(std::string_view, std::string_view);
template <>
std::int32_t OrvaneCLITypeConverter::convert<std::int32_t>(std::string_view, std::string_view);
template <>
std::int64_t OrvaneCLITypeConverter::convert<std::int64_t>(std::string_view, std::string_view);
template <>
bool OrvaneCLITypeConverter::convert<bool>(std::string_view, std::string_view);
template <>
norix::marshalling::Uuid OrvaneCLITypeConverter::convert<norix::marshalling::Uuid>(std::string_view, std::string_view);
template <>
norix::marshalling::Uri OrvaneCLITypeConverter::convert<norix::marshalling::Uri>(std::string_view, std::string_view);
template <>
std::filesystem::path OrvaneCLITypeConverter::convert<std::filesystem::path>(std::string_view, std::string_view);
template <>
norix::marshalling::LocalDate OrvaneCLITypeConverter::convert<norix::marshalling::LocalDate>(std::string_view,
                                                                                             std::string_view);
template <>
LocalTime OrvaneCLITypeConverter::convert<LocalTime>(std::string_view, std::string_view);
template <>
LocalDateTime OrvaneCLITypeConverter::convert<LocalDateTime>(std::string_view, std::string_view);
template <>
norix::marshalling::Instant OrvaneCLITypeConverter::convert<norix::marshalling::Instant>(std::string_view,
                                                                                         std::string_view);
template <>
ZonedDateTime OrvaneCLITypeConverter::convert<ZonedDateTime>(std::string_view, std::string_view);
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::string>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::int32_t>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::int64_t>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<bool>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<norix::marshalling::Uuid>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<norix::marshalling::Uri>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<std::filesystem::path>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<norix::marshalling::LocalDate>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<LocalTime>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<LocalDateTime>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<norix::marshalling::Instant>();
template <>
std::string_view OrvaneCLITypeConverter::typeName<ZonedDateTime>();

}  // namespace orvane::cli::types
