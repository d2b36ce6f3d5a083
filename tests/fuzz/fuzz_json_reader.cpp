// Reads arbitrary bytes as a few record types of the contract: a list envelope of linkable records (any type the
// two contracts declare may stand in it), an error report, and a linkable record with its additional objects.
// A read may fail only with the program's own failures; whatever is read must write and read back to the same
// text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/ObjectMapper.h"
#include "norix/restcontract/ErrorReport.h"
#include "norix/restcontract/Linkable.h"
#include "norix/restcontract/LinkableWrapper.h"

namespace {

using namespace orvane::norix::marshalling;
using orvane::norix::restcontract::ErrorReport;
using orvane::norix::restcontract::Linkable;
using orvane::norix::restcontract::LinkableWrapper;
using orvane::norix::restcontract::NonLinkable;

template <class T>
std::string write(const T& value) {
  if constexpr (requires { *value; })
    return ObjectMapper::writeValueAsString(*value);
  else
    return ObjectMapper::writeValueAsString(value);
}

[[noreturn]] void fail(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "%s\nfirst:  %s\nsecond: %s\n", what, a.c_str(), b.c_str());
  __builtin_trap();
}

template <class T>
void readAs(std::string_view text) {
  T value;
  try {
    value = ObjectMapper::readValue<T>(text);
  } catch (const orvane::norix::commons::OrvaneException&) {
    return;  // refused input is fine; any other exception escapes and is reported by the fuzzer
  }
  if (!value) return;  // JSON null
  std::string once = write(value);
  (void)ObjectMapper::writeValueAsString(*value, true);
  T again;
  try {
    again = ObjectMapper::readValue<T>(once);
  } catch (const orvane::norix::commons::OrvaneException& e) {
    fail(e.what(), once, "<not read back>");
  }
  std::string twice = write(again);
  if (once != twice) fail("written text does not read back to itself", once, twice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  readAs<Ref<LinkableWrapper<Linkable>>>(text);
  readAs<Ref<ErrorReport>>(text);
  readAs<Ref<Linkable>>(text);
  readAs<Ref<NonLinkable>>(text);
  return 0;
}
