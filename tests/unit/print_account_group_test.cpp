// The account and group printers through the output forms.
#include <sstream>

#include <gtest/gtest.h>

#include "cli/print/AccountPrinter.h"
#include "cli/print/GroupPrinter.h"
#include "cli/print/OutputForm.h"

namespace {

using namespace orvane::cli::print;
using orvane::norix::marshalling::Month;
using orvane::norix::marshalling::OrderedSet;
using orvane::servicecontract::model::auth::Account;
using orvane::servicecontract::model::auth::AccountValidity;
using orvane::servicecontract::model::group::Group;
using orvane::servicecontract::model::group::GroupClassificationPrimer;
using orvane::servicecontract::model::group::GroupExtendedAccess;
using orvane::servicecontract::model::group::GroupPrimer;
using orvane::servicecontract::model::organization::OrganizationalUnitPrimer;

// Checks the exact text that the account and group printers produce in the plain, csv and detail
// forms. The tests build records with the account and group helpers, set the members a case needs,
// and pass a list through printed, which picks the form by its word and returns what was written
// to a string stream. Expected detail lines come from padded, which lays out the label column as
// the output should have it. Much of the checking concerns members without a value: whether they
// print as empty, as the word null, or leave their line out.
template <class V, class E>
std::string printed(std::string_view form, const V& value, const CLIObjectPrinter<V, E>& printer) {
  std::ostringstream out;
  print(out, formOf(form), value, printer);
  return out.str();
}

// Fills the label with spaces up to width: padded("UUID", 18) is the word and 14 spaces. A label
// longer than width would be cut, so width must cover the longest one used. The count is in bytes,
// which suits the ASCII labels here.
std::string padded(std::string label, std::size_t width) {
  label.resize(width, ' ');
  return label;
}

// Sets VALID on each account, so the detail tests expect a Validity line without setting it
// themselves.
AccountRef account(Text uuid, Text username, Text displayName) {
  auto a = std::make_shared<Account>();
  a->setUuid(uuid);
  a->setUsername(username);
  a->setDisplayName(displayName);
  a->setValidity(AccountValidity::VALID);
  return a;
}

TEST(AccountPrinter, PlainAndCsvRows) {
  // The null element yields no row. The longest uuid, "b22222", has 6 characters and with 3 for
  // spacing puts USERNAME at column 9; "zoë" is padded as three characters although it takes four
  // bytes.
  AccountList accounts{account("a1", "jdoe", "Jo Doe"), nullptr, account("b22222", "zoë", std::nullopt)};
  EXPECT_EQ(printed("plain", accounts, AccountPrinter()),
            "UUID     USERNAME   DISPLAY NAME\n"
            "a1       jdoe       Jo Doe\n"
            "b22222   zoë        \n");
  // The missing display name comes out as an empty field, not as the word null.
  EXPECT_EQ(printed("csv", accounts, AccountPrinter()),
            "\"uuid\",\"username\",\"display name\"\n"
            "\"a1\",\"jdoe\",\"Jo Doe\"\n"
            "\"b22222\",\"zoë\",\"\"\n");
  EXPECT_EQ(printed("plain", AccountList{}, AccountPrinter()), "");
}

TEST(AccountPrinter, DetailSectionsKeepTheirLabelColumn) {
  auto full = account("a1", "jdoe", "Jo Doe");
  full->setEmail("jo@example.org");
  full->setDirectoryName("LDAP");
  full->setIdInDirectory("cn=jo");
  // Has no email or directory, so those lines drop out of its section. Its display name equals the
  // username, and the heading is then SAM alone, without the username in brackets that the first
  // account shows.
  auto bare = account("b2", "sam", "sam");
  const std::size_t w = 18;  // "ID in directory" and the column spacing
  // The second section keeps the column of 18, although its own longest label, "Display name",
  // would need only 15.
  EXPECT_EQ(printed("detail", AccountList{full, bare}, AccountPrinter()),
            "JO DOE (JDOE)\n" + padded("UUID", w) + "a1\n" + padded("Username", w) + "jdoe\n" +
                padded("Display name", w) + "Jo Doe\n" + padded("Email", w) + "jo@example.org\n" +
                padded("Validity", w) + "VALID\n" + padded("Directory name", w) + "LDAP\n" +
                padded("ID in directory", w) +
                "cn=jo\n"
                "\n"
                "SAM\n" +
                padded("UUID", w) + "b2\n" + padded("Username", w) + "sam\n" + padded("Display name", w) + "sam\n" +
                padded("Validity", w) + "VALID\n");
}

TEST(AccountPrinter, AccountWithoutAnyMemberStillPrints) {
  AccountList accounts{std::make_shared<Account>()};
  // The row is 18 spaces: 4 + 3 for UUID and 8 + 3 for USERNAME, with nothing for the unpadded
  // last column.
  EXPECT_EQ(printed("plain", accounts, AccountPrinter()), "UUID   USERNAME   DISPLAY NAME\n                  \n");
  // Missing uuid and username become the word null, while a missing display name becomes an empty
  // field.
  EXPECT_EQ(printed("csv", accounts, AccountPrinter()),
            "\"uuid\",\"username\",\"display name\"\n\"null\",\"null\",\"\"\n");
  // Only the empty heading line remains, since each detail line without a value is left out.
  EXPECT_EQ(printed("detail", accounts, AccountPrinter()), "\n");
}

// Gives each group a unit and a classification, so their detail lines appear in tests that never
// mention them.
GroupRef group(Text uuid, Text name) {
  auto g = std::make_shared<Group>();
  g->setUuid(uuid);
  g->setName(name);
  auto unit = std::make_shared<OrganizationalUnitPrimer>();
  unit->setName("Operations");
  g->setOrganizationalUnit(unit);
  auto classification = std::make_shared<GroupClassificationPrimer>();
  classification->setName("Default");
  g->setClassification(classification);
  return g;
}

TEST(GroupPrinter, PlainAndCsvRows) {
  GroupList groups{group("g1", "Ops"), group("g2", "Développeurs")};
  EXPECT_EQ(printed("plain", groups, GroupPrinter()), "UUID   NAME\ng1     Ops\ng2     Développeurs\n");
  EXPECT_EQ(printed("csv", groups, GroupPrinter()), "\"uuid\",\"name\"\n\"g1\",\"Ops\"\n\"g2\",\"Développeurs\"\n");
}

TEST(GroupPrinter, DetailLinesOfAPlainGroup) {
  auto g = group("g1", "Ops");
  // The months are given out of calendar order, and the expected line keeps them as inserted. The
  // audit config of a new group is used directly, so it must exist from construction.
  g->getAuditConfig()->setMonths(OrderedSet<Month>{Month::SEPTEMBER, Month::MARCH});
  g->setDescription("The operators");
  const std::size_t w = 37;  // "Authorizing group for provisioning" and the column spacing, though that line is out
  // Members that the test does not set still print their defaults: the flags as false, extended
  // access as NOT_ALLOWED and vault recovery as FULL.
  EXPECT_EQ(printed("detail", GroupList{g}, GroupPrinter()),
            "OPS\n" + padded("UUID", w) + "g1\n" + padded("Name", w) + "Ops\n" + padded("Description", w) +
                "The operators\n" + padded("Organizational unit", w) + "Operations\n" + padded("Classification", w) +
                "Default\n" + padded("Application administration", w) + "false\n" +
                padded("Access profile administration", w) + "false\n" + padded("Orvane administrators", w) +
                "false\n" + padded("Audit months", w) + "SEPTEMBER, MARCH\n" + padded("Private", w) + "false\n" +
                padded("Hide audit trail", w) + "false\n" + padded("Vault requires activation", w) + "false\n" +
                padded("Rotating password required", w) + "false\n" + padded("Extended access", w) + "NOT_ALLOWED\n" +
                padded("Record trail", w) + "false\n" + padded("Vault recovery", w) + "FULL\n");
}

TEST(GroupPrinter, ReferencesFlagsAndMonthsInTheDetailLines) {
  auto g = group("g1", "Ops");
  // One primer serves as three references, and each reference must produce its own line.
  auto parent = std::make_shared<GroupPrimer>();
  parent->setName("Parent");
  g->setAuthorizingGroupProvisioning(parent);
  g->setAuthorizingGroupAuditing(parent);
  g->setNestedUnder(parent);
  g->setAdmin(true);
  g->setRecordTrail(true);
  g->setExtendedAccess(GroupExtendedAccess::TWO_WEEKS);
  auto second = group("g2", "Second");

  std::string text = printed("detail", GroupList{g, second}, GroupPrinter());
  // Looks for whole lines, including the line end, so a wrong pad or a trailing extra fails. The
  // leading line break before "Audit months" ties that label to the start of a line.
  for (const std::string line :
       {"Authorizing group for provisioning   Parent\n", "Authorizing group for auditing       Parent\n",
        "Nested under                         Parent\n", "Orvane administrators                true\n",
        "Record trail                         true\n", "Extended access                      TWO_WEEKS\n",
        // No months: the label alone, padded.
        "\nAudit months                         \n",
        // One empty line between the sections; the second has the first one's label column.
        "FULL\n\nSECOND\nUUID                                 g2\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // A reference or description that was never set leaves no label behind, unlike the empty set of
  // months, which keeps its label.
  EXPECT_EQ(text.find("Authorizing group for membership"), std::string::npos);
  EXPECT_EQ(text.find("Description"), std::string::npos);
}

TEST(GroupPrinter, MissingReferencesLeaveTheirLinesOut) {
  // Built without the group helper, which would fill in the unit and the classification that must
  // be missing here.
  auto g = std::make_shared<Group>();
  g->setName("Bare");
  // Without an audit config the months line disappears; with a config but no months it would stay
  // as a bare label.
  g->setAuditConfig(nullptr);
  g->setExtendedAccess(std::nullopt);
  std::string text = printed("detail", GroupList{g}, GroupPrinter());
  for (const char* label : {"UUID", "Organizational unit", "Classification", "Audit months", "Extended access"})
    EXPECT_EQ(text.find(label), std::string::npos) << label;
  // Flags have a value from the start, so their lines remain even in a group with little else.
  EXPECT_NE(text.find("Private                              false\n"), std::string::npos);
}

}  // namespace
