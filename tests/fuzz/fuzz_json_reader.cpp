// Reads arbitrary bytes first as a plain document, which must accept exactly what an independent JSON parser
// accepts (apart from our nesting limit) and read to the same value, in place as well as from a view, then as a few
// record types of the contract: a list envelope of linkable records (any type the two contracts declare may stand in
// it), an error report, and a linkable record with its additional objects. A read may fail only with the program's own
// failures; whatever is read must write and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/JsonReader.h"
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

// Whether the independent parser, which keeps the last of two equal member names, sees a name twice in one object
// before the text ends or fails.
bool hasDuplicateMember(std::string_view text) {
  using Event = nlohmann::ordered_json::parse_event_t;
  std::vector<std::set<std::string>> open;
  bool duplicate = false;
  try {
    (void)nlohmann::ordered_json::parse(
        text.begin(), text.end(), [&](int, Event event, nlohmann::ordered_json& parsed) {
          if (event == Event::object_start)
            open.emplace_back();
          else if (event == Event::object_end)
            open.pop_back();
          else if (event == Event::key && !open.back().insert(parsed.get<std::string>()).second)
            duplicate = true;
          return true;
        });
  } catch (const nlohmann::json::exception&) {
    // A text that fails further on still holds the name twice where both parsers reached it.
  }
  return duplicate;
}

void readAsDocument(std::string_view text) {
  std::string ours;
  try {
    JsonDocument document(text);
    ours = document.root().toJson().dump();
  } catch (const orvane::norix::commons::JsonReadException& e) {
    // Past our nesting limit nothing is compared: the other parser has none.
    if (std::string_view(e.what()).starts_with("JSON nested too deeply")) return;
    // A member given twice is refused by us only: the other parser must see the same name twice.
    if (std::string_view(e.what()).starts_with("Duplicate member")) {
      if (!hasDuplicateMember(text)) fail("a member was refused as given twice", e.what(), std::string(text));
      return;
    }
  }
  // Read in place (the text taken over, texts with escapes decoded inside it), the same text reads the same.
  std::string inPlace;
  try {
    JsonDocument document(std::string(text), JsonDocument::InPlace{});
    inPlace = document.root().toJson().dump();
  } catch (const orvane::norix::commons::JsonReadException&) {
  }
  if (inPlace != ours)
    fail("reading in place differs", ours.empty() ? "<refused>" : ours, inPlace.empty() ? "<refused>" : inPlace);
  // The other parser takes a NUL byte for the end of the text; no JSON text holds one.
  if (text.find('\0') != std::string_view::npos) {
    if (!ours.empty()) fail("a text with a NUL byte was accepted", ours, "");
    return;
  }
  std::string theirs;
  try {
    theirs = nlohmann::ordered_json::parse(text.begin(), text.end()).dump();
  } catch (const nlohmann::json::exception&) {
  }
  if (ours != theirs)
    fail("the document differs from the independent parser's", ours.empty() ? "<refused>" : ours,
         theirs.empty() ? "<refused>" : theirs);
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
  readAsDocument(text);
  readAs<Ref<LinkableWrapper<Linkable>>>(text);
  readAs<Ref<ErrorReport>>(text);
  readAs<Ref<Linkable>>(text);
  readAs<Ref<NonLinkable>>(text);
  return 0;
}
