#pragma once
// What owns a vault: accounts, groups, OAuth 2.0 client applications and the record of a deleted holder. The
// vault resource lives under its holder.
#include "norix/restcontract/ILinkable.h"

namespace orvane::servicecontract::model::vault {

class VaultHolder : public virtual norix::restcontract::ILinkable {};

}  // namespace orvane::servicecontract::model::vault
