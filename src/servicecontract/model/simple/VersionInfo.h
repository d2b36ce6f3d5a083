/*
 * Pairs the server's version text with a list of contract version numbers in one record.
 */
#pragma once
// The server's version information: the answer of the version request "info".
#include <cstdint>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::simple {

using norix::marshalling::List;
using norix::marshalling::Text;

// The defaults differ: the version text starts absent, while the contract versions start as a list
// without elements.
#define ORVANE_FIELDS_VersionInfo(F)                        \
  F(get, OrvaneVersion, orvaneVersion, ORVANE_ABSENT, Text) \
  F(get, ContractVersions, contractVersions, ORVANE_EMPTY, List<std::int32_t>)

class VersionInfo : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(VersionInfo, norix::restcontract::NonLinkable, "simple.VersionInfo", ORVANE_FIELDS_VersionInfo)
};

}  // namespace orvane::servicecontract::model::simple
