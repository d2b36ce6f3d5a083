// The impact report of a modification request: building it entry by entry, its queries, the equality and text
// of its details, and its JSON form.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/request/ModificationRequestReport.h"
#include "servicecontract/model/request/ModificationRequestReportErrorDetails.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::request;
using orvane::norix::marshalling::enumValues;
using orvane::norix::marshalling::Opt;
using C = ModificationRequestReportChange;
using E = ModificationRequestReportError;
using Details = ModificationRequestReportChangeDetails;

// Builds impact reports with change, error and emptyChange, then checks the entries, the queries
// and the verdict. A report holds one entry per object name, and an entry holds a set of details
// in which equal ones collapse; equality leaves the descriptions out. Recording an error also
// turns the verdict, but the verdict is a field of its own and is not worked out from the details.
// The JSON tests pass the same structure through text, and the last tests fix the text forms and
// the enum sizes.
std::vector<std::string> entryNames(const ModificationRequestReport& report) {
  std::vector<std::string> out;
  for (const auto& entry : *report.getChangeDetails()) out.push_back(entry->getName().value_or("<none>"));
  return out;
}

// Refers to the entry inside the report, so the report must outlive the reference. An index past
// the end throws because of at().
const ModificationRequestReportObjectChangeDetails& entry(const ModificationRequestReport& report, std::size_t i) {
  return *report.getChangeDetails()->at(i);
}

TEST(ReportJson, DefaultsOnlyGoldenWrites) {
  // A new report already has the conclusion OK and an empty list, and both are written.
  EXPECT_EQ(write(ModificationRequestReport{}),
            R"({"$type":"request.ModificationRequestReport","conclusion":"OK","changeDetails":[]})");
  EXPECT_EQ(write(ModificationRequestReportObjectChangeDetails{}),
            R"({"$type":"request.ModificationRequestReportObjectChangeDetails","changeDetails":[]})");
  EXPECT_EQ(write(Details{}), R"({"$type":"request.ModificationRequestReportChangeDetails"})");
  EXPECT_EQ(write(ModificationRequestReportChangeDescription{}),
            R"({"$type":"request.ModificationRequestReportChangeDescription","isKey":false})");
  EXPECT_EQ(write(ModificationRequestReportErrorDetails{}),
            R"({"$type":"request.ModificationRequestReportErrorDetails","names":[]})");
}

// Takes a report with one change and one error through text and asks the copy, so the queries must
// work on read data just as on recorded data.
TEST(ReportJson, ReportReadBackAnswersItsQueries) {
  ModificationRequestReport report;
  // The fourth argument, the subject, is absent; it has to be passed explicitly to reach the
  // descriptions behind it.
  report.change(C::GROUP_MADE_PUBLIC, "Sales", "obj", std::nullopt,
                std::vector<Ref<ModificationRequestReportChangeDescription>>{
                    ModificationRequestReportChangeDescription::of(true, "report.key")});
  report.error(E::GROUP_OWNS_OU, "Finance", "Finance", "Admins");
  auto back = readAs<ModificationRequestReport, NonLinkable>(write(report));
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->isOk());
  EXPECT_TRUE(back->objectContainsChange("Sales", C::GROUP_MADE_PUBLIC));
  EXPECT_TRUE(back->containsError(E::GROUP_OWNS_OU));
}

// A missing conclusion reads as OK. The two details in the second text are equal, and since they
// are kept in a set, only one is left after reading.
TEST(ReportJson, ReadWithoutConclusionIsOkAndDuplicateDetailsCollapse) {
  auto report = readAs<ModificationRequestReport, NonLinkable>(R"({"$type":"request.ModificationRequestReport"})");
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->isOk());
  auto entryRead = readAs<ModificationRequestReportObjectChangeDetails, NonLinkable>(
      R"({"$type":"request.ModificationRequestReportObjectChangeDetails","name":"x","changeDetails":[)"
      R"({"$type":"request.ModificationRequestReportChangeDetails","change":"GROUP_MADE_PUBLIC"},)"
      R"({"$type":"request.ModificationRequestReportChangeDetails","change":"GROUP_MADE_PUBLIC"}]})");
  ASSERT_TRUE(entryRead);
  EXPECT_EQ(entryRead->getChangeDetails()->size(), 1u);
}

// The text claims OK and lists an error at the same time. Reading keeps both as they stand: isOk
// looks at the conclusion, containsError at the details.
TEST(ReportJson, OkVerdictAndErrorDetailsAreIndependent) {
  auto report = readAs<ModificationRequestReport, NonLinkable>(
      R"({"$type":"request.ModificationRequestReport","conclusion":"OK","changeDetails":[)"
      R"({"$type":"request.ModificationRequestReportObjectChangeDetails","name":"x","changeDetails":[)"
      R"({"$type":"request.ModificationRequestReportChangeDetails","error":"MULTIPLE_OUS"}]}]})");
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->isOk());
  EXPECT_TRUE(report->containsError(E::MULTIPLE_OUS));
}

TEST(ReportBuilding, NewReportAnswersEmpty) {
  ModificationRequestReport report;
  EXPECT_TRUE(report.isOk());
  EXPECT_TRUE(report.hasNoChanges());
  EXPECT_FALSE(report.containsError(E::GROUP_OWNS_OU));
  EXPECT_TRUE(report.getNamesForError(E::GROUP_OWNS_OU).empty());
  EXPECT_TRUE(report.changesFor("x").empty());
  // An unknown object gives a null pointer here but an empty set from changesFor, so callers of
  // this method have to check before they use the result.
  EXPECT_EQ(report.getChangesForObject("x"), nullptr);
  EXPECT_FALSE(report.objectContainsChange("x", C::GROUP_MADE_PUBLIC));
  EXPECT_FALSE(report.objectContainsError("x", E::GROUP_OWNS_OU));
}

// Recording "A" again adds to its first entry and does not move it, and "sales" and "Sales" stay
// two entries because case counts.
TEST(ReportBuilding, EntriesInOrderOfFirstRecordAndNamesCompareExactly) {
  ModificationRequestReport report;
  report.change(C::ACCOUNT_REMOVED_FROM_GROUP, "A");
  report.change(C::GROUP_NESTING_REMOVED, "B");
  report.change(C::GROUP_MADE_PUBLIC, "A");
  report.change(C::GROUP_MADE_PUBLIC, "sales");
  report.change(C::GROUP_MADE_PUBLIC, "Sales");
  EXPECT_EQ(entryNames(report), (std::vector<std::string>{"A", "B", "sales", "Sales"}));
  EXPECT_EQ(entry(report, 0).getChangeDetails()->size(), 2u);
  // Changes alone, however many, leave the verdict at OK.
  EXPECT_TRUE(report.isOk());
}

// The second detail differs from the first only in its descriptions, which equality ignores, so it
// is dropped and "first" stays.
TEST(ReportBuilding, EqualDetailKeepsTheFirstWithItsDescriptions) {
  ModificationRequestReport report;
  auto first = std::vector<Ref<ModificationRequestReportChangeDescription>>{
      ModificationRequestReportChangeDescription::of(false, "first")};
  auto second = std::vector<Ref<ModificationRequestReportChangeDescription>>{
      ModificationRequestReportChangeDescription::of(false, "second")};
  report.change(C::GROUP_MADE_PUBLIC, "A", "o", "s", first);
  report.change(C::GROUP_MADE_PUBLIC, "A", "o", "s", second);
  // Points to the entry's own set and not to a copy, so the later sizes are read through it
  // without asking again.
  auto* details = report.getChangesForObject("A");
  ASSERT_TRUE(details);
  ASSERT_EQ(details->size(), 1u);
  EXPECT_EQ((*details->begin())->getAdditionalDescriptions()->front()->getValue(), "first");
  report.change(C::GROUP_MADE_PUBLIC, "A", "o", "other");
  EXPECT_EQ(details->size(), 2u);  // the live set of the entry
  report.error(E::GROUP_OWNS_OU, "A", "o", "s");
  report.change(C::ACCOUNT_REMOVED_FROM_GROUP, "A", "o", "s");
  // Four distinct details: the public change with subject "s", the same with "other", the error,
  // and the removed account. Object and subject are the same in three of them, so the kind alone
  // keeps those apart.
  EXPECT_EQ(details->size(), 4u);
}

TEST(ReportBuilding, EmptyChangeMakesAnEntryWithoutDetails) {
  ModificationRequestReport report;
  report.emptyChange("x");
  // An entry counts as a change for the report even when it has no details, whereas the entry
  // itself answers that it has none.
  EXPECT_FALSE(report.hasNoChanges());
  EXPECT_TRUE(report.isOk());
  EXPECT_TRUE(entry(report, 0).hasNoChanges());
  report.change(C::GROUP_MADE_PUBLIC, "x");
  // On a name that is already known this neither adds a second entry nor clears the details
  // recorded before.
  report.emptyChange("x");
  EXPECT_EQ(report.getChangeDetails()->size(), 1u);
  EXPECT_EQ(entry(report, 0).getChangeDetails()->size(), 1u);
}

TEST(ReportBuilding, ErrorsOverNamesSetTheVerdict) {
  ModificationRequestReport report;
  // Without names nothing is recorded, and the verdict does not turn either.
  report.error(E::MULTIPLE_OUS, std::vector<std::string>{});
  EXPECT_TRUE(report.isOk());
  EXPECT_TRUE(report.hasNoChanges());
  // The repeated "x" leads to the existing entry and an equal detail, so the result is two entries
  // in order of first mention, with one detail each.
  report.error(E::MULTIPLE_OUS, std::vector<std::string>{"x", "y", "x"});
  EXPECT_FALSE(report.isOk());
  EXPECT_EQ(report.getConclusion(), ModificationRequestReportConclusion::CANNOT_BE_EXECUTED);
  EXPECT_EQ(entryNames(report), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(entry(report, 0).getChangeDetails()->size(), 1u);
  EXPECT_EQ(report.getNamesForError(E::MULTIPLE_OUS), (std::vector<std::string>{"x", "y"}));
  report.error(E::MULTIPLE_OUS, "x");
  EXPECT_EQ(entry(report, 0).getChangeDetails()->size(), 1u);
  EXPECT_FALSE(report.isOk());
  report.error(E::GROUP_OWNS_OU, std::vector<std::string>{"z"}, "obj", "subj");
  // The error went to "z" only; "x" has an error of another kind, so the query has to match both
  // name and kind.
  EXPECT_TRUE(report.objectContainsError("z", E::GROUP_OWNS_OU));
  EXPECT_FALSE(report.objectContainsError("x", E::GROUP_OWNS_OU));
}

TEST(ReportBuilding, ErrorAfterSetterTurnsTheVerdictAgain) {
  ModificationRequestReport report;
  report.error(E::WOULD_REMOVE_LAST_MANAGER, "x");
  // The setter overrides the verdict although the error detail is still in the report.
  report.setConclusion(ModificationRequestReportConclusion::OK);
  EXPECT_TRUE(report.isOk());
  report.error(E::WOULD_REMOVE_LAST_MANAGER, "x");  // nothing added, the verdict still turns
  EXPECT_FALSE(report.isOk());
}

TEST(ReportQueries, ChangesForHoldsTheAbsentKindOfAnErrorDetail) {
  ModificationRequestReport report;
  report.change(C::GROUP_MADE_PUBLIC, "A");
  report.error(E::GROUP_OWNS_OU, "A");
  report.change(C::SYSTEM_WILL_BE_REMOVED, "B");
  // An error detail has no change kind and therefore adds an absent value to the set. Callers that
  // go through the result must expect it next to the real kinds.
  EXPECT_EQ(report.changesFor("A"), (std::set<Opt<C>>{C::GROUP_MADE_PUBLIC, std::nullopt}));
  EXPECT_EQ(report.changesFor("B"), (std::set<Opt<C>>{C::SYSTEM_WILL_BE_REMOVED}));
  EXPECT_TRUE(report.changesFor("C").empty());
  EXPECT_TRUE(report.objectContainsChange("A", C::GROUP_MADE_PUBLIC));
  EXPECT_FALSE(report.objectContainsChange("B", C::GROUP_MADE_PUBLIC));
  EXPECT_TRUE(entry(report, 0).detailsHasError(E::GROUP_OWNS_OU));
  EXPECT_FALSE(entry(report, 1).detailsHasError(E::GROUP_OWNS_OU));
}

TEST(ReportQueries, EntriesWithoutANameMatchNoName) {
  ModificationRequestReport report;
  // Adds an entry straight to the report's list, as no name is given that a recording method could
  // use. Searching for "A" must step over it without a match or a failure.
  report.getChangeDetails()->push_back(std::make_shared<ModificationRequestReportObjectChangeDetails>());
  report.change(C::GROUP_MADE_PUBLIC, "A");
  EXPECT_EQ(report.getChangeDetails()->size(), 2u);
  EXPECT_TRUE(report.objectContainsChange("A", C::GROUP_MADE_PUBLIC));
}

// One pair of details with the expected answer; the name labels the case in the test output.
struct EqualityCase {
  const char* name;
  Details a;
  Details b;
  bool equal;
};
// GoogleTest finds this overload by its parameter type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }

class ReportDetailEquality : public ::testing::TestWithParam<EqualityCase> {};

// Asks in both directions, since equality must be symmetric. Hash codes are compared only for
// equal pairs, because unequal details may share a hash.
TEST_P(ReportDetailEquality, ComparesSortKindAndNames) {
  const EqualityCase& c = GetParam();
  EXPECT_EQ(c.a.equals(c.b), c.equal);
  EXPECT_EQ(c.b.equals(c.a), c.equal);
  if (c.equal) {
    EXPECT_EQ(c.a.hashCode(), c.b.hashCode());
  }
}

// The cases vary one part at a time: subject, object, kind, or change against error. In
// "descriptions_ignored" one side has an empty list and the other has none. Names use only letters
// and underscores, as GoogleTest requires for test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportDetailEquality,
    ::testing::Values(EqualityCase{"same_change", Details(C::GROUP_MADE_PUBLIC, "o", "s"),
                                   Details(C::GROUP_MADE_PUBLIC, "o", "s"), true},
                      EqualityCase{"descriptions_ignored",
                                   Details(C::GROUP_MADE_PUBLIC, "o", std::nullopt,
                                           std::vector<Ref<ModificationRequestReportChangeDescription>>{}),
                                   Details(C::GROUP_MADE_PUBLIC, "o", std::nullopt), true},
                      EqualityCase{"other_subject", Details(C::GROUP_MADE_PUBLIC, "o", "s"),
                                   Details(C::GROUP_MADE_PUBLIC, "o", "t"), false},
                      EqualityCase{"absent_and_present", Details(C::GROUP_MADE_PUBLIC, std::nullopt, "s"),
                                   Details(C::GROUP_MADE_PUBLIC, "o", "s"), false},
                      EqualityCase{"other_kind", Details(C::GROUP_MADE_PUBLIC, "o", "s"),
                                   Details(C::GROUP_NESTING_REMOVED, "o", "s"), false},
                      EqualityCase{"change_and_error", Details(C::GROUP_MADE_PUBLIC, "o", "s"),
                                   Details(E::GROUP_OWNS_OU, "o", "s"), false},
                      EqualityCase{"same_error", Details(E::GROUP_OWNS_OU, "o", "s"),
                                   Details(E::GROUP_OWNS_OU, "o", "s"), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportText, DetailsAndErrorDetails) {
  ModificationRequestReport report;
  report.change(C::ACCOUNT_REMOVED_FROM_GROUP, "A");
  EXPECT_EQ((*entry(report, 0).getChangeDetails()->begin())->toString(),
            "Change[ACCOUNT_REMOVED_FROM_GROUP, null, null]");
  EXPECT_EQ(Details(C::GROUP_MADE_PUBLIC, "Sales", std::nullopt).toString(), "Change[GROUP_MADE_PUBLIC, Sales, null]");
  EXPECT_EQ(Details(E::GROUP_OWNS_OU, "Finance", "Admins").toString(), "Error[GROUP_OWNS_OU, Finance, Admins]");
  // A detail with neither change nor error is printed as a change with null in all three places.
  EXPECT_EQ(Details{}.toString(), "Change[null, null, null]");
  EXPECT_EQ(ModificationRequestReportErrorDetails{}.toString(),
            "<ModificationRequestReportErrorDetails error=null names=[]>");
  ModificationRequestReportErrorDetails details(E::MULTIPLE_OUS);
  details.setNames(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(details.toString(), "<ModificationRequestReportErrorDetails error=MULTIPLE_OUS names=[a, b]>");
  // Absent names print as null, while an empty list prints as [], so the text keeps the two apart.
  details.setNames(std::nullopt);
  EXPECT_EQ(details.toString(), "<ModificationRequestReportErrorDetails error=MULTIPLE_OUS names=null>");
}

TEST(ReportEnums, Counts) {
  // The counts fail when a value is added or removed, a reminder to look at the code that depends
  // on the full list.
  EXPECT_EQ(enumValues<ModificationRequestReportChange>().size(), 49u);
  EXPECT_EQ(enumValues<ModificationRequestReportError>().size(), 21u);
  EXPECT_EQ(enumValues<ModificationRequestReportConclusion>().size(), 2u);
  // Pins the last value too, so swapping the end of the list for another value is noticed even if
  // the count stays at 49.
  EXPECT_EQ(enumValues<ModificationRequestReportChange>().back(), C::ORGANIZATIONALUNIT_AUDITORGROUP_WILL_BE_REMOVED);
}

}  // namespace
