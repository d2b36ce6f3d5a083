// The server contract's root records, its application error names, item markers and simple values.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/AuditInfo.h"
#include "servicecontract/model/GenerateSecret.h"
#include "servicecontract/model/HttpAuthenticationScheme.h"
#include "servicecontract/model/ItemCount.h"
#include "servicecontract/model/LinkableWrapperWithCount.h"
#include "servicecontract/model/OrvaneError.h"
#include "servicecontract/model/OrvaneSecurityKeys.h"
#include "servicecontract/model/Secret.h"
#include "servicecontract/model/SegmentedLinkableWrapper.h"
#include "servicecontract/model/TLSLevel.h"
#include "servicecontract/model/mark/ItemMarkers.h"
#include "servicecontract/model/simple/StringValue.h"
#include "servicecontract/model/simple/Strings.h"
#include "servicecontract/model/simple/VersionInfo.h"

namespace orvane::servicecontract::model::ftest {
namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::mark;
using namespace orvane::servicecontract::model::simple;
using orvane::norix::restcontract::Linkable;

// An item type without fields of its own, so its JSON shows just what Linkable contributes. The id
// is the namespace ftest below the contract's model, a dot and the class name; the anonymous
// namespace does not appear in it.
class Listed : public Linkable {
  ORVANE_RECORD(Listed, Linkable, "ftest.Listed", ORVANE_NO_FIELDS)
};
ORVANE_DEFINE_RECORD(Listed, ORVANE_NO_FIELDS)

template <class T>
std::string write(const T& value) {
  return ObjectMapper::writeValueAsString(value);
}

TEST(RootRecords, DefaultsAndTypeIds) {
  // An optional member that is not set is left out of the JSON, not written as null.
  EXPECT_EQ(write(AuditInfo{}), R"({"$type":"AuditInfo"})");
  EXPECT_EQ(write(GenerateSecret{}), R"({"$type":"GenerateSecret"})");
  EXPECT_EQ(write(GenerateSecret("old", std::nullopt)), R"({"$type":"GenerateSecret","oldSecret":"old"})");
  EXPECT_EQ(write(Secret("s")), R"({"$type":"Secret","secret":"s"})");
  // The count is written even when it is 0, unlike an unset optional member.
  EXPECT_EQ(write(ItemCount{}), R"({"$type":"ItemCount","count":0})");
  EXPECT_EQ(write(ItemCount(12)), R"({"$type":"ItemCount","count":12})");
  // The two wrappers are written without a "$type", unlike the records above, and their empty
  // lists appear as [].
  EXPECT_EQ(write(LinkableWrapperWithCount<Listed>{}), R"({"items":[],"count":0})");
  EXPECT_EQ(write(SegmentedLinkableWrapper<Listed>{}), R"({"items":[],"segments":[]})");
}

TEST(SegmentedLinkableWrapper, ReadsItemsAndSegments) {
  // The text has exactly the form that the writer produces, with the same member order and the
  // empty lists spelled out, because it is compared with the written answer below.
  const char* json = R"({"items":[{"$type":"ftest.Listed","links":[],"permissions":[],"additionalObjects":{}}],)"
                     R"("segments":[{"$type":"SegmentCount","count":3,"name":"A"}]})";
  auto answer = ObjectMapper::readValue<Ref<SegmentedLinkableWrapper<Listed>>>(json);
  // The list is read as Linkable items by their "$type"; a result here shows that the first one
  // was really created as a Listed.
  EXPECT_TRUE(answer->getFirstAs<Listed>());
  EXPECT_EQ(answer->getSegments()->at(0)->toString(), "3 x 'A'");
  EXPECT_EQ(write(*answer), json);
  // A missing "segments" member reads as an empty list, not as an absent one, so callers get the
  // same result as for "segments":[].
  auto noSegments = ObjectMapper::readValue<Ref<SegmentedLinkableWrapper<Listed>>>(R"({"items":[]})");
  ASSERT_TRUE(noSegments->getSegments());
  EXPECT_TRUE(noSegments->getSegments()->empty());
  auto emptySegments = ObjectMapper::readValue<Ref<SegmentedLinkableWrapper<Listed>>>(R"({"segments":[]})");
  EXPECT_TRUE(emptySegments->getSegments()->empty());
  // A segment without a name still has a text form, with null between the quotes.
  EXPECT_EQ(SegmentCount(3, std::nullopt).toString(), "3 x 'null'");
  SegmentedLinkableWrapper<Listed> built(std::vector<Ref<Listed>>{std::make_shared<Listed>()});
  EXPECT_EQ(built.getItems()->size(), 1u);
  LinkableWrapperWithCount<Listed> counted(std::vector<Ref<Listed>>{});
  // The count is independent of the items held: no items with a count of 250 is written just so.
  counted.setCount(250);
  EXPECT_EQ(write(counted), R"({"items":[],"count":250})");
}

TEST(RootRecords, EnumerationsOfConnections) {
  // Four of the five schemes, compared as vectors, so their order counts as well.
  const auto& schemes = allExceptOrvane();
  EXPECT_EQ(schemes, (std::vector<HttpAuthenticationScheme>{
                         HttpAuthenticationScheme::NONE, HttpAuthenticationScheme::BASIC,
                         HttpAuthenticationScheme::BEARER, HttpAuthenticationScheme::CUSTOM}));
  EXPECT_EQ(enumValues<HttpAuthenticationScheme>().size(), 5u);
  auto levels = enumValues<TLSLevel>();
  // The size is asserted before front() and back() are used, which are undefined on an empty list.
  ASSERT_EQ(levels.size(), 6u);
  EXPECT_EQ(enumName(levels.front()), "VERIFIED_PINNED");
  EXPECT_EQ(enumName(levels.back()), "UNSECURE");
}

TEST(RootRecords, SecurityKeyMarkersAreRegisteredUnderTheirNestedNames) {
  const TypeInfo* marker = TypeRegistry::find(Contract::Orvane, "OrvaneSecurityKeys$Auditor");
  ASSERT_TRUE(marker);
  // The marker type is secured and derives from OrvaneSecurityKeys. Secret, checked last, is not
  // secured despite its name.
  EXPECT_TRUE(marker->secured);
  EXPECT_TRUE(marker->isSubtypeOf(OrvaneSecurityKeys::staticType()));
  EXPECT_EQ(TypeRegistry::find(Contract::Orvane, "OrvaneSecurityKeys$TwoFactorEnabled"),
            &OrvaneSecurityKeys::TwoFactorEnabled::staticType());
  EXPECT_FALSE(Secret::staticType().secured);
}

TEST(OrvaneError, NamesInDeclarationOrder) {
  auto all = enumValues<OrvaneError>();
  // Adding or removing an error name means changing this number, and UNKNOWN has to stay last.
  ASSERT_EQ(all.size(), 156u);
  EXPECT_EQ(enumName(all.front()), "NAME_ALREADY_IN_USE");
  EXPECT_EQ(enumName(all.back()), "UNKNOWN");
  EXPECT_EQ(enumValueOf<OrvaneError>("VAULT_NOT_UNLOCKED"), OrvaneError::VAULT_NOT_UNLOCKED);
  // Names are matched with their case. The try form gives an empty result for an unknown name,
  // while enumValueOf throws.
  EXPECT_FALSE(tryEnumValueOf<OrvaneError>("vault_not_unlocked"));
  EXPECT_THROW(enumValueOf<OrvaneError>("NEWER_SERVER_ERROR"), norix::commons::IllegalArgumentException);
}

TEST(ItemMarker, ParametersKeepInsertionOrderAndReplaceInPlace) {
  ItemMarker marker(ItemMarkerLevel::WARNING, ItemMarkerType::TLS_DISABLED);
  EXPECT_EQ(write(marker), R"({"$type":"mark.ItemMarker","level":"WARNING","type":"TLS_DISABLED","parameters":{}})");
  // withParameter returns the marker itself, which allows the chain. The second "b" replaces the
  // value but keeps the first one's place, giving b = 3 before a = 2 and not a before b.
  EXPECT_EQ(&marker.withParameter("b", "1").withParameter("a", "2").withParameter("b", "3"), &marker);
  EXPECT_EQ(write(marker),
            R"({"$type":"mark.ItemMarker","level":"WARNING","type":"TLS_DISABLED","parameters":{"b":"3","a":"2"}})");
  marker.setParameters(std::nullopt);
  // With the parameters absent, withParameter has to start a new map. The size of 1 shows that the
  // earlier b and a are gone.
  marker.withParameter("c", "4");
  EXPECT_EQ(marker.getParameters()->size(), 1u);
  EXPECT_EQ(enumValues<ItemMarkerType>().size(), 17u);
}

TEST(ItemMarkers, AddKeepsDuplicatesAndOrder) {
  auto marker = std::make_shared<ItemMarker>(ItemMarkerLevel::INFO, ItemMarkerType::GROUP_NO_MANAGER);
  ItemMarkers markers;
  // The same shared marker added twice is held twice: nothing is merged, and add returns the
  // collection for chaining.
  EXPECT_EQ(&markers.add(marker).add(marker), &markers);
  EXPECT_EQ(markers.getMarkers()->size(), 2u);
}

TEST(SimpleValues, DefaultsAndConstructors) {
  EXPECT_EQ(write(StringValue{}), R"({"$type":"simple.StringValue"})");
  EXPECT_EQ(write(StringValue("v")), R"({"$type":"simple.StringValue","value":"v"})");
  Strings strings(std::vector<std::string>{"a"});
  strings.addString("b");
  EXPECT_EQ(write(strings), R"({"$type":"simple.Strings","strings":["a","b"]})");
  // An empty list is written as [], whereas the unset value of a StringValue is left out.
  EXPECT_EQ(write(Strings{}), R"({"$type":"simple.Strings","strings":[]})");
  // The text carries no "$type", so the type asked for decides what is created. The missing
  // contractVersions reads as an empty list.
  auto info = ObjectMapper::readValue<Ref<VersionInfo>>(R"({"orvaneVersion":"9.1"})");
  ASSERT_TRUE(info->getContractVersions());
  EXPECT_TRUE(info->getContractVersions()->empty());
  auto versions =
      ObjectMapper::readValue<Ref<VersionInfo>>(R"({"$type":"simple.VersionInfo","contractVersions":[86,87]})");
  EXPECT_EQ(*versions->getContractVersions(), (std::vector<std::int32_t>{86, 87}));
}

}  // namespace
}  // namespace orvane::servicecontract::model::ftest
