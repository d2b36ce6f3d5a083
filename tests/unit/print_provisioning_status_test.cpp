// The provisioning-status printer through the output forms, with the current moment fixed.
#include <sstream>

#include <gtest/gtest.h>

#include "cli/print/OutputForm.h"
#include "cli/print/ProvisioningStatusPrinter.h"

namespace {

using namespace orvane::cli::print;
using namespace std::chrono_literals;
using orvane::norix::marshalling::Instant;
using orvane::norix::marshalling::OrderedSet;
using orvane::servicecontract::model::group::Group;
using orvane::servicecontract::model::group::GroupFolder;
using orvane::servicecontract::model::provisioning::GroupProvisioningStatus;
using orvane::servicecontract::model::provisioning::ProvisioningStatus;
using orvane::servicecontract::model::request::AuthorizingGroupType;

// Checks how provisioning entries turn into status, reason and authorization texts, with the
// printer's clock fixed to this moment so that results do not depend on when the tests run. The
// entry helper builds a record from a few settings, and end times are given relative to the fixed
// moment, on it or just beside it. One test reads the cells straight from the printer, and the
// others go through the output forms. The last covers entries and lists that are missing
// altogether.
const Instant NOW = date::sys_days{date::year{2026} / 5 / 4} + 10h;

// Expected times come from the shared format function, so the tests check which moment is shown
// and not how a time is spelled.
std::string at(Instant instant) { return *CLIObjectPrinterBase::format(instant); }

// The defaults describe a group whose access ended a minute ago and that needs no permission, so a
// case names only what differs. Designated initializers must follow the order of the members, so
// reordering these breaks the cases below.
struct Entry {
  Text name = "Ops";
  bool recordTrail = false;
  bool needsPermission = false;
  std::optional<Instant> endTime = NOW - 1min;
  std::optional<Instant> permissionEnd = std::nullopt;
  Text folder = std::nullopt;
};

std::shared_ptr<GroupProvisioningStatus> entry(const Entry& e) {
  auto g = std::make_shared<Group>();
  g->setUuid("g-1");
  g->setName(e.name);
  g->setRecordTrail(e.recordTrail);
  // The PROVISIONING type is what makes a permission necessary. MEMBERSHIP is present either way,
  // which shows that it does not ask for one by itself.
  g->setAuthorizingGroupTypes(e.needsPermission ? OrderedSet<AuthorizingGroupType>{AuthorizingGroupType::MEMBERSHIP,
                                                                                   AuthorizingGroupType::PROVISIONING}
                                                : OrderedSet<AuthorizingGroupType>{AuthorizingGroupType::MEMBERSHIP});
  auto s = std::make_shared<GroupProvisioningStatus>();
  s->setGroup(g);
  s->setProvisioningEndTime(e.endTime);
  s->setProvisioningPermissionEndTime(e.permissionEnd);
  // Without a folder name the record gets no folder object, and the folder cell is then expected
  // to be empty, not absent.
  if (e.folder) {
    auto f = std::make_shared<GroupFolder>();
    f->setName(e.folder);
    s->setFolder(f);
  }
  return s;
}

std::string printed(std::string_view form, std::vector<std::shared_ptr<GroupProvisioningStatus>> entries) {
  auto status = std::make_shared<ProvisioningStatus>();
  status->setGroups(std::move(entries));
  std::ostringstream out;
  // The printer takes its clock as a function, and this one returns the fixed moment each time it
  // is asked.
  print(out, formOf(form), status, ProvisioningStatusPrinter([] { return NOW; }));
  return out.str();
}

// The two limits treat equality differently: access that ends exactly now is still active, while a
// permission that ends exactly now is over and is required again. An entry without an end time has
// an absent status, which is not the same as "inactive". The reason depends on the record trail
// alone, and the authorization on the group types and the permission end.
TEST(ProvisioningStatusPrinter, StatusReasonAndAuthorizationCells) {
  struct Case {
    std::string name;
    Entry entry;
    Cells cells;
  } cases[] = {
      {"PastEndIsInactive", {}, {"g-1", "Ops", "inactive", "not required", "not required", ""}},
      {"EndEqualToNowIsStillActive",
       {.endTime = NOW},
       {"g-1", "Ops", "active until " + at(NOW), "not required", "not required", ""}},
      {"RecordTrailRequiresAReason", {.recordTrail = true}, {"g-1", "Ops", "inactive", "required", "not required", ""}},
      {"PermissionMissing", {.needsPermission = true}, {"g-1", "Ops", "inactive", "not required", "required", ""}},
      {"PermissionEndEqualToNowIsOver",
       {.needsPermission = true, .permissionEnd = NOW},
       {"g-1", "Ops", "inactive", "not required", "required", ""}},
      {"PermissionAhead",
       {.needsPermission = true, .permissionEnd = NOW + 1h},
       {"g-1", "Ops", "inactive", "not required", "granted until " + at(NOW + 1h), ""}},
      {"Folder", {.folder = "Infra"}, {"g-1", "Ops", "inactive", "not required", "not required", "Infra"}},
      {"NoEndTimeGivesAnEmptyStatus",
       {.endTime = std::nullopt},
       {"g-1", "Ops", std::nullopt, "not required", "not required", ""}},
  };
  ProvisioningStatusPrinter printer([] { return NOW; });
  // Calls values directly, so absent and empty cells can be told apart before a form turns them
  // into text.
  for (const auto& c : cases) EXPECT_EQ(printer.values(entry(c.entry)), c.cells) << c.name;
}

TEST(ProvisioningStatusPrinter, PlainAndCsvForms) {
  auto active = entry({.name = "Ops", .recordTrail = true, .endTime = NOW + 30min, .folder = "Infra"});
  auto idle = entry({.name = "Dev"});
  const std::string until = "active until " + at(NOW + 30min);
  // STATUS has 6 characters, and "inactive" below has 8, hence the two different subtractions. The
  // 3 spaces between columns are written out in the expected text.
  const std::string pad(until.size() - 6, ' ');  // the status column is as wide as its longest cell
  EXPECT_EQ(printed("plain", {active, idle}), "UUID   NAME   STATUS" + pad +
                                                  "   REASON         AUTHORIZATION   FOLDER\n"
                                                  "g-1    Ops    " +
                                                  until +
                                                  "   required       not required    Infra\n"
                                                  "g-1    Dev    inactive" +
                                                  std::string(until.size() - 8, ' ') +
                                                  "   not required   not required    \n");
  EXPECT_EQ(printed("csv", {idle}),
            "\"uuid\",\"name\",\"status\",\"reason\",\"authorization\",\"folder\"\n"
            "\"g-1\",\"Dev\",\"inactive\",\"not required\",\"not required\",\"\"\n");
  EXPECT_EQ(printed("plain", {}), "");
}

TEST(ProvisioningStatusPrinter, DetailLinesShowOnlyWhatLiesAhead) {
  // Ends exactly now, so it still counts as active and keeps its "Provisioning end time" line.
  auto active =
      entry({.name = "Ops", .needsPermission = true, .endTime = NOW, .permissionEnd = NOW + 2h, .folder = "Infra"});
  // One nanosecond in the past is enough to make both times over: the status becomes inactive, the
  // authorization is required again and neither end time is shown.
  auto expired = entry({.name = "Dev", .needsPermission = true, .endTime = NOW - 1ns, .permissionEnd = NOW - 1ns});
  // Has no permission end, so its section shows the provisioning end alone and says that
  // authorization is not required.
  auto free = entry({.name = "Free", .endTime = NOW + 1h});
  const std::size_t w = 25;  // "Authorization end time" and the column spacing
  auto line = [&](std::string label, const std::string& value) {
    label.resize(w, ' ');
    return label + value + "\n";
  };
  // Only the first entry has a folder, and the others leave that line out. The value column stays
  // at 25 in the three sections, as the first one sets it.
  EXPECT_EQ(printed("detail", {active, expired, free}),
            "OPS\n" + line("UUID", "g-1") + line("Name", "Ops") + line("Folder", "Infra") +
                line("Visible on dashboard", "false") + line("Status", "active until " + at(NOW)) +
                line("Authorization status", "granted until " + at(NOW + 2h)) + line("Record trail", "false") +
                line("Provisioning end time", at(NOW)) + line("Authorization end time", at(NOW + 2h)) + "\nDEV\n" +
                line("UUID", "g-1") + line("Name", "Dev") + line("Visible on dashboard", "false") +
                line("Status", "inactive") + line("Authorization status", "required") + line("Record trail", "false") +
                "\nFREE\n" + line("UUID", "g-1") + line("Name", "Free") + line("Visible on dashboard", "false") +
                line("Status", "active until " + at(NOW + 1h)) + line("Authorization status", "not required") +
                line("Record trail", "false") + line("Provisioning end time", at(NOW + 1h)));
}

TEST(ProvisioningStatusPrinter, EntryWithoutGroupOrTimesPrintsWhatThereIs) {
  auto bare = std::make_shared<GroupProvisioningStatus>();
  // Two entries give one row, because the null one is skipped. The other has no group, so its
  // cells are blank: 7 + 7 + 9 + 9 + 16 = 48 spaces, with the last column unpadded.
  EXPECT_EQ(printed("plain", {bare, nullptr}),
            "UUID   NAME   STATUS   REASON   AUTHORIZATION   FOLDER\n"
            "                                                \n");
  // The labels of the left-out lines still set the width.
  EXPECT_EQ(printed("detail", {bare}), "\nVisible on dashboard     false\n");
  auto status = std::make_shared<ProvisioningStatus>();
  // An absent list of groups must behave like an empty one.
  status->setGroups(std::nullopt);
  std::ostringstream out;
  print(out, Form::Plain, status, ProvisioningStatusPrinter());
  // Even the status itself may be null. Both calls write to the same stream, so the single check
  // below covers the two of them.
  print(out, Form::Plain, std::shared_ptr<ProvisioningStatus>(), ProvisioningStatusPrinter());
  EXPECT_EQ(out.str(), "");
}

}  // namespace
