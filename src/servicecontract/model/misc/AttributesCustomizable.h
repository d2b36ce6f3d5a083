#pragma once
// A record that carries a list of attribute customizations; reached through this interface without knowing the
// record's kind. A record whose macro-declared member is `attributes` answers it with its generated accessors,
// which override these operations by signature; a record that keeps the list under another member name
// implements the three operations over that member.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/ILinkable.h"

namespace orvane::servicecontract::model::misc {

class AttributeCustomization;

class AttributesCustomizable : public virtual norix::restcontract::ILinkable {
 public:
  using Attributes = norix::marshalling::List<norix::marshalling::Ref<AttributeCustomization>>;

  // The record's own list, not a copy.
  virtual const Attributes& getAttributes() const = 0;
  virtual Attributes& getAttributes() = 0;
  // Replaces the record's list with the given one.
  virtual void setAttributes(Attributes attributes) = 0;
};

}  // namespace orvane::servicecontract::model::misc
