// Identity sources, their attribute mappings and imported documents and rows.
#include <algorithm>

#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/identitysource/AFASIdentitySource.h"
#include "servicecontract/model/identitysource/CSVImportIdentitySource.h"
#include "servicecontract/model/identitysource/ImportedDocument.h"
#include "servicecontract/model/identitysource/ImportedRow.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model::identitysource;
using orvane::norix::commons::JsonReadException;
using orvane::norix::restcontract::Linkable;

// Spliced right after "$type" into the expected strings of the records that carry links. The tests
// compare whole strings, so these three members have to stay in exactly this order.
const std::string kLinkable = R"("links":[],"permissions":[],"additionalObjects":{})";

// Comparing the complete text pins two things at once: the order of the members, and that unset
// ones (name, type, uuid, url, status) are left out instead of being written as null. Flags,
// counts and empty lists do appear with their starting values.
TEST(IdentitySource, DefaultsOnlyWrites) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AFASIdentitySource{}),
            R"({"$type":"identitysource.AFASIdentitySource",)" + kLinkable +
                R"(,"active":true,"attributeMappings":[],"attributes":[]})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(CSVImportIdentitySource{}),
            R"({"$type":"identitysource.CSVImportIdentitySource",)" + kLinkable +
                R"(,"active":true,"attributeMappings":[]})");
  // The mapping is written without the links block, unlike the sources and imported records around
  // it, so kLinkable must not be spliced in here.
  EXPECT_EQ(ObjectMapper::writeValueAsString(IdentitySourceAttributeMapping{}),
            R"({"$type":"identitysource.IdentitySourceAttributeMapping","index":0,"multiValued":false,)"
            R"("fetchSeparately":false})");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ImportedDocument{}),
            R"({"$type":"identitysource.ImportedDocument",)" + kLinkable + "}");
  EXPECT_EQ(ObjectMapper::writeValueAsString(ImportedRow{}),
            R"({"$type":"identitysource.ImportedRow",)" + kLinkable + R"(,"index":0})");
}

TEST(IdentitySource, NewSourcesHaveNoKindMembers) {
  AFASIdentitySource afas;
  CSVImportIdentitySource csv;
  // Both casts are needed: a braced list in a range-for must have a single element type, and
  // pointers to two different source kinds would not deduce one.
  for (IdentitySource* s : {static_cast<IdentitySource*>(&afas), static_cast<IdentitySource*>(&csv)}) {
    EXPECT_TRUE(s->isActive());
    // The three getters are joined with ||, so the check passes when all of them are absent and
    // fails as soon as one holds something.
    EXPECT_FALSE(s->getType() || s->getName() || s->getUuid());
    EXPECT_TRUE(s->getAttributeMappings()->empty());
  }
  EXPECT_FALSE(afas.getUrl() || afas.getToken() || afas.getSchedule());
  EXPECT_EQ(csv.getIdentifier(), nullptr);
}

// Each text is read through the IdentitySourcePrimer base and must come back as a full
// IdentitySource, so "$type" has to select the kind. Writing the result must give the same text
// again, which means the members in these literals have to be listed in the writer's own order.
TEST(IdentitySource, FullRecordsRoundTripInReferencePlace) {
  const std::string definition = R"({"$type":"identity.AccountAttributeDefinition",)" + kLinkable +
                                 R"(,"systemDefinition":"EMAIL","required":false,"list":false,"unique":true,)"
                                 R"("freelyUseable":false,"properties":[]})";
  // Index 3 and the two true flags differ from the defaults 0, false and false, so a member
  // dropped while reading would show up in the rewritten text.
  const std::string mapping = R"([{"$type":"identitysource.IdentitySourceAttributeMapping","attribute":)" + definition +
                              R"(,"index":3,"selector":"$.mail","multiValued":true,"fetchSeparately":true}])";
  for (const std::string& json : {
           R"({"$type":"identitysource.AFASIdentitySource",)" + kLinkable +
               R"(,"active":false,"uuid":"s1","name":"HR","type":"AFAS","attributeMappings":)" + mapping +
               R"(,"url":"https://afas.example.org","token":"tok","schedule":"0 0 * * *","attributes":)"
               R"([{"$type":"misc.AttributeCustomization","name":"KnUser/Nm"}]})",
           R"({"$type":"identitysource.CSVImportIdentitySource",)" + kLinkable +
               R"(,"active":true,"name":"Import","type":"CSV_IMPORT","attributeMappings":[],"identifier":)" +
               definition + "}",
       }) {
    auto read = ObjectMapper::readValue<Ref<IdentitySourcePrimer>>(json);
    ASSERT_TRUE(std::dynamic_pointer_cast<IdentitySource>(read)) << json;
    EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  }
  // Without "$type" there is nothing to tell which kind of source to build, and the read fails
  // instead of guessing from the other members.
  EXPECT_THROW(ObjectMapper::readValue<Ref<IdentitySource>>(R"({"name":"no kind"})"), JsonReadException);
}

TEST(AFASIdentitySource, InterfacesReachTheRecordsMembers) {
  AFASIdentitySource afas;
  afas.setSchedule("@daily");
  // The two interface references view the same object as afas. What is set on the record is seen
  // through them, and a list changed through them is seen on the record, so neither interface may
  // keep a copy of its own.
  const SyncedIdentitySource& synced = afas;
  EXPECT_EQ(synced.getSchedule(), "@daily");
  orvane::servicecontract::model::misc::AttributesCustomizable& customizable = afas;
  customizable.getAttributes()->push_back(
      std::make_shared<orvane::servicecontract::model::misc::AttributeCustomization>());
  EXPECT_EQ(afas.getAttributes()->size(), 1u);
  // Passing nullopt makes the list absent, which differs from the empty list that a new source
  // starts with.
  customizable.setAttributes(std::nullopt);
  EXPECT_FALSE(afas.getAttributes());
}

// The list of names is a static constant of the class, not record data. Its size, both ends and
// one entry that must occur exactly once are checked, so adding or reordering names means updating
// these numbers.
TEST(AFASIdentitySource, CustomizableAttributesAreFixedAndNeverWritten) {
  const auto& names = AFASIdentitySource::CUSTOMIZABLE_ATTRIBUTES;
  EXPECT_EQ(names.size(), 16u);
  EXPECT_EQ(names.front(), "KnUser/GrId");
  EXPECT_EQ(names.back(), "KnUser/AcUs");
  EXPECT_EQ(std::count(names.begin(), names.end(), "KnUser/Upn"), 1);
  EXPECT_EQ(ObjectMapper::writeValueAsString(AFASIdentitySource{}).find("KnUser"), std::string::npos);
}

TEST(ImportedRow, CellsStayAbsentUntilGiven) {
  ImportedRow row;
  EXPECT_FALSE(row.getCells());
  EXPECT_FALSE(row.getStatus());
  // A row read without "cells" keeps the list absent; it is not turned into an empty list. No
  // "$type" is needed here, because ImportedRow itself is the requested type.
  EXPECT_FALSE(ObjectMapper::readValue<Ref<ImportedRow>>(R"({"index":2,"status":"UNMATCHED"})")->getCells());

  // The middle cell is an empty string on purpose: it has to survive as a cell of its own, giving
  // a size of 3, since dropping it would move "Jane" into the wrong column.
  const std::string json = R"({"$type":"identitysource.ImportedRow",)" + kLinkable +
                           R"(,"status":"DONE","index":4,"matchedAccount":{"$type":"auth.AccountPrimer",)" + kLinkable +
                           R"(,"username":"jdoe"},"cells":["jdoe","","Jane"]})";
  auto read = std::dynamic_pointer_cast<ImportedRow>(ObjectMapper::readValue<Ref<Linkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getCells()->size(), 3u);
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
  // A status name outside the enumeration makes the whole read fail; it is not skipped or read as
  // absent.
  EXPECT_THROW(ObjectMapper::readValue<Ref<ImportedRow>>(R"({"status":"LOST"})"), JsonReadException);
}

}  // namespace
