#pragma once
// The base of marker types without members that stand for roles and rights rather than records; like every
// linkable record they are Secured, so a permission text can name them as its entity.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/ILinkable.h"

namespace orvane::norix::restcontract {

class SecurityKeys : public marshalling::Record, public virtual Secured {
  ORVANE_ABSTRACT_RECORD(SecurityKeys, marshalling::Record, "SecurityKeys", ORVANE_NO_FIELDS)

 protected:
  SecurityKeys() = default;
};

}  // namespace orvane::norix::restcontract
