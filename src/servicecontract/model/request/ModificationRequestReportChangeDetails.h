#pragma once
// One detail of an entry of a modification request report: a change, or an error that keeps the request from
// being carried out, with the further object and subject it names. Two details are equal when they are of the
// same sort and kind and name the same object and subject; their descriptions do not count.
#include <cstddef>
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequestReportChange.h"
#include "servicecontract/model/request/ModificationRequestReportChangeDescription.h"
#include "servicecontract/model/request/ModificationRequestReportError.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_ModificationRequestReportChangeDetails(F)               \
  F(get, Change, change, ORVANE_ABSENT, Opt<ModificationRequestReportChange>) \
  F(get, Error, error, ORVANE_ABSENT, Opt<ModificationRequestReportError>)    \
  F(get, ObjectName, objectName, ORVANE_ABSENT, Text)                         \
  F(get, SubjectName, subjectName, ORVANE_ABSENT, Text)                       \
  F(get, AdditionalDescriptions, additionalDescriptions, ORVANE_ABSENT,       \
    List<Ref<ModificationRequestReportChangeDescription>>)

class ModificationRequestReportChangeDetails : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ModificationRequestReportChangeDetails, norix::restcontract::NonLinkable,
                "request.ModificationRequestReportChangeDetails", ORVANE_FIELDS_ModificationRequestReportChangeDetails)

 public:
  using Descriptions = List<Ref<ModificationRequestReportChangeDescription>>;

  ModificationRequestReportChangeDetails() = default;
  ModificationRequestReportChangeDetails(ModificationRequestReportChange change, Text objectName, Text subjectName,
                                         Descriptions descriptions = std::nullopt)
      : m_change(change),
        m_objectName(std::move(objectName)),
        m_subjectName(std::move(subjectName)),
        m_additionalDescriptions(std::move(descriptions)) {}
  ModificationRequestReportChangeDetails(ModificationRequestReportError error, Text objectName, Text subjectName,
                                         Descriptions descriptions = std::nullopt)
      : m_error(error),
        m_objectName(std::move(objectName)),
        m_subjectName(std::move(subjectName)),
        m_additionalDescriptions(std::move(descriptions)) {}

  // An error detail is one with an error kind; any other is a change detail.
  bool isError() const { return getError().has_value(); }

  bool equals(const norix::marshalling::Record& other) const override;
  std::size_t hashCode() const override;
  // "Change[KIND, objectName, subjectName]" or "Error[KIND, objectName, subjectName]", "null" for what is absent.
  std::string toString() const override;
};

}  // namespace orvane::servicecontract::model::request
