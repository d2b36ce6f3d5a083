#pragma once
// The two bases of every server record: `Linkable` for resources that are addressed through links, `NonLinkable`
// for plain records that travel inside others. Both carry "$type" wherever they stand.
#include <optional>
#include <string>
#include <string_view>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/ILinkable.h"
#include "norix/restcontract/Link.h"
#include "norix/restcontract/model/auth/Permission.h"

namespace orvane::norix::restcontract {

using marshalling::AnyValue;
using marshalling::List;
using marshalling::Map;
using marshalling::Ref;

// Names one kind of additional object and the type of its value (a record type, or AnyValue for any value).
template <class T>
struct AdditionalObjectKey {
  std::optional<std::string> name;
  AdditionalObjectKey() = default;
  explicit AdditionalObjectKey(std::string n) : name(std::move(n)) {}
};

#define ORVANE_FIELDS_Linkable(F)                                                    \
  F(get, Links, links, ORVANE_EMPTY, List<Link>)                                     \
  F(get, Permissions, permissions, ORVANE_EMPTY, List<Ref<model::auth::Permission>>) \
  F(get, AdditionalObjects, additionalObjects, ORVANE_EMPTY, Map<std::string, AnyValue>)

class Linkable : public marshalling::Record, public virtual ILinkable {
  ORVANE_ABSTRACT_RECORD(Linkable, marshalling::Record, "Linkable", ORVANE_FIELDS_Linkable)

 public:
  std::optional<std::string> toOmschrijving() const override { return std::nullopt; }
  // The first link with this relation (exact comparison), or absent.
  std::optional<Link> getLink(std::string_view rel) const override;
  std::optional<Link> self() const override { return getLink(Link::SELF); }
  std::optional<Link> koppeling() const override { return getLink(Link::KOPPELING); }
  std::optional<Link> identiteit() const { return getLink(Link::IDENTITEIT); }
  // Replaces the first link of the same relation, appending the new one at the end.
  void setLink(Link link);

  // True when any entry of `permissions` grants the operation.
  bool isAllowed(model::auth::PermittedOperation operation) const;
  // Offers the permission to the entries in order (Permission::merge, with `contracts` for the entity look-up);
  // the first that takes it in ends the call, otherwise it is appended.
  void addPermission(Ref<model::auth::Permission> permission, const security::EntityResolver& contracts);

  // The additional object stored under the key's name, as the key's value type; absent when there is none or
  // when it has another type.
  template <class T>
  Ref<T> getAdditionalObjects(const AdditionalObjectKey<T>& key) const {
    const AnyValue* v = findAdditionalObject(key.name);
    if (!v || !v->record) return nullptr;
    return std::dynamic_pointer_cast<T>(v->record);
  }
  std::optional<AnyValue> getAdditionalObjects(const AdditionalObjectKey<AnyValue>& key) const {
    const AnyValue* v = findAdditionalObject(key.name);
    if (!v) return std::nullopt;
    return *v;
  }

  // Equal by the "self" link (and "koppeling" link), never by members.
  bool equals(const Record& other) const override;
  std::size_t hashCode() const override;
  // SimpleName(display text)@<link .../>
  std::string toString() const override;

 protected:
  Linkable() = default;
  Linkable(const Linkable&) = default;
  Linkable& operator=(const Linkable&) = default;

 private:
  const AnyValue* findAdditionalObject(const std::optional<std::string>& name) const;
};

class NonLinkable : public marshalling::Record, public marshalling::TypedPlaceMarker {
  ORVANE_ABSTRACT_RECORD(NonLinkable, marshalling::Record, "NonLinkable", ORVANE_NO_FIELDS)

 protected:
  NonLinkable() = default;
  NonLinkable(const NonLinkable&) = default;
  NonLinkable& operator=(const NonLinkable&) = default;
};

}  // namespace orvane::norix::restcontract
