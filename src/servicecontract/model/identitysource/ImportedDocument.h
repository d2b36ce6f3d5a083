/*
 * A linkable record that adds only a creation time; the content of the document is not a member,
 * and its rows have a record of their own, ImportedRow.
 */
#pragma once
// A document imported into an identity source.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::identitysource {

using norix::marshalling::Instant;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_ImportedDocument(F) F(get, CreatedAt, createdAt, ORVANE_ABSENT, Opt<Instant>)

class ImportedDocument : public norix::restcontract::Linkable {
  ORVANE_RECORD(ImportedDocument, norix::restcontract::Linkable, "identitysource.ImportedDocument",
                ORVANE_FIELDS_ImportedDocument)
};

}  // namespace orvane::servicecontract::model::identitysource
