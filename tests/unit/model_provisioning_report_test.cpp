// Account provisioning reports: entries, their summary answers and the failed entries.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/provisioning/AccountProvisioningStatusReport.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::provisioning;
using R = AccountProvisioningResult;

// An entry without values writes nothing but its $type, whereas a new report already holds an
// empty list and writes it as [].
TEST(AccountProvisioningReport, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountProvisioningStatus{}),
            R"({"$type":"provisioning.AccountProvisioningStatus"})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(AccountProvisioningStatusReport{}),
            R"({"$type":"provisioning.AccountProvisioningStatusReport","status":[]})");
}

// The type of the second argument picks the constructor, and with it the target that is set; the
// other target stays null. Comparing the pointers shows that the entry refers to the very object
// passed in, not to a copy.
TEST(AccountProvisioningStatus, ConvenienceConstructorsSetOneTarget) {
  auto group = std::make_shared<group::ProvisioningGroup>();
  AccountProvisioningStatus forGroup(R::OK, group, "done");
  EXPECT_EQ(forGroup.getProvisioningGroup(), group);
  EXPECT_EQ(forGroup.getProvisionedSystem(), nullptr);
  EXPECT_EQ(forGroup.getDescription(), "done");

  auto system = std::make_shared<ProvisionedSystemPrimer>();
  // The description is optional, so a target can be reported without any text.
  AccountProvisioningStatus forSystem(R::CONFIGURATION_REQUIRED, system, std::nullopt);
  EXPECT_EQ(forSystem.getProvisionedSystem(), system);
  EXPECT_EQ(forSystem.getProvisioningGroup(), nullptr);
  EXPECT_EQ(forSystem.getResult(), R::CONFIGURATION_REQUIRED);
}

TEST(AccountProvisioningStatus, EntryTests) {
  // The last round has no result. An empty optional equals none of the three values, so all three
  // tests must then answer false instead of failing or falling back to one of them.
  for (Opt<R> result : {Opt<R>(R::OK), Opt<R>(R::CONFIGURATION_REQUIRED), Opt<R>(R::ERROR), Opt<R>()}) {
    AccountProvisioningStatus s;
    s.setResult(result);
    EXPECT_EQ(s.isOk(), result == R::OK);
    EXPECT_EQ(s.isConfigurationRequired(), result == R::CONFIGURATION_REQUIRED);
    EXPECT_EQ(s.isError(), result == R::ERROR);
  }
}

// Takes a plain string, so each entry made here has a description. The summary test relies on that
// when it dereferences the description of a failed entry.
Ref<AccountProvisioningStatus> entry(Opt<R> result, std::string description) {
  auto s = std::make_shared<AccountProvisioningStatus>();
  s->setResult(result);
  s->setDescription(std::move(description));
  return s;
}

// One list of entries with the answers expected of a report over it. An element of entries may be
// null, as in "missing_entry".
struct SummaryCase {
  // Also used as the test name, so it must be unique and made of letters, digits and underscores.
  const char* name;
  std::vector<Ref<AccountProvisioningStatus>> entries;
  bool allOk, anyOk, anyError, configurationRequired;
  std::vector<std::string> errors;  // descriptions of the failed entries, in order
};

// Prints the short name on failure, as the entries themselves would show up only as pointers.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class ReportSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ReportSummary, Answers) {
  const SummaryCase& c = GetParam();
  AccountProvisioningStatusReport report(c.entries);
  EXPECT_EQ(report.isAllOk(), c.allOk);
  EXPECT_EQ(report.isAnyOk(), c.anyOk);
  EXPECT_EQ(report.isAnyError(), c.anyError);
  EXPECT_EQ(report.isConfigurationRequired(), c.configurationRequired);
  std::vector<std::string> errors;
  // Dereferences both the entry and its description, so the list of failures must leave out null
  // entries. The "missing_entry" case depends on this: from a null and an error "e" it expects
  // just "e".
  for (const auto& e : report.getAllErrorStatus()) errors.push_back(*e->getDescription());
  EXPECT_EQ(errors, c.errors);
  EXPECT_EQ(report.getStatus()->size(), c.entries.size());  // the tests leave the report alone
}

// "empty" is all OK though no entry is OK, since nothing contradicts it. An entry without a
// result, or a null one, spoils all OK but counts neither as an error nor as required
// configuration. In "error_ok_error" the failures keep the order of the list, "first" before
// "third".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportSummary,
    ::testing::Values(
        SummaryCase{"empty", {}, true, false, false, false, {}},
        SummaryCase{"ok_and_configuration",
                    {entry(R::OK, "a"), entry(R::CONFIGURATION_REQUIRED, "b")},
                    false,
                    true,
                    false,
                    true,
                    {}},
        SummaryCase{"error_ok_error",
                    {entry(R::ERROR, "first"), entry(R::OK, "ok"), entry(R::ERROR, "third")},
                    false,
                    true,
                    true,
                    false,
                    {"first", "third"}},
        SummaryCase{"all_configuration",
                    {entry(R::CONFIGURATION_REQUIRED, "a"), entry(R::CONFIGURATION_REQUIRED, "b")},
                    false,
                    false,
                    false,
                    true,
                    {}},
        SummaryCase{"all_ok", {entry(R::OK, "a"), entry(R::OK, "b")}, true, true, false, false, {}},
        SummaryCase{
            "entry_without_result", {entry(R::OK, "a"), entry(std::nullopt, "b")}, false, true, false, false, {}},
        SummaryCase{"missing_entry", {nullptr, entry(R::ERROR, "e")}, false, false, true, false, {"e"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccountProvisioningStatusReport, ReportWithoutListIsEmpty) {
  AccountProvisioningStatusReport report;
  // Removes the list itself, which differs from the empty list a new report starts with. The
  // answers must match those of the "empty" case above.
  report.setStatus(std::nullopt);
  EXPECT_TRUE(report.isAllOk());
  EXPECT_FALSE(report.isAnyOk());
  EXPECT_FALSE(report.isAnyError());
  EXPECT_FALSE(report.isConfigurationRequired());
  EXPECT_TRUE(report.getAllErrorStatus().empty());
}

TEST(AccountProvisioningStatusReport, FailedEntriesAreAListOfTheirOwn) {
  AccountProvisioningStatusReport report({entry(R::ERROR, "e")});
  // The result is a separate vector, so clearing it must neither shorten the report's list nor
  // change what a second call returns.
  auto errors = report.getAllErrorStatus();
  errors.clear();
  EXPECT_EQ(report.getStatus()->size(), 1u);
  EXPECT_EQ(report.getAllErrorStatus().size(), 1u);
}

// As the provisioning commands name a failure: the group, the group on the system and the system.
TEST(AccountProvisioningStatusReport, ReadFailureNamesGroupGroupOnSystemAndSystem) {
  // Two entries: an OK one that targets a system directly, and a failed one that targets a group.
  // The second gives its system only inside groupOnSystem.
  const std::string json =
      R"({"$type":"provisioning.AccountProvisioningStatusReport","status":[)"
      R"({"$type":"provisioning.AccountProvisioningStatus","result":"OK","provisionedSystem":)"
      R"({"$type":"provisioning.ProvisionedSystemPrimer","name":"AD"}},)"
      R"({"$type":"provisioning.AccountProvisioningStatus","result":"ERROR","provisioningGroup":)"
      R"({"$type":"group.ProvisioningGroup","groupOnSystem":{"$type":"provisioning.GroupOnSystem",)"
      R"("type":"GROUP_GLOBAL_SECURITY","shortNameInSystem":"ops","system":)"
      R"({"$type":"provisioning.ProvisionedSystemPrimer","name":"AD"}},"group":{"$type":"group.GroupPrimer",)"
      R"("name":"Ops"}},"description":"timeout"}]})";
  // Read through the base type, so the $type in the text has to select the report class; the cast
  // below checks that it did.
  auto report = ObjectMapper::readValue<Ref<orvane::norix::restcontract::NonLinkable>>(json);
  auto read = std::dynamic_pointer_cast<AccountProvisioningStatusReport>(report);
  ASSERT_TRUE(read);
  auto errors = read->getAllErrorStatus();
  // Must stop the test on a wrong size, as front() on an empty vector is undefined.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front()->getDescription(), "timeout");
  const auto& failed = errors.front()->getProvisioningGroup();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->getGroup()->getName(), "Ops");
  // The text has no displayName, and the short name "ops" must not stand in for it.
  EXPECT_EQ(failed->getGroupOnSystem()->getDisplayName(), std::nullopt);
  EXPECT_EQ(failed->getGroupOnSystem()->getShortNameInSystem(), "ops");
  // The provisioning group has no system member in the text, so this answer has to come from its
  // group on the system.
  EXPECT_EQ(failed->getSystem()->getName(), "AD");
}

}  // namespace
