#pragma once
// The interfaces of addressable records: `Secured` (what a permission can name), `Omschrijfbaar` (has a display
// text) and `ILinkable` (has links and permissions).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Link.h"
#include "norix/restcontract/model/auth/Permission.h"

namespace orvane::norix::restcontract {

// The marker of the types that a permission can name: every linkable record and every SecurityKeys marker.
class Secured {
 public:
  static constexpr bool kOrvaneSecured = true;
  virtual ~Secured() = default;
};

class Omschrijfbaar {
 public:
  virtual ~Omschrijfbaar() = default;
  // The record's display text, or absent.
  virtual std::optional<std::string> toOmschrijving() const = 0;
};

class ILinkable : public virtual Secured, public virtual Omschrijfbaar, public marshalling::TypedPlaceMarker {
 public:
  virtual std::optional<Link> getLink(std::string_view rel) const = 0;
  virtual const marshalling::List<marshalling::Ref<model::auth::Permission>>& getPermissions() const = 0;
  virtual std::optional<Link> self() const = 0;
  virtual std::optional<Link> koppeling() const = 0;
};

}  // namespace orvane::norix::restcontract
