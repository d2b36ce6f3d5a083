// Attribute customizations: defaults, round trips, and the customizable records' attribute lists.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/client/LdapClient.h"
#include "servicecontract/model/client/OAuth2Client.h"
#include "servicecontract/model/client/Saml2Client.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model;
using misc::AttributeCustomization;
using misc::AttributesCustomizable;
using orvane::norix::restcontract::NonLinkable;

// Name, script and definition are left out when unset, and there is no links block, since this
// record is a NonLinkable.
TEST(AttributeCustomization, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AttributeCustomization{}), R"({"$type":"misc.AttributeCustomization"})");
}

TEST(AttributeCustomization, NameOnlyIsWrittenWithTypeAndName) {
  // The arguments are name, script and definition. An absent script and a null definition both
  // vanish from the text and are not written as null.
  AttributeCustomization c("mail", std::nullopt, nullptr);
  EXPECT_EQ(ObjectMapper::writeValueAsString(c), R"({"$type":"misc.AttributeCustomization","name":"mail"})");
}

// Reads through the NonLinkable base, so "$type" selects the kind. The embedded definition is
// named "nickname" and the customization "displayName", which would expose a mix-up of the two
// names, and the definition must be written back in full within the outer record.
TEST(AttributeCustomization, RoundTripByTypeWithEmbeddedDefinition) {
  const std::string json =
      R"({"$type":"misc.AttributeCustomization","name":"displayName","script":"return a + ' ' + b;",)"
      R"("attributeDefinition":{"$type":"identity.AccountAttributeDefinition","links":[],"permissions":[],)"
      R"("additionalObjects":{},"name":"nickname","required":false,"list":false,"unique":true,)"
      R"("freelyUseable":false,"properties":[]}})";
  auto read = std::dynamic_pointer_cast<AttributeCustomization>(ObjectMapper::readValue<Ref<NonLinkable>>(json));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->getScript(), "return a + ' ' + b;");
  ASSERT_TRUE(read->getAttributeDefinition());
  EXPECT_EQ(read->getAttributeDefinition()->getName(), "nickname");
  EXPECT_EQ(ObjectMapper::writeValueAsString(*read), json);
}

// Each customizable record answers the interface over its own member.
TEST(AttributesCustomizable, SetThenGetOnEveryClientKind) {
  std::vector<std::shared_ptr<AttributesCustomizable>> records = {std::make_shared<client::LdapClient>(),
                                                                  std::make_shared<client::Saml2Client>(),
                                                                  std::make_shared<client::OAuth2Client>()};
  for (auto& record : records) {
    // Stops the test here if the list is absent, because the next line dereferences it. The size
    // check before front() has the same purpose.
    ASSERT_TRUE(record->getAttributes().has_value());
    EXPECT_TRUE(record->getAttributes()->empty());
    auto mail = std::make_shared<AttributeCustomization>("mail", "return 'x';", nullptr);
    record->setAttributes(std::vector<Ref<AttributeCustomization>>{mail});
    ASSERT_EQ(record->getAttributes()->size(), 1u);
    // Compares pointers: the list must hold the same customization object that was passed in, not
    // a copy.
    EXPECT_EQ(record->getAttributes()->front(), mail);
    record->getAttributes()->push_back(nullptr);  // the getter hands out the record's own list
    EXPECT_EQ(record->getAttributes()->size(), 2u);
    record->setAttributes(std::nullopt);
    EXPECT_FALSE(record->getAttributes().has_value());
    // The writer needs a Record, and the interface reference is cast to one. The reference form of
    // dynamic_cast throws on a mismatch where the pointer form would give null. An absent list
    // must leave no "attributes" member at all, not even an empty one.
    const std::string json = ObjectMapper::writeValueAsString(dynamic_cast<const Record&>(*record));
    EXPECT_EQ(json.find("\"attributes\""), std::string::npos) << json;
  }
}

// The requested type is an interface, so "$type" has to name a record that implements it.
// Saml2Client does; ClientApplicationPrimer does not, and that read fails.
TEST(AttributesCustomizable, ReadByTypeIntoTheInterface) {
  auto read = ObjectMapper::readValue<Ref<AttributesCustomizable>>(
      R"({"$type":"client.Saml2Client","name":"Wiki","attributes":[{"$type":"misc.AttributeCustomization","name":"uid"}]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->toOmschrijving(), "Wiki");
  EXPECT_EQ(read->getAttributes()->front()->getName(), "uid");
  EXPECT_THROW(ObjectMapper::readValue<Ref<AttributesCustomizable>>(R"({"$type":"client.ClientApplicationPrimer"})"),
               orvane::norix::commons::JsonReadException);
}

}  // namespace
