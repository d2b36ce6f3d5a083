// The secrets of a vault record: the JSON form, access by kind and whether secrets are set for reading or
// writing.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/vault/VaultRecordSecrets.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::vault;
using orvane::norix::marshalling::Text;

// Pins how VaultRecordSecrets treats members that are unset, empty or filled. The JSON tests
// compare whole strings, so member order counts as well as content. The parameterized suite sends
// each SecretsCase through the plain setters and compares three predicates with the flags of the
// row. The by-kind tests use get and set with a VaultSecretType, cross-check them against the
// plain getters, and confirm that a call without a kind throws and leaves the record as it was.
TEST(VaultRecordSecretsJson, DefaultsOnlyAndEveryMemberWritten) {
  EXPECT_EQ(write(VaultRecordSecrets{}), R"({"$type":"vault.VaultRecordSecrets"})");
  VaultRecordSecrets s;
  s.setPassword("pw");
  s.setTotp("123456");
  s.setTotpKey("JBSW Y3DP");
  s.setFile("aGVsbG8=");
  s.setComment("c");
  EXPECT_EQ(write(s), R"({"$type":"vault.VaultRecordSecrets","password":"pw","totp":"123456","totpKey":"JBSW Y3DP",)"
                      R"("file":"aGVsbG8=","comment":"c"})");
}

// The Text members let a row tell an unset secret from an empty one. The flags are the expected
// results of isSetForReading, isSetForWriting and isWriteTotp, in that order, which matters
// because the rows are filled by position.
struct SecretsCase {
  const char* name;
  Text password, totp, totpKey, file, comment;
  bool forReading, forWriting, writeTotp;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SecretsCase; failures then show the row's name.
void PrintTo(const SecretsCase& c, std::ostream* os) { *os << c.name; }

class VaultRecordSecretsPresence : public ::testing::TestWithParam<SecretsCase> {};

TEST_P(VaultRecordSecretsPresence, ReadingWritingAndTotp) {
  const auto& c = GetParam();
  VaultRecordSecrets s;
  s.setPassword(c.password);
  s.setTotp(c.totp);
  s.setTotpKey(c.totpKey);
  s.setFile(c.file);
  s.setComment(c.comment);
  EXPECT_EQ(s.isSetForReading(), c.forReading);
  EXPECT_EQ(s.isSetForWriting(), c.forWriting);
  EXPECT_EQ(s.isWriteTotp(), c.writeTotp);
}

const Text none = std::nullopt;
// Empty strings count as not set for reading or writing, yet an empty totpKey still turns
// isWriteTotp on: "ABCD" gives writing and writeTotp, "" gives writeTotp alone. A TOTP code by
// itself counts for reading only, a TOTP key for writing only.
INSTANTIATE_TEST_SUITE_P(
    Cases, VaultRecordSecretsPresence,
    ::testing::Values(SecretsCase{"new", none, none, none, none, none, false, false, false},
                      SecretsCase{"all_empty", "", "", "", "", "", false, false, true},
                      SecretsCase{"totp_key_only", none, none, "ABCD", none, none, false, true, true},
                      SecretsCase{"empty_totp_key_removes", none, none, "", none, none, false, false, true},
                      SecretsCase{"totp_only", none, "123456", none, none, none, true, false, false},
                      SecretsCase{"password_only", "pw", none, none, none, none, true, true, false},
                      SecretsCase{"file_only", none, none, none, "AA==", none, true, true, false},
                      SecretsCase{"comment_only", none, none, none, none, "c", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VaultRecordSecretsByKind, GetAndSetUseTheMemberOfTheKind) {
  VaultRecordSecrets s;
  s.set(VaultSecretType::PASSWORD, "pw");
  s.set(VaultSecretType::FILE, "aGVsbG8=");
  s.set(VaultSecretType::COMMENT, "c");
  // Set before the TOTP kind is used, so that the later check proves set(TOTP) changes the code
  // and leaves the key alone.
  s.setTotpKey("KEEP");
  s.set(VaultSecretType::TOTP, "654321");
  EXPECT_EQ(s.getPassword(), "pw");
  EXPECT_EQ(s.get(VaultSecretType::FILE), "aGVsbG8=");  // the Base64 text as it travels
  EXPECT_EQ(s.get(VaultSecretType::COMMENT), "c");
  EXPECT_EQ(s.get(VaultSecretType::TOTP), "654321");
  EXPECT_EQ(s.getTotp(), "654321");
  EXPECT_EQ(s.getTotpKey(), "KEEP");
  s.set(VaultSecretType::PASSWORD, std::nullopt);
  EXPECT_FALSE(s.get(VaultSecretType::PASSWORD).has_value());
}

TEST(VaultRecordSecretsByKind, AbsentKindFailsAndChangesNothing) {
  VaultRecordSecrets s;
  s.setPassword("pw");
  EXPECT_THROW(s.get(std::nullopt), orvane::norix::commons::NullPointerException);
  EXPECT_THROW(s.set(std::nullopt, "x"), orvane::norix::commons::NullPointerException);
  EXPECT_EQ(write(s), R"({"$type":"vault.VaultRecordSecrets","password":"pw"})");
}

}  // namespace
