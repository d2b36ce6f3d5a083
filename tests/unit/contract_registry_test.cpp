// The two contracts and the registry that lists them.
#include <gtest/gtest.h>

#include "norix/restcontract/Link.h"
#include "norix/restcontract/Linkable.h"
#include "norix/spi/NorixContractService.h"
#include "norix/spi/ServiceContractResolver.h"
#include "servicecontract/model/OrvaneSecurityKeys.h"
#include "servicecontract/model/Secret.h"
#include "servicecontract/model/vault/VaultRecord.h"
#include "servicecontract/spi/OrvaneContractService.h"

namespace {

using namespace orvane::norix::spi;
using orvane::norix::marshalling::TypeInfo;
using orvane::norix::restcontract::Link;
using orvane::servicecontract::model::OrvaneSecurityKeys;
using orvane::servicecontract::model::Secret;
using orvane::servicecontract::model::vault::VaultRecord;
using orvane::servicecontract::spi::OrvaneContractService;

// Each contract answers only for its own model. For a foreign type resolveName gives an empty
// optional, and for a foreign id resolveModelClass gives nullptr, so a caller can go on to the
// next contract instead of handling an exception.
TEST(ContractService, NamesAndFindsTheRecordsOfItsOwnModel) {
  OrvaneContractService orvane;
  NorixContractService norix;
  EXPECT_EQ(orvane.resolveName(Secret::staticType()), "Secret");
  EXPECT_EQ(orvane.resolveName(VaultRecord::staticType()), "vault.VaultRecord");
  // An area such as vault is joined to the type's name with a dot, a nested type to its outer type
  // with "$". The same text has to lead back to the type in resolveModelClass below.
  EXPECT_EQ(orvane.resolveName(OrvaneSecurityKeys::GroupAdmin::staticType()), "OrvaneSecurityKeys$GroupAdmin");
  EXPECT_FALSE(norix.resolveName(Secret::staticType()));
  EXPECT_FALSE(orvane.containsType(Link::staticType()));
  EXPECT_TRUE(norix.containsType(Link::staticType()));
  // The addresses are compared, not the contents: a type is identified by the one TypeInfo object
  // that staticType() returns.
  EXPECT_EQ(orvane.resolveModelClass("vault.VaultRecord"), &VaultRecord::staticType());
  EXPECT_EQ(norix.resolveModelClass("vault.VaultRecord"), nullptr);
  EXPECT_EQ(norix.resolveModelClass("Link"), &Link::staticType());
  EXPECT_EQ(orvane.resolveModelClass("OrvaneSecurityKeys$GroupAdmin"), &OrvaneSecurityKeys::GroupAdmin::staticType());
  EXPECT_EQ(orvane.resolveModelClass("vault.Nothing"), nullptr);
}

TEST(ContractService, VersionsMediaTypesAndTextForms) {
  OrvaneContractService orvane;
  NorixContractService norix;
  // The 87 stands in the version, in the media type and in the text form, so a new contract
  // version changes all three expectations.
  EXPECT_EQ(orvane.getVersion(), 87);
  EXPECT_EQ(orvane.getMediaType(), "application/vnd.calvost.orvane+xml;version=v87");
  EXPECT_EQ(orvane.toString(), "OrvaneContractService-v87(application/vnd.calvost.orvane+xml;version=v87)");
  EXPECT_EQ(orvane.getModelPackage(), "servicecontract.model");
  EXPECT_EQ(orvane.getModelPackage(), ::orvane::servicecontract::ServiceContractVersion::MODEL_PACKAGE);
  EXPECT_FALSE(norix.getMediaType());
  // Without a media type the text form shows "(null)" in its place. Only the ending is compared,
  // so this contract's version is left open.
  EXPECT_TRUE(norix.toString().ends_with("(null)"));
}

TEST(ServiceContractResolver, ListsBothContractsByVersionAndAsksThemInOrder) {
  const auto& list = ServiceContractResolver::contractServices();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_LE(list[0]->getVersion(), list[1]->getVersion());
  EXPECT_EQ(&ServiceContractResolver::contractServices(), &list);  // built once
  // One contract knows VaultRecord and the other knows Link. Whichever comes first in the list,
  // one of these two look-ups has to pass over a contract without an answer.
  EXPECT_EQ(ServiceContractResolver::resolveName(VaultRecord::staticType()), "vault.VaultRecord");
  EXPECT_EQ(ServiceContractResolver::resolveModelClass("Link"), &Link::staticType());
  EXPECT_EQ(ServiceContractResolver::resolveModelClass("Ghost"), nullptr);
}

// A contract that knows one made-up name, to see which contract of a list answers first.
class FakeContract : public ContractService {
 public:
  // The type is held as a plain pointer and not owned. It may be null: containsType then matches
  // nothing, because the address of a reference is not null.
  FakeContract(std::string name, std::int32_t version, const TypeInfo* type)
      : name_(std::move(name)), version_(version), type_(type) {}
  std::int32_t getVersion() const override { return version_; }
  std::optional<std::string> getMediaType() const override { return std::nullopt; }
  bool containsType(const TypeInfo& t) const override { return &t == type_; }
  std::optional<std::string> resolveName(const TypeInfo& t) const override {
    return containsType(t) ? std::optional<std::string>(name_) : std::nullopt;
  }
  // All fakes answer to the same id, each with its own type, so the type that comes back tells
  // which contract was asked.
  const TypeInfo* resolveModelClass(std::string_view id) const override { return id == "Shared" ? type_ : nullptr; }
  std::string toString() const override { return name_; }

 private:
  std::string name_;
  std::int32_t version_;
  const TypeInfo* type_;
};

// Each contract is wrapped in a function that holds its own copy of the shared pointer. A capture
// by reference would dangle, since the parameter is gone once this returns. Filters and sorts stay
// empty, which leaves the scan to its default order.
ContractServiceProviders providers(std::vector<std::shared_ptr<const ContractService>> contracts) {
  ContractServiceProviders p;
  for (auto& c : contracts) p.contracts.push_back([c] { return c; });
  return p;
}

TEST(ServiceContractResolver, ScanSortsStablyByVersionAndAppliesTheFirstFilterAndOrder) {
  auto a = std::make_shared<FakeContract>("a", 5, &Secret::staticType());
  auto b = std::make_shared<FakeContract>("b", 3, &Link::staticType());
  auto c = std::make_shared<FakeContract>("c", 5, &VaultRecord::staticType());
  auto list = ServiceContractResolver::scanContractServices(providers({a, b, c}));
  // b has version 3 and goes first. a and c both have 5 and keep the order in which they were
  // provided.
  EXPECT_EQ(ServiceContractResolver::describe(list), "[b, a, c]");
  EXPECT_EQ(list.front()->resolveModelClass("Shared"), &Link::staticType());

  struct DropA : ContractFilterService {
    bool test(const ContractService& x) const override { return x.toString() != "a"; }
  };
  struct Descending : ContractSortService {
    int compare(const ContractService& x, const ContractService& y) const override {
      // The operands are swapped to put the higher version first: for c (5) against b (3) the
      // result is 3 - 5 = -2, so c precedes b.
      return y.getVersion() - x.getVersion();
    }
  };
  auto p = providers({a, b, c});
  p.filters.push_back(std::make_shared<DropA>());
  // This second filter would let a through. If it were used in place of DropA, the result would be
  // [a, c, b].
  p.filters.push_back(std::make_shared<AlwaysTrueContractFilterService>());
  p.sorts.push_back(std::make_shared<Descending>());
  EXPECT_EQ(ServiceContractResolver::describe(ServiceContractResolver::scanContractServices(p)), "[c, b]");
  EXPECT_EQ(ServiceContractResolver::describe({}), "[]");
}

TEST(ServiceContractResolver, DefaultOrderComparesVersions) {
  VersionContractSortService order;
  FakeContract low("l", 1, nullptr), high("h", 87, nullptr), same("s", 87, nullptr);
  EXPECT_LT(order.compare(low, high), 0);
  EXPECT_GT(order.compare(high, low), 0);
  // Names play no part: two contracts of version 87 compare as equal, which leaves their order to
  // the stable sort.
  EXPECT_EQ(order.compare(high, same), 0);
  EXPECT_TRUE(AlwaysTrueContractFilterService{}.test(low));
}

}  // namespace
