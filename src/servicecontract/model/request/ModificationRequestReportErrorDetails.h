#pragma once
// One error kind of a modification request report with the names of the objects it concerns.
#include <string>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequestReportError.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::List;
using norix::marshalling::Opt;

#define ORVANE_FIELDS_ModificationRequestReportErrorDetails(F)             \
  F(get, Error, error, ORVANE_ABSENT, Opt<ModificationRequestReportError>) \
  F(get, Names, names, ORVANE_EMPTY, List<std::string>)

class ModificationRequestReportErrorDetails : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ModificationRequestReportErrorDetails, norix::restcontract::NonLinkable,
                "request.ModificationRequestReportErrorDetails", ORVANE_FIELDS_ModificationRequestReportErrorDetails)

 public:
  ModificationRequestReportErrorDetails() = default;
  explicit ModificationRequestReportErrorDetails(ModificationRequestReportError error) : m_error(error) {}

  // "<ModificationRequestReportErrorDetails error=KIND names=[a, b]>", "null" for what is absent.
  std::string toString() const override;
};

}  // namespace orvane::servicecontract::model::request
