// The vault record and secret printers through the output forms.
#include <sstream>

#include <gtest/gtest.h>

#include "cli/print/OutputForm.h"
#include "cli/print/VaultRecordPrinter.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/vault/DeletedVaultHolder.h"

namespace {

using namespace orvane::cli::print;
using namespace std::chrono_literals;
using orvane::norix::commons::UnsupportedOperationException;
using orvane::norix::marshalling::AnyValue;
using orvane::norix::marshalling::Instant;
using orvane::norix::marshalling::OrderedSet;
using orvane::norix::marshalling::Record;
using namespace orvane::servicecontract::model;
using vault::VaultSecretType;

// V is deduced from both the value and the printer's base class, so the two must agree exactly. A
// caller therefore passes a VaultRecordList or a record reference, whichever the printer is made
// for.
template <class V, class E>
std::string printed(std::string_view form, const V& value, const CLIObjectPrinter<V, E>& printer) {
  std::ostringstream out;
  print(out, formOf(form), value, printer);
  return out.str();
}

// Sets what the tests vary and leaves the other fields as a new record has them, which is why the
// detail tests see the color NONE and derived false without setting them.
VaultRecordRef record(Text uuid, Text name, OrderedSet<VaultSecretType> types) {
  auto r = std::make_shared<vault::VaultRecord>();
  r->setUuid(uuid);
  r->setName(name);
  r->setTypes(types);
  return r;
}

// The object is stored as a plain Record, so the printer has to tell a group from an account or a
// client by its actual type. The key must be the one that the printer looks up, such as
// "vaultholder" or "secret".
void attach(const VaultRecordRef& r, const std::string& key, std::shared_ptr<Record> object) {
  r->getAdditionalObjects()->put(key, AnyValue(std::move(object)));
}

std::shared_ptr<vault::VaultRecordSecrets> secrets(Text password, Text file, Text totp, Text comment) {
  auto s = std::make_shared<vault::VaultRecordSecrets>();
  s->setPassword(password);
  s->setFile(file);
  s->setTotp(totp);
  // Set on each secrets object as a marker: the outputs are compared whole, so a printer that let
  // the TOTP key through would fail these tests.
  s->setTotpKey("never shown");
  s->setComment(comment);
  return s;
}

// Each secret type has a fixed place in a cell of four characters, P F T C, with a blank for a
// type the record lacks. The order of the set does not matter: COMMENT and PASSWORD give "P  C",
// FILE and TOTP give " FT ". A null record in the list gives no row.
TEST(VaultRecordPrinter, RowsWithTheSecretsCell) {
  using T = VaultSecretType;
  auto mail = record("r1", "Mail", {T::COMMENT, T::PASSWORD});
  mail->setUrl("https://mail.example");
  mail->setUsername("jo");
  VaultRecordList records{mail, record("r2", "Key", {T::FILE, T::TOTP}), nullptr,
                          record("r3", "All", {T::TOTP, T::COMMENT, T::FILE, T::PASSWORD}), record("r4", "None", {})};
  // Here the types were never set, unlike "r4" with its empty set. Both show four blanks. The last
  // row is 54 blanks: 50 for the four columns before, gaps included, and 4 for the cell, which is
  // not padded to the width of its heading.
  records.push_back(std::make_shared<vault::VaultRecord>());  // no types at all, as a careless answer may have it
  EXPECT_EQ(printed("plain", records, VaultRecordPrinter(false)),
            "RECORD   NAME   URL                    USERNAME   SECRETS\n"
            "r1       Mail   https://mail.example   jo         P  C\n"
            "r2       Key                                       FT \n"
            "r3       All                                      PFTC\n"
            "r4       None                                         \n"
            "                                                      \n");
  EXPECT_EQ(printed("csv", VaultRecordList{mail}, VaultRecordPrinter(false)),
            "\"record\",\"name\",\"url\",\"username\",\"secrets\"\n"
            "\"r1\",\"Mail\",\"https://mail.example\",\"jo\",\"P  C\"\n");
}

// The flag true puts two columns in front. A group shows its UUID and name. An account or a client
// shows its UUID with the fixed text "personal vault", and a deleted or absent holder shows "-"
// with the same text.
TEST(VaultRecordPrinter, VaultColumnsNameTheHolder) {
  auto inGroup = record("r1", "a", {});
  auto g = std::make_shared<group::Group>();
  g->setUuid("g-1");
  g->setName("Ops");
  attach(inGroup, "vaultholder", g);
  auto ofAccount = record("r2", "b", {});
  auto acc = std::make_shared<auth::Account>();
  acc->setUuid("acc-1");
  attach(ofAccount, "vaultholder", acc);
  auto ofClient = record("r3", "c", {});
  auto client = std::make_shared<client::OAuth2Client>();
  client->setUuid("cl-1");
  attach(ofClient, "vaultholder", client);
  auto ofDeleted = record("r4", "d", {});
  attach(ofDeleted, "vaultholder", std::make_shared<vault::DeletedVaultHolder>());
  auto noHolder = record("r5", "e", {});

  EXPECT_EQ(
      printed("plain", VaultRecordList{inGroup, ofAccount, ofClient, ofDeleted, noHolder}, VaultRecordPrinter(true)),
      "VAULT   VAULT NAME       RECORD   NAME   URL   USERNAME   SECRETS\n"
      "g-1     Ops              r1       a                           \n"
      "acc-1   personal vault   r2       b                           \n"
      "cl-1    personal vault   r3       c                           \n"
      "-       personal vault   r4       d                           \n"
      "-       personal vault   r5       e                           \n");
}

TEST(VaultRecordPrinter, DetailOfARecordReadWithAllItsObjects) {
  auto r = record("r1", "Mail", {VaultSecretType::PASSWORD});
  r->setColor(vault::VaultRecordColor::GREEN);
  r->setUrl("https://mail.example");
  r->setUsername("jo");
  r->setFilename("key.pem");
  // The end date is a calendar day without a zone, so its expected text can be written out, unlike
  // that of the share end time.
  r->setEndDate(date::year{2026} / 3 / 7);
  r->setWarningPeriod(vault::VaultRecordWarningPeriod::TWO_WEEKS);
  // Shown in the local zone, so the expected text below is made with the same format function. A
  // fixed text would make the test depend on the zone of the machine.
  const Instant shareEnd = date::sys_days{date::year{2020} / 1 / 2} + 3h + 4min;  // in the past: still shown
  r->setShareEndTime(shareEnd);
  r->setDerived(true);
  auto holder = std::make_shared<auth::Account>();
  holder->setUsername("jdoe");
  holder->setDisplayName("Jo Doe");
  attach(r, "vaultholder", holder);
  // The arguments are password, file, TOTP and comment, in the order in which the detail form
  // lists them.
  attach(r, "secret", secrets("pw", "QUJD", "123456", "note"));
  auto metadata = std::make_shared<vault::PasswordMetadata>();
  metadata->setStrength(87);
  metadata->setDuplicate(true);
  attach(r, "passwordMetadata", metadata);
  auto summary = std::make_shared<vault::VaultRecordShareSummary>();
  auto share = [](const char* name) {
    auto s = std::make_shared<vault::VaultRecordShare>();
    s->setName(name);
    return s;
  };
  summary->setParent(share("Origin"));
  summary->setChildren(std::vector<std::shared_ptr<vault::VaultRecordShare>>{share("A"), share("B")});
  attach(r, "shareSummary", summary);

  // The values start at column 20: the longest label, "Password strength", has 17 characters and
  // the gap is 3. The holder is shown as display name and then username in brackets, and the names
  // of the children are joined with a comma.
  EXPECT_EQ(printed("detail", VaultRecordList{r}, VaultRecordPrinter(false)),
            "MAIL\n"
            "UUID                r1\n"
            "Name                Mail\n"
            "Vault               Jo Doe (jdoe)\n"
            "Password            pw\n"
            "File                QUJD\n"
            "TOTP                123456\n"
            "Comment             note\n"
            "Color               GREEN\n"
            "url                 https://mail.example\n"
            "Username            jo\n"
            "Filename            key.pem\n"
            "End date            2026-03-07\n"
            "Warning period      TWO_WEEKS\n"
            "Password strength   87\n"
            "Password reused     true\n"
            "Shared from         Origin\n"
            "Shared with         A, B\n"
            "Share end time      " +
                *CLIObjectPrinterBase::format(shareEnd) +
                "\n"
                "Derived             true\n");
}

// A line is left out when its value is absent. The first record names the type PASSWORD but has no
// secrets object, so it has no Password line, and its empty list of children gives no "Shared
// with" line. The values still start at column 20, so labels of lines left out count for the width
// too.
TEST(VaultRecordPrinter, DetailLeavesOutWhatTheRecordLacks) {
  auto listed = record("r1", "Listed", {VaultSecretType::PASSWORD});  // as the list and query commands read it
  auto summary = std::make_shared<vault::VaultRecordShareSummary>();
  summary->setChildren(std::vector<std::shared_ptr<vault::VaultRecordShare>>{});
  attach(listed, "shareSummary", summary);
  auto partial = record("r2", "Partial", {VaultSecretType::COMMENT});
  attach(partial, "secret", secrets(std::nullopt, std::nullopt, std::nullopt, "only a comment"));

  std::string text = printed("detail", VaultRecordList{listed, partial}, VaultRecordPrinter(false));
  EXPECT_EQ(text,
            "LISTED\n"
            "UUID                r1\n"
            "Name                Listed\n"
            "Color               NONE\n"
            "Derived             false\n"
            "\n"
            "PARTIAL\n"
            "UUID                r2\n"
            "Name                Partial\n"
            "Comment             only a comment\n"
            "Color               NONE\n"
            "Derived             false\n");
}

// The record's types choose the rows, not the secrets object: that object holds all four secrets
// each time, yet the first case prints just the comment. The rows come in the order password,
// file, TOTP, comment, whatever the order of the set. No types means no output at all, not even
// the header line.
TEST(VaultRecordSecretPrinter, OneRowPerSecretTypeTheRecordHolds) {
  using T = VaultSecretType;
  struct Case {
    OrderedSet<T> types;
    std::string plain;
  } cases[] = {
      {{T::COMMENT}, "TYPE      VALUE\nComment   a comment\n"},
      {{T::COMMENT, T::TOTP, T::FILE, T::PASSWORD},
       "TYPE       VALUE\nPassword   pw\nFile       QUJD\nTOTP       123456\nComment    a comment\n"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    auto r = record("r1", "x", c.types);
    attach(r, "secret", secrets("pw", "QUJD", "123456", "a comment"));
    EXPECT_EQ(printed("plain", r, VaultRecordSecretPrinter()), c.plain);
  }
  // A quote inside a secret is doubled in the csv form, so p"w is written as "p""w".
  auto r = record("r1", "x", {T::PASSWORD});
  attach(r, "secret", secrets("p\"w", std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(printed("csv", r, VaultRecordSecretPrinter()), "\"type\",\"value\"\n\"Password\",\"p\"\"w\"\n");
}

// A type without a secrets object keeps its row and shows an empty value, so the line ends in the
// padding of the first column: "Password" and three blanks. A record without types and a null
// record both print nothing.
TEST(VaultRecordSecretPrinter, MissingSecretsObjectOrTypesPrintNoSecret) {
  auto withoutSecrets = record("r1", "x", {VaultSecretType::PASSWORD});
  EXPECT_EQ(printed("plain", withoutSecrets, VaultRecordSecretPrinter()), "TYPE       VALUE\nPassword   \n");
  EXPECT_EQ(printed("plain", std::make_shared<vault::VaultRecord>(), VaultRecordSecretPrinter()), "");
  EXPECT_EQ(printed("plain", VaultRecordRef(), VaultRecordSecretPrinter()), "");
}

TEST(VaultRecordSecretPrinter, HasNoDetailForm) {
  auto r = record("r1", "x", {VaultSecretType::PASSWORD});
  std::ostringstream out;
  try {
    print(out, Form::Detail, r, VaultRecordSecretPrinter());
    // FAIL returns from the test and throws nothing here, so the catch below cannot mistake it for
    // the expected exception.
    FAIL() << "no failure";
  } catch (const UnsupportedOperationException& e) {
    // The exception must carry no message, so whoever reports it cannot count on a text.
    EXPECT_FALSE(e.message().has_value());
  }
}

}  // namespace
