#pragma once
// The codecs of records and their member values, and the macros that define a declared record (ORVANE_DEFINE_RECORD,
// in an area's Records.cpp) or a class template's record (ORVANE_TEMPLATE_RECORD). Included by the units that
// define records or read and write JSON; a record's header needs only Record.h.
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/Enum.h"
#include "norix/marshalling/JsonReader.h"
#include "norix/marshalling/JsonWriter.h"
#include "norix/marshalling/OrderedContainers.h"
#include "norix/marshalling/Record.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane::norix::marshalling {

// --- the codec of member values -----------------------------------------------------------------------------

[[noreturn]] void readFailure(std::string message);

template <class T, class = void>
struct Codec;  // specialised below for every member type

template <class T>
struct Codec<T, std::enable_if_t<std::is_same_v<T, std::string>>> {
  static bool present(const T&) { return true; }
  static void write(JsonWriter& w, const T& v) { w.string(v); }
  static void read(const JsonValue& j, T& out) {
    if (!j.isString()) readFailure("expected a text");
    ReadBudget::chargeCurrent(ReadBudget::textCost(j.string().size()));
    out.assign(j.string());
  }
};

template <>
struct Codec<bool> {
  static bool present(bool) { return true; }
  static void write(JsonWriter& w, bool v) { w.boolean(v); }
  static void read(const JsonValue& j, bool& out) {
    if (j.isNull()) {
      out = false;
      return;
    }
    if (!j.isBoolean()) readFailure("expected true or false");
    out = j.boolean();
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool present(T) { return true; }
  static void write(JsonWriter& w, T v) { w.integer(static_cast<std::int64_t>(v)); }
  static void read(const JsonValue& j, T& out) {
    if (j.isNull()) {
      out = 0;
      return;
    }
    if (j.kind() == JsonKind::Integer) {
      auto v = j.integer();
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        readFailure("number out of range");
      out = static_cast<T>(v);
      return;
    }
    if (j.isUnsigned()) {
      auto v = j.unsignedInteger();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) readFailure("number out of range");
      out = static_cast<T>(v);
      return;
    }
    readFailure("expected a whole number");
  }
};

template <>
struct Codec<double> {
  static bool present(double) { return true; }
  static void write(JsonWriter& w, double v) { w.number(v); }
  static void read(const JsonValue& j, double& out) {
    if (j.isNull()) {
      out = 0;
      return;
    }
    if (!j.isNumber()) readFailure("expected a number");
    out = j.number();
  }
};

// Scalar types with a text form (UUIDs, URIs, instants, dates, durations, periods, months, bytes). Read and written
// out of line: the forms the server sends take a direct path there, anything else goes through the general parser.
#define ORVANE_TEXT_CODEC(T)                       \
  template <>                                      \
  struct Codec<T> {                                \
    static bool present(const T&) { return true; } \
    static void write(JsonWriter& w, const T& v);  \
    static void read(const JsonValue& j, T& out);  \
  };
ORVANE_TEXT_CODEC(Uuid)
ORVANE_TEXT_CODEC(Uri)
ORVANE_TEXT_CODEC(Instant)
ORVANE_TEXT_CODEC(LocalDate)
ORVANE_TEXT_CODEC(Duration)
ORVANE_TEXT_CODEC(Period)
ORVANE_TEXT_CODEC(Month)
ORVANE_TEXT_CODEC(Bytes)
#undef ORVANE_TEXT_CODEC

// A raw JSON value member (out of line: only the units that work with plain JSON need the whole JSON library).
template <>
struct Codec<Json> {
  static bool present(const Json& j);
  static void write(JsonWriter& w, const Json& v);
  static void read(const JsonValue& j, Json& out);
};

template <ContractEnum E>
struct Codec<E> {
  static bool present(E) { return true; }
  static void write(JsonWriter& w, E v) { w.string(enumName(v)); }
  static void read(const JsonValue& j, E& out) {
    if (!j.isString()) readFailure("expected a constant name of " + std::string(orvaneEnumTypeName(E{})));
    auto v = tryEnumValueOf<E>(j.string());
    if (!v) readFailure("not a constant of " + std::string(orvaneEnumTypeName(E{})));
    out = *v;
  }
};

// --- containers ----------------------------------------------------------------------------------------------

// What an ordered container's index takes per item at most: its slots are a power of two, at least twice the
// items, of eight bytes each.
inline constexpr std::size_t kIndexCost = 32;
// What an item of an ordered container that grows one item at a time takes at most: its place in a block that
// doubles, and its index.
template <class T>
inline constexpr std::size_t kGrownItemCost = 2 * sizeof(T) + kIndexCost;

template <class T>
struct Codec<std::optional<T>> {
  static bool present(const std::optional<T>& v) { return v.has_value() && Codec<T>::present(*v); }
  static void write(JsonWriter& w, const std::optional<T>& v) {
    if (v)
      Codec<T>::write(w, *v);
    else
      w.null();
  }
  static void read(const JsonValue& j, std::optional<T>& out) {
    if (j.isNull()) {
      out.reset();
      return;
    }
    T value{};
    Codec<T>::read(j, value);
    out = std::move(value);
  }
};

// Lists and sets are written without their absent elements.
template <class Seq, class T>
void writeSequence(JsonWriter& w, const Seq& items) {
  w.beginArray();
  for (const auto& e : items)
    if (Codec<T>::present(e)) Codec<T>::write(w, e);
  w.endArray();
}

template <class T>
struct Codec<std::vector<T>> {
  static bool present(const std::vector<T>&) { return true; }
  static void write(JsonWriter& w, const std::vector<T>& v) { writeSequence<std::vector<T>, T>(w, v); }
  static void read(const JsonValue& j, std::vector<T>& out) {
    if (!j.isArray()) readFailure("expected an array");
    out.clear();
    ReadBudget::chargeCurrent(j.items().size() * sizeof(T));
    out.reserve(j.items().size());
    for (const auto& e : j.items()) {
      T value{};
      Codec<T>::read(e, value);
      out.push_back(std::move(value));
    }
  }
};

template <class T>
struct Codec<OrderedSet<T>> {
  static bool present(const OrderedSet<T>&) { return true; }
  static void write(JsonWriter& w, const OrderedSet<T>& v) { writeSequence<OrderedSet<T>, T>(w, v); }
  static void read(const JsonValue& j, OrderedSet<T>& out) {
    if (!j.isArray()) readFailure("expected an array");
    out.clear();
    ReadBudget::chargeCurrent(j.items().size() * kGrownItemCost<T>);
    for (const auto& e : j.items()) {
      T value{};
      Codec<T>::read(e, value);
      out.insert(std::move(value));
    }
  }
};

// Map keys: text unchanged, UUIDs in canonical form, enumeration keys by constant name.
template <class K>
struct KeyCodec;
template <>
struct KeyCodec<std::string> {
  static std::string write(const std::string& k) { return k; }
  static std::string read(const std::string& k) { return k; }
};
template <>
struct KeyCodec<Uuid> {
  static std::string write(const Uuid& k) { return k.str(); }
  static Uuid read(const std::string& k) {
    auto u = Uuid::tryParse(k);
    if (!u) readFailure("map key is not a UUID");
    return *u;
  }
};
// Integer keys as their decimal text; a key that is not a decimal integer of the type fails the read.
template <class K>
requires(std::is_integral_v<K> && !std::is_same_v<K, bool>) struct KeyCodec<K> {
  static std::string write(K k) { return std::to_string(k); }
  static K read(const std::string& k) {
    K value{};
    const char* begin = k.data();
    if (!k.empty() && k.front() == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, k.data() + k.size(), value);
    if (k.empty() || ec != std::errc() || ptr != k.data() + k.size()) readFailure("map key is not a decimal integer");
    return value;
  }
};
template <ContractEnum E>
struct KeyCodec<E> {
  static std::string write(E k) { return std::string(enumName(k)); }
  static E read(const std::string& k) {
    auto v = tryEnumValueOf<E>(k);
    if (!v) readFailure("map key is not a constant of " + std::string(orvaneEnumTypeName(E{})));
    return *v;
  }
};

template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static bool present(const OrderedMap<K, V>&) { return true; }
  static void write(JsonWriter& w, const OrderedMap<K, V>& m) {
    w.beginObject();
    for (const auto& [k, v] : m) {
      w.key(KeyCodec<K>::write(k));
      if (Codec<V>::present(v))
        Codec<V>::write(w, v);
      else
        w.null();
    }
    w.endObject();
  }
  static void read(const JsonValue& j, OrderedMap<K, V>& out) {
    if (!j.isObject()) readFailure("expected an object");
    if constexpr (std::is_same_v<K, std::string>) {
      // The reader refuses a member name given twice, so text keys are distinct as they stand: the entries are
      // gathered and indexed once, without a look-up each.
      const std::size_t n = j.members().size();
      ReadBudget::chargeCurrent(n * (sizeof(std::pair<K, V>) + (n >= detail::kIndexedFrom ? kIndexCost : 0)));
      std::vector<std::pair<K, V>> entries;
      entries.reserve(n);
      for (const JsonMember& m : j.members()) {
        ReadBudget::chargeCurrent(ReadBudget::textCost(m.key.size()));
        V value{};
        Codec<V>::read(m.value, value);
        entries.emplace_back(std::string(m.key), std::move(value));
      }
      out = OrderedMap<K, V>::ofDistinct(std::move(entries));
    } else {
      // Other keys may meet after decoding ("+1" and "1", a UUID in either case): the later one replaces.
      out.clear();
      ReadBudget::chargeCurrent(j.members().size() * kGrownItemCost<std::pair<K, V>>);
      for (const JsonMember& m : j.members()) {
        ReadBudget::chargeCurrent(ReadBudget::textCost(m.key.size()));
        V value{};
        Codec<V>::read(m.value, value);
        out.put(KeyCodec<K>::read(std::string(m.key)), std::move(value));
      }
    }
  }
};

// --- records ---------------------------------------------------------------------------------------------------

// Writes a record's members: "$type" first when asked, then the fields of the topmost base onwards.
void writeRecord(JsonWriter& w, const Record& record, bool withType);
// Reads an object as a record. `declared` is the place's declared type (null: any record type, or an interface);
// `typed` says whether the place honours "$type".
std::shared_ptr<Record> readRecord(const JsonValue& j, const TypeInfo* declared, bool typed);

// Reads an object's members into an existing record of exactly `type` (no "$type" handling).
void readFieldsInto(const JsonValue& j, const TypeInfo& type, Record& record, bool skipTypeMember);

template <class T>
const TypeInfo* declaredTypeOf() {
  // An incomplete type would silently pass for one without a descriptor: the unit that defines a record includes
  // the headers of its members' types.
  static_assert(
      requires { sizeof(T); }, "a member's record type must be complete where its record is defined");
  if constexpr (requires { T::staticType(); })
    return &T::staticType();
  else
    return nullptr;
}

template <class T>
struct Codec<std::shared_ptr<T>> {
  static bool present(const std::shared_ptr<T>& v) { return v != nullptr; }
  static void write(JsonWriter& w, const std::shared_ptr<T>& v) {
    if (!v) {
      w.null();
      return;
    }
    const Record& record = dynamic_cast<const Record&>(*v);
    writeRecord(w, record, kTypedPlace<T> || (!declaredTypeOf<T>() && record.typeInfo().typed));
  }
  static void read(const JsonValue& j, std::shared_ptr<T>& out) {
    if (j.isNull()) {
      out = nullptr;
      return;
    }
    auto record = readRecord(j, declaredTypeOf<T>(), kTypedPlace<T>);
    if constexpr (std::is_same_v<T, Record>) {
      out = std::move(record);
    } else {
      out = std::dynamic_pointer_cast<T>(record);
      if (!out) readFailure("type " + std::string(record->typeInfo().simpleName) + " does not fit this place");
    }
  }
};

// A record held by value (a plain value such as a link): no "$type", read as exactly its own type.
template <class T>
struct Codec<T, std::enable_if_t<std::is_base_of_v<Record, T>>> {
  static bool present(const T&) { return true; }
  static void write(JsonWriter& w, const T& v) { writeRecord(w, v, false); }
  static void read(const JsonValue& j, T& out) {
    if (!j.isObject()) readFailure("expected an object for " + std::string(T::staticType().simpleName));
    out = T{};
    readFieldsInto(j, T::staticType(), out, false);
  }
};

template <>
struct Codec<AnyValue> {
  static bool present(const AnyValue& v) { return !v.isAbsent(); }
  static void write(JsonWriter& w, const AnyValue& v);
  static void read(const JsonValue& j, AnyValue& out);
};

// --- the definition macros ------------------------------------------------------------------------------------

template <class Owner, auto Member>
struct FieldOps {
  using T = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
  static bool present(const Record& r) { return Codec<T>::present(static_cast<const Owner&>(r).*Member); }
  static void write(const Record& r, JsonWriter& w) { Codec<T>::write(w, static_cast<const Owner&>(r).*Member); }
  static void read(Record& r, const JsonValue& j) { Codec<T>::read(j, static_cast<Owner&>(r).*Member); }
};

template <class T>
std::shared_ptr<Record> createRecord() {
  return std::make_shared<T>();
}

#define ORVANE_FIELD_INFO_(accessor, Suffix, name, dflt, ...)                                                      \
  ::orvane::norix::marshalling::FieldInfo{#name,                                                                   \
                                          &::orvane::norix::marshalling::FieldOps<Self, &Self::m_##name>::present, \
                                          &::orvane::norix::marshalling::FieldOps<Self, &Self::m_##name>::write,   \
                                          &::orvane::norix::marshalling::FieldOps<Self, &Self::m_##name>::read,    \
                                          ::orvane::norix::marshalling::isLowerFirst(#name, #Suffix)},

// A concrete type's factory; none for an abstract one.
template <class T>
constexpr std::shared_ptr<Record> (*factoryOf())() {
  if constexpr (T::kOrvaneAbstract)
    return nullptr;
  else
    return &createRecord<T>;
}

// The class name out of the signature of its staticType() as the compiler spells it
// ("static const orvane::norix::marshalling::TypeInfo& orvane::...::VaultRecord::staticType()").
constexpr std::string_view qualifiedNameOf(std::string_view signature) {
  auto start = signature.find("TypeInfo");
  auto end = signature.rfind("::staticType");
  if (start == std::string_view::npos || end == std::string_view::npos) return signature;
  start += std::string_view("TypeInfo").size();
  while (start < end && (signature[start] == ' ' || signature[start] == '&')) ++start;
  return signature.substr(start, end - start);
}

// The descriptor of a declared record, its field table and its registration: one line per record, in its area's
// unit, with the field list that its header declares. `Class` may be qualified (Outer::Inner).
#define ORVANE_DEFINE_RECORD(Class, FIELDS)                                                         \
  const ::orvane::norix::marshalling::TypeInfo& Class::staticType() {                               \
    static constexpr std::string_view qualifiedName =                                               \
        ::orvane::norix::marshalling::qualifiedNameOf(__PRETTY_FUNCTION__);                         \
    static const ::orvane::norix::marshalling::FieldInfo fields[] = {FIELDS(ORVANE_FIELD_INFO_){}}; \
    static const ::orvane::norix::marshalling::TypeInfo info{                                       \
        Self::kOrvaneSimpleName,                                                                    \
        Self::kOrvaneTypeId,                                                                        \
        Self::kOrvaneContract,                                                                      \
        ::orvane::norix::marshalling::declaredTypeOf<Super>(),                                      \
        ::orvane::norix::marshalling::kTypedPlace<Self>,                                            \
        ::orvane::norix::marshalling::factoryOf<Self>(),                                            \
        std::span<const ::orvane::norix::marshalling::FieldInfo>(fields, std::size(fields) - 1),    \
        ::orvane::norix::marshalling::kSecuredType<Self>,                                           \
        qualifiedName,                                                                              \
        sizeof(Self)};                                                                              \
    return info;                                                                                    \
  }                                                                                                 \
  const ::orvane::norix::marshalling::TypeInfo& Class::typeInfo() const { return staticType(); }    \
  const bool Class::orvaneRegistered_ = ::orvane::norix::marshalling::TypeRegistry::add(&Class::staticType);

// A class template's record: everything in the header, never registered.
#define ORVANE_TEMPLATE_RECORD(Class, Base, FIELDS)                                                 \
 public:                                                                                            \
  using Self = Class;                                                                               \
  using Super = Base;                                                                               \
  static const ::orvane::norix::marshalling::TypeInfo& staticType() {                               \
    static const ::orvane::norix::marshalling::FieldInfo fields[] = {FIELDS(ORVANE_FIELD_INFO_){}}; \
    static const ::orvane::norix::marshalling::TypeInfo info{                                       \
        #Class,                                                                                     \
        "",                                                                                         \
        kRecordContract,                                                                            \
        ::orvane::norix::marshalling::declaredTypeOf<Base>(),                                       \
        ::orvane::norix::marshalling::kTypedPlace<Class>,                                           \
        &::orvane::norix::marshalling::createRecord<Class>,                                         \
        std::span<const ::orvane::norix::marshalling::FieldInfo>(fields, std::size(fields) - 1),    \
        ::orvane::norix::marshalling::kSecuredType<Class>,                                          \
        #Class,                                                                                     \
        sizeof(Class)};                                                                             \
    return info;                                                                                    \
  }                                                                                                 \
  const ::orvane::norix::marshalling::TypeInfo& typeInfo() const override { return staticType(); }  \
  ORVANE_ACCESSORS_BEGIN_                                                                           \
  FIELDS(ORVANE_ACCESSORS_)                                                                         \
  ORVANE_ACCESSORS_END_                                                                             \
 public:

}  // namespace orvane::norix::marshalling
