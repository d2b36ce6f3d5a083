// Record transfer, share summaries and password metadata.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/group/Group.h"
#include "servicecontract/model/vault/MoveVaultRecord.h"
#include "servicecontract/model/vault/PasswordMetadata.h"
#include "servicecontract/model/vault/VaultRecordShareSummary.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model;
using namespace orvane::servicecontract::model::vault;

// Pins the default JSON of the move, share and metadata records, the concrete type a group keeps
// inside a move, and what makes two PasswordMetadata equal. The equality suite builds its pairs
// with the metadata helper, compares each pair in both directions and, where equality is expected,
// compares the hash codes too. A last test compares metadata with a record of a different type.
TEST(VaultTransferJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(MoveVaultRecord{}), R"({"$type":"vault.MoveVaultRecord","action":"SHARE"})");
  EXPECT_EQ(write(VaultRecordShare{}), R"({"$type":"vault.VaultRecordShare"})");
  EXPECT_EQ(write(VaultRecordShareSummary{}), R"({"$type":"vault.VaultRecordShareSummary"})");
  // The flags and counters are written even at false and 0, while the unset hash does not appear.
  EXPECT_EQ(write(PasswordMetadata{}),
            R"({"$type":"vault.PasswordMetadata","duplicate":false,"dictionary":false,"strength":0,"length":0,)"
            R"("lowerCount":0,"upperCount":0,"numberCount":0,"specialCount":0})");
}

TEST(VaultTransferJson, MoveWrittenWithFullGroupKeepsGroupType) {
  MoveVaultRecord m;
  auto g = std::make_shared<group::Group>();
  g->setName("Ops");
  m.setGroup(g);
  std::string json = write(m);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the group's remaining members open.
  EXPECT_EQ(json.rfind(R"({"$type":"vault.MoveVaultRecord","group":{"$type":"group.Group",)", 0), 0u) << json;
  auto back = readAs<MoveVaultRecord, NonLinkable>(json);
  EXPECT_TRUE(std::dynamic_pointer_cast<group::Group>(back->getGroup()));
}

TEST(VaultTransferJson, SummaryWithoutChildrenHasNoList) {
  auto s = readAs<VaultRecordShareSummary, NonLinkable>(R"({"$type":"vault.VaultRecordShareSummary"})");
  // A missing list reads as absent, not as empty, so callers must test for it before iterating.
  EXPECT_FALSE(s->getChildren().has_value());
}

// The length also goes into lowerCount, so two records built with lengths 8 and 20 differ in both
// members at once. The other counters keep their defaults.
PasswordMetadata metadata(std::optional<std::string> hash, bool duplicate, bool dictionary, int strength, int length) {
  PasswordMetadata p;
  p.setHash(std::move(hash));
  p.setDuplicate(duplicate);
  p.setDictionary(dictionary);
  p.setStrength(strength);
  p.setLength(length);
  p.setLowerCount(length);
  return p;
}

struct EqualityCase {
  const char* name;
  PasswordMetadata a, b;
  bool equal;
};
void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }

class PasswordMetadataEquality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(PasswordMetadataEquality, ByHashFlagsAndStrength) {
  const auto& c = GetParam();
  EXPECT_EQ(c.a.equals(c.b), c.equal);
  EXPECT_EQ(c.b.equals(c.a), c.equal);
  // Equal records must share a hash code; unequal ones may collide, so nothing is asked of them.
  if (c.equal) {
    EXPECT_EQ(c.a.hashCode(), c.b.hashCode());
  }
}

// Each unequal pair differs in one member only, so a failing row points at that member. The equal
// pairs differ in length and lowerCount, which equality ignores, and two absent hashes match each
// other.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordMetadataEquality,
    ::testing::Values(
        EqualityCase{"lengths_and_counts_do_not_count", metadata("h", true, false, 3, 8),
                     metadata("h", true, false, 3, 20), true},
        EqualityCase{"duplicate_differs", metadata("h", true, false, 3, 8), metadata("h", false, false, 3, 8), false},
        EqualityCase{"dictionary_differs", metadata("h", false, true, 3, 8), metadata("h", false, false, 3, 8), false},
        EqualityCase{"strength_differs", metadata("h", false, false, 3, 8), metadata("h", false, false, 4, 8), false},
        EqualityCase{"hash_case_counts", metadata("h", false, false, 3, 8), metadata("H", false, false, 3, 8), false},
        EqualityCase{"one_hash_absent", metadata(std::nullopt, false, false, 3, 8), metadata("h", false, false, 3, 8),
                     false},
        EqualityCase{"both_hashes_absent", metadata(std::nullopt, false, false, 3, 8),
                     metadata(std::nullopt, false, false, 3, 9), true}),
    [](const auto& info) { return std::string(info.param.name); });

// A different record type gives false instead of an exception.
TEST(PasswordMetadataEqualityOtherKinds, RecordOfAnotherKindIsUnequal) {
  PasswordMetadata p;
  VaultRecordShare other;
  EXPECT_FALSE(p.equals(other));
}

}  // namespace
