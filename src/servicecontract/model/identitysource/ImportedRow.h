#pragma once
// One row of an imported document, with the account it was matched to.
#include <cstdint>
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/identitysource/ImportedRowStatus.h"

namespace orvane::servicecontract::model::identitysource {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;

// A new row has no cells list at all.
#define ORVANE_FIELDS_ImportedRow(F)                                              \
  F(get, Status, status, ORVANE_ABSENT, Opt<ImportedRowStatus>)                   \
  F(get, Index, index, 0, std::int32_t)                                           \
  F(get, MatchedAccount, matchedAccount, ORVANE_ABSENT, Ref<auth::AccountPrimer>) \
  F(get, Cells, cells, ORVANE_ABSENT, List<std::string>)

class ImportedRow : public norix::restcontract::Linkable {
  ORVANE_RECORD(ImportedRow, norix::restcontract::Linkable, "identitysource.ImportedRow", ORVANE_FIELDS_ImportedRow)
};

}  // namespace orvane::servicecontract::model::identitysource
