#pragma once
// Records: every data type that travels as JSON is declared once, with a field list, and everything else follows
// from that list: the data members, the accessors, the type descriptor (simple name, type id, base, kind, factory,
// field table) and the registration in the contract registry. No record has hand-written JSON code.
//
// Declaring a record:
//
//   #define ORVANE_FIELDS_AccountPrimer(F) <backslash>
//     F(get, Validity, validity, ORVANE_ABSENT, std::optional<AccountValidity>) <backslash>
//     F(get, Uuid, uuid, ORVANE_ABSENT, Text) <backslash>
//     F(is, Active, active, false, bool)
//
//   class AccountPrimer : public Linkable, public virtual VaultHolder {
//     ORVANE_RECORD(AccountPrimer, Linkable, "auth.AccountPrimer", ORVANE_FIELDS_AccountPrimer)
//    public:
//     std::optional<std::string> toOmschrijving() const override;   // hand-written behaviour only
//   };
//
// and, in the one unit of its area that defines the area's records (auth/Records.cpp):
//
//   ORVANE_DEFINE_RECORD(AccountPrimer, ORVANE_FIELDS_AccountPrimer)
//
// The header only declares, so the codecs of a record are compiled once, in that unit, and not again in every unit
// that names the record. The definition line holds the type descriptor, the field table and the registration; a
// record whose line is missing fails to link (its typeInfo() is undefined), one defined twice is a duplicate
// definition.
//
// Each field entry is F(accessor, Suffix, name, default, Type...):
//   accessor  `get` for getX, `is` for a plain bool's isX; a setter setX is always generated;
//   name      the JSON member name and the data member `m_name`;
//   default   the constructor default: ORVANE_ABSENT (absent / zero), ORVANE_EMPTY (an empty list, set or map
//             inside the optional), false, 0, or any expression the member can be brace-initialised with;
//   Type      last, so that it may hold commas (Map<K, V>).
// ORVANE_ABSTRACT_RECORD declares a type that cannot be created (reading it without a more specific "$type" fails).
// The type id ("vault.VaultRecord", "Secret", or "" for none) is registered with the contract of the enclosing
// namespace (kRecordContract): orvane::servicecontract for the server contract, orvane::norix for the library's.
// Records whose type is a class template use ORVANE_TEMPLATE_RECORD (never registered, no type id, defined in the
// header as a template must be).
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "norix/commons/Exceptions.h"
#include "norix/marshalling/JsonReader.h"
#include "norix/marshalling/JsonWriter.h"
#include "norix/marshalling/ValueTypes.h"

namespace orvane {
namespace norix::marshalling {
enum class Contract { None, Orvane, Norix };
}
inline constexpr norix::marshalling::Contract kRecordContract = norix::marshalling::Contract::None;
namespace norix {
inline constexpr marshalling::Contract kRecordContract = marshalling::Contract::Norix;
}
namespace servicecontract {
inline constexpr norix::marshalling::Contract kRecordContract = norix::marshalling::Contract::Orvane;
}
}  // namespace orvane

namespace orvane::norix::marshalling {

using Json = nlohmann::ordered_json;

class Record;

// Short names for member types.
using Text = std::optional<std::string>;
template <class T>
using Opt = std::optional<T>;
template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using List = std::optional<std::vector<T>>;
template <class T>
using Set = std::optional<OrderedSet<T>>;
template <class K, class V>
using Map = std::optional<OrderedMap<K, V>>;

#define ORVANE_ABSENT
#define ORVANE_EMPTY std::in_place

struct FieldInfo {
  std::string_view name;
  bool (*present)(const Record&) = nullptr;
  void (*write)(const Record&, JsonWriter&) = nullptr;
  void (*read)(Record&, const JsonValue&) = nullptr;
  // The member name is the accessors' suffix with a lower-case first letter ("validity" of getValidity).
  bool namedAfterAccessors = false;
};

// Whether `name` is `suffix` with its first letter in lower case.
constexpr bool isLowerFirst(std::string_view name, std::string_view suffix) {
  if (name.empty() || name.size() != suffix.size() || name.substr(1) != suffix.substr(1)) return false;
  char first = suffix.front();
  return name.front() == (first >= 'A' && first <= 'Z' ? static_cast<char>(first - 'A' + 'a') : first);
}

struct TypeInfo {
  std::string_view simpleName;
  std::string_view typeId;  // empty when the type has none
  Contract contract = Contract::None;
  const TypeInfo* base = nullptr;
  bool typed = false;                              // derives from Linkable or NonLinkable: carries "$type"
  std::shared_ptr<Record> (*factory)() = nullptr;  // null for an abstract type
  std::span<const FieldInfo> fields;               // own fields, in declaration order
  bool secured = false;                            // a type that a permission can name (Secured)
  std::string_view qualifiedName;  // the C++ name ("orvane::servicecontract::model::vault::VaultRecord")

  bool isSubtypeOf(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  // The type id that "$type" carries; a type outside both contracts is named by its simple name.
  std::string_view idForJson() const { return typeId.empty() ? simpleName : typeId; }
  const FieldInfo* findField(std::string_view name) const;
};

// Marker of the places that carry "$type": linkable records, plain records of the NonLinkable family, and the
// interfaces that only such records implement.
struct TypedPlaceMarker {
  static constexpr bool kOrvaneTypedPlace = true;
};
template <class T>
inline constexpr bool kTypedPlace = requires {
  T::kOrvaneTypedPlace;
};
// Types that a permission can name carry kOrvaneSecured (see restcontract's Secured).
template <class T>
inline constexpr bool kSecuredType = requires {
  T::kOrvaneSecured;
};

class Record {
 public:
  virtual ~Record() = default;
  virtual const TypeInfo& typeInfo() const = 0;
  // Identity unless a record family defines its own equality.
  virtual bool equals(const Record& other) const { return this == &other; }
  virtual std::size_t hashCode() const { return std::hash<const void*>{}(this); }
  virtual std::string toString() const;

 protected:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
};

// The closed table of record types that a "$type" may name.
class TypeRegistry {
 public:
  // Registers a type (done by its definition line). Types without an id stay out of the tables. A second type
  // under an id that is taken is never dropped: from then on every look-up fails with IllegalStateException
  // naming both declarations.
  static bool add(const TypeInfo& (*type)());
  // The type with this id in the given contract, or null.
  static const TypeInfo* find(Contract contract, std::string_view typeId);
  // The server contract first, then the library's.
  static const TypeInfo* resolve(std::string_view typeId);
  static std::vector<const TypeInfo*> all(Contract contract);
};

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

// --- containers ----------------------------------------------------------------------------------------------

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
    out.clear();
    for (const JsonMember& m : j.members()) {
      V value{};
      Codec<V>::read(m.value, value);
      out.put(KeyCodec<K>::read(std::string(m.key)), std::move(value));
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

// A value of the additional-objects map: a record (with "$type") or any plain JSON value. The plain value is held
// behind a pointer to a constant, so that every record (whose base holds such a map) can be declared without the
// whole JSON library; being constant, a shared value behaves as a copy.
class AnyValue {
 public:
  std::shared_ptr<Record> record;
  AnyValue() = default;
  AnyValue(std::shared_ptr<Record> r) : record(std::move(r)) {}  // NOLINT: implicit by design
  AnyValue(Json j);                                              // NOLINT: implicit by design
  bool isRecord() const { return record != nullptr; }
  bool isAbsent() const { return !record && !json_; }
  // The plain value; JSON null for a record or an absent value.
  const Json& json() const;
  friend bool operator==(const AnyValue& a, const AnyValue& b);

 private:
  std::shared_ptr<const Json> json_;  // null for JSON null
};

template <>
struct Codec<AnyValue> {
  static bool present(const AnyValue& v) { return !v.isAbsent(); }
  static void write(JsonWriter& w, const AnyValue& v);
  static void read(const JsonValue& j, AnyValue& out);
};

template <class T>
struct ValueEquals<std::shared_ptr<T>> {
  bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const {
    if (!a || !b) return a == b;
    return dynamic_cast<const Record&>(*a).equals(dynamic_cast<const Record&>(*b));
  }
};

// --- the declaration macros -----------------------------------------------------------------------------------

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

#define ORVANE_ACCESSORS_(accessor, Suffix, name, dflt, ...)           \
 public:                                                               \
  const __VA_ARGS__& accessor##Suffix() const { return m_##name; }     \
  __VA_ARGS__& accessor##Suffix() { return m_##name; }                 \
  void set##Suffix(__VA_ARGS__ value) { m_##name = std::move(value); } \
                                                                       \
 private:                                                              \
  __VA_ARGS__ m_##name{dflt};

// Generated accessors may implement an interface's pure virtual operations (VaultHolder, CertificateHolder, ...);
// they cannot be marked `override` case by case, so clang's check for a consistent `override` is off for them.
#if defined(__clang__)
#define ORVANE_ACCESSORS_BEGIN_ \
  _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")
#define ORVANE_ACCESSORS_END_ _Pragma("clang diagnostic pop")
#else
#define ORVANE_ACCESSORS_BEGIN_
#define ORVANE_ACCESSORS_END_
#endif

#define ORVANE_FIELD_INFO_(accessor, Suffix, name, dflt, ...)                                                      \
  ::orvane::norix::marshalling::FieldInfo{#name,                                                                   \
                                          &::orvane::norix::marshalling::FieldOps<Self, &Self::m_##name>::present, \
                                          &::orvane::norix::marshalling::FieldOps<Self, &Self::m_##name>::write,   \
                                          &::orvane::norix::marshalling::FieldOps<Self, &Self::m_##name>::read,    \
                                          ::orvane::norix::marshalling::isLowerFirst(#name, #Suffix)},

#define ORVANE_NO_FIELDS(F)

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

// What the record's header declares: the descriptor's constant parts, the look-ups and the members with their
// accessors. The definition line (below) supplies the rest.
#define ORVANE_RECORD_DECLARATION_(Class, Base, TypeId, Abstract, FIELDS)                    \
 public:                                                                                     \
  using Self = Class;                                                                        \
  using Super = Base;                                                                        \
  static constexpr std::string_view kOrvaneSimpleName = #Class;                              \
  static constexpr std::string_view kOrvaneTypeId = TypeId;                                  \
  static constexpr ::orvane::norix::marshalling::Contract kOrvaneContract = kRecordContract; \
  static constexpr bool kOrvaneAbstract = Abstract;                                          \
  static const ::orvane::norix::marshalling::TypeInfo& staticType();                         \
  const ::orvane::norix::marshalling::TypeInfo& typeInfo() const override;                   \
  ORVANE_ACCESSORS_BEGIN_                                                                    \
  FIELDS(ORVANE_ACCESSORS_)                                                                  \
  ORVANE_ACCESSORS_END_                                                                      \
                                                                                             \
 private:                                                                                    \
  static const bool orvaneRegistered_;                                                       \
                                                                                             \
 public:

#define ORVANE_RECORD(Class, Base, TypeId, FIELDS) ORVANE_RECORD_DECLARATION_(Class, Base, TypeId, false, FIELDS)

#define ORVANE_ABSTRACT_RECORD(Class, Base, TypeId, FIELDS) \
  ORVANE_RECORD_DECLARATION_(Class, Base, TypeId, true, FIELDS)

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
        qualifiedName};                                                                             \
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
        #Class};                                                                                    \
    return info;                                                                                    \
  }                                                                                                 \
  const ::orvane::norix::marshalling::TypeInfo& typeInfo() const override { return staticType(); }  \
  ORVANE_ACCESSORS_BEGIN_                                                                           \
  FIELDS(ORVANE_ACCESSORS_)                                                                         \
  ORVANE_ACCESSORS_END_                                                                             \
 public:

}  // namespace orvane::norix::marshalling
