#pragma once
// An identity source that is synchronised on a schedule.
#include "norix/marshalling/Record.h"

namespace orvane::servicecontract::model::identitysource {

class SyncedIdentitySource {
 public:
  virtual ~SyncedIdentitySource() = default;
  // The schedule of the synchronisation, as the server keeps it.
  virtual const norix::marshalling::Text& getSchedule() const = 0;
};

}  // namespace orvane::servicecontract::model::identitysource
