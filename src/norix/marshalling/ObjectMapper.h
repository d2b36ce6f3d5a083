#pragma once
// The JSON mapper of the run: reads JSON text into records and values and writes them back, with the contract's
// rules (field-named members, "$type" where the place asks for it, absent values left out, text dates).
#include <string>
#include <string_view>

#include "norix/marshalling/RecordCodecs.h"

namespace orvane::norix::marshalling {

class ObjectMapper {
 public:
  // Parses JSON text by the reader's rules; a syntax error, or a member given twice in one object, fails with
  // JsonReadException (without quoting the text). Every read holds at most `budget` bytes, the text included
  // (ReadBudget); beyond, it fails with ReadBudgetExceeded.
  static Json parse(std::string_view text, std::size_t budget = ReadBudget::kDefault);
  // The same, charged to a budget that the caller keeps (to learn what a read took).
  static Json parse(std::string_view text, ReadBudget& budget);
  // The compact text of a parsed JSON value; a value that holds text which is no UTF-8 fails with
  // JsonReadException.
  static std::string dump(const Json& json);

  // Reads a value of type T (a record through std::shared_ptr<R>, a list, a map, a scalar) from JSON text.
  template <class T>
  static T readValue(std::string_view text, std::size_t budget = ReadBudget::kDefault) {
    ReadBudget charged(budget);
    return readValue<T>(text, charged);
  }
  template <class T>
  static T readValue(std::string_view text, ReadBudget& budget) {
    ReadBudget::Scope scope(budget);
    JsonDocument document(text, &budget);
    T value{};
    Codec<T>::read(document.root(), value);
    return value;
  }
  // The same from a text it takes over: texts with escapes are decoded inside it, so that reading a large answer
  // holds the answer and the value read from it, and no second copy of the text.
  template <class T>
  static T readValueInPlace(std::string&& text, std::size_t budget = ReadBudget::kDefault) {
    ReadBudget charged(budget);
    return readValueInPlace<T>(std::move(text), charged);
  }
  // The same, charged to a budget the caller keeps over several reads (the pages of one list): what the earlier
  // reads keep stays charged, their texts and documents do not.
  template <class T>
  static T readValueInPlace(std::string&& text, ReadBudget& budget) {
    ReadBudget::Scope scope(budget);
    T value{};
    {
      JsonDocument document(std::move(text), JsonDocument::InPlace{}, &budget);
      Codec<T>::read(document.root(), value);
    }
    budget.endRead();
    return value;
  }
  // The same from a parsed JSON value.
  template <class T>
  static T fromJson(const Json& json) {
    return readValue<T>(dump(json));
  }

  // Writes a value compactly (wire, credentials file) or in the pretty layout of the "json" output form.
  template <class T>
  static std::string writeValueAsString(const T& value, bool pretty = false) {
    JsonWriter w(pretty);
    if constexpr (std::is_base_of_v<Record, T>)
      writeRecord(w, value, value.typeInfo().typed);
    else
      Codec<T>::write(w, value);
    return w.take();
  }
  // The value as a parsed JSON value (where the whole JSON library is included).
  template <class T, class J = Json>
  static J toJson(const T& value) {
    return parse(writeValueAsString(value));
  }
};

}  // namespace orvane::norix::marshalling
