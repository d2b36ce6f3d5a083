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
// and, in the one unit of its area that defines the area's records (auth/Records.cpp), which includes
// norix/marshalling/RecordCodecs.h:
//
//   ORVANE_DEFINE_RECORD(AccountPrimer, ORVANE_FIELDS_AccountPrimer)
//
// This header is the light part that every record header needs: the descriptor types, the record base, the
// registry and the declaration macros. The codecs and the definition macros are in RecordCodecs.h, which only the
// units that define records or read and write JSON include, so the codecs of a record are compiled once, in its
// area's unit, and not again in every unit that names the record. Enumerations are declared with Enum.h. The definition
// line holds the type descriptor, the field table and the registration; a record whose line is missing fails to link
// (its typeInfo() is undefined), one defined twice is a duplicate definition.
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
// Records whose type is a class template use ORVANE_TEMPLATE_RECORD of RecordCodecs.h (never registered, no type id,
// defined in the header as a template must be).
#include <charconv>
#include <cstdint>
#include <functional>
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
#include "norix/marshalling/OrderedContainers.h"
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
class JsonValue;
class JsonWriter;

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
  std::size_t size = 0;            // what one record of the type takes in place (its sizeof)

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

template <class T>
struct ValueEquals<std::shared_ptr<T>> {
  bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const {
    if (!a || !b) return a == b;
    return dynamic_cast<const Record&>(*a).equals(dynamic_cast<const Record&>(*b));
  }
};

// --- the declaration macros -----------------------------------------------------------------------------------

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

#define ORVANE_NO_FIELDS(F)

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

}  // namespace orvane::norix::marshalling
