#pragma once
// Failures of the program. Each class carries the short kind name that the run frame prints before the
// message ("IllegalStateException:Not logged in"), and an optional cause so that the whole chain can be shown.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::norix::commons {

class OrvaneException : public std::exception {
 public:
  explicit OrvaneException(std::optional<std::string> message = std::nullopt, std::exception_ptr cause = nullptr)
      : message_(std::move(message)), cause_(std::move(cause)) {}

  // The short type name shown to the user, e.g. "IllegalStateException".
  virtual std::string_view kind() const noexcept { return "RuntimeException"; }
  const std::optional<std::string>& message() const noexcept { return message_; }
  const std::exception_ptr& cause() const noexcept { return cause_; }
  const char* what() const noexcept override { return message_ ? message_->c_str() : "null"; }

 private:
  std::optional<std::string> message_;
  std::exception_ptr cause_;
};

// Base may be a qualified name (norix::commons::RuntimeException): the alias lets its constructors be inherited.
#define ORVANE_EXCEPTION_KIND(Name, Base)                             \
  class Name : public Base {                                          \
    using OrvaneKindBase_ = Base;                                     \
                                                                      \
   public:                                                            \
    using OrvaneKindBase_::OrvaneKindBase_;                           \
    std::string_view kind() const noexcept override { return #Name; } \
  };

ORVANE_EXCEPTION_KIND(RuntimeException, OrvaneException)
ORVANE_EXCEPTION_KIND(IllegalStateException, RuntimeException)
ORVANE_EXCEPTION_KIND(IllegalArgumentException, RuntimeException)
ORVANE_EXCEPTION_KIND(NoSuchElementException, RuntimeException)
ORVANE_EXCEPTION_KIND(NullPointerException, RuntimeException)
ORVANE_EXCEPTION_KIND(IndexOutOfBoundsException, RuntimeException)
ORVANE_EXCEPTION_KIND(ClassCastException, RuntimeException)
ORVANE_EXCEPTION_KIND(UnsupportedOperationException, RuntimeException)
ORVANE_EXCEPTION_KIND(NumberFormatException, IllegalArgumentException)
ORVANE_EXCEPTION_KIND(IOException, OrvaneException)
ORVANE_EXCEPTION_KIND(UncheckedIOException, RuntimeException)
// Server errors mapped by the REST clients, and transport failures.
ORVANE_EXCEPTION_KIND(ProcessingException, RuntimeException)
// A row of the vault import that does not pass the checks.
ORVANE_EXCEPTION_KIND(CsvValidationException, RuntimeException)
// Date text that cannot be parsed.
ORVANE_EXCEPTION_KIND(DateTimeParseException, RuntimeException)
// A JSON text that does not fit the record it is read as (unknown member, wrong kind, bad value text).
ORVANE_EXCEPTION_KIND(JsonReadException, IOException)

}  // namespace orvane::norix::commons
