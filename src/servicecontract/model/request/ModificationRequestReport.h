#pragma once
// What carrying out a modification request brings about: a verdict, and one entry per object that the request
// touches, in the order in which the objects were first recorded. Recording an error turns the verdict to
// CANNOT_BE_EXECUTED; only the setter turns it back.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/request/ModificationRequestReportConclusion.h"
#include "servicecontract/model/request/ModificationRequestReportObjectChangeDetails.h"

namespace orvane::servicecontract::model::request {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::OrderedSet;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_ModificationRequestReport(F)                                                                  \
  F(get, Conclusion, conclusion, ModificationRequestReportConclusion::OK, Opt<ModificationRequestReportConclusion>) \
  F(get, ChangeDetails, changeDetails, ORVANE_EMPTY, List<Ref<ModificationRequestReportObjectChangeDetails>>)

class ModificationRequestReport : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ModificationRequestReport, norix::restcontract::NonLinkable, "request.ModificationRequestReport",
                ORVANE_FIELDS_ModificationRequestReport)

 public:
  using Change = ModificationRequestReportChange;
  using Error = ModificationRequestReportError;
  using Details = ModificationRequestReportChangeDetails;
  using Descriptions = Details::Descriptions;

  // Records a change on the entry of `name` (created at the end when there is none). A detail equal to one the
  // entry holds already is dropped.
  void change(Change kind, const std::string& name);
  void change(Change kind, const std::string& name, Text objectName, Text subjectName);
  void change(Change kind, const std::string& name, Text objectName, Text subjectName, Descriptions descriptions);
  // Records an error on the entry of `name` as `change` does, and turns the verdict to CANNOT_BE_EXECUTED.
  void error(Error kind, const std::string& name);
  void error(Error kind, const std::string& name, Text objectName, Text subjectName);
  void error(Error kind, const std::string& name, Descriptions descriptions);
  void error(Error kind, const std::string& name, Text objectName, Text subjectName, Descriptions descriptions);
  // One error per name, in list order; an empty list records nothing.
  void error(Error kind, const std::vector<std::string>& names);
  void error(Error kind, const std::vector<std::string>& names, Text objectName, Text subjectName);
  // Makes sure an entry of `name` exists, adding no detail.
  void emptyChange(const std::string& name);

  bool isOk() const { return getConclusion() == ModificationRequestReportConclusion::OK; }
  // Whether the report has no entry at all (an entry without details counts).
  bool hasNoChanges() const { return !getChangeDetails() || getChangeDetails()->empty(); }
  bool containsError(Error kind) const;
  // The names of the entries with an error of this kind, in entry order.
  std::vector<std::string> getNamesForError(Error kind) const;
  // The change kinds of every detail of the entries of `name`; an error detail adds the absent kind.
  std::set<Opt<Change>> changesFor(std::string_view name) const;
  // The live detail set of the first entry of `name`, or null when there is none.
  OrderedSet<Ref<Details>>* getChangesForObject(std::string_view name);
  bool objectContainsChange(std::string_view name, Change kind) const;
  bool objectContainsError(std::string_view name, Error kind) const;

 private:
  ModificationRequestReportObjectChangeDetails& entryFor(const std::string& name);
  void add(const std::string& name, Ref<Details> detail);
};

}  // namespace orvane::servicecontract::model::request
