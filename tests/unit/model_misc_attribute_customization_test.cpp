// Attribute customizations: defaults, round trips, and the customizable records' attribute lists.
#include <gtest/gtest.h>

#include "norix/marshalling/ObjectMapper.h"
#include "servicecontract/model/misc/AttributeCustomization.h"

namespace {

using namespace orvane::norix::marshalling;
using namespace orvane::servicecontract::model;
using misc::AttributeCustomization;
using orvane::norix::restcontract::NonLinkable;

TEST(AttributeCustomization, DefaultsOnlyWrite) {
  EXPECT_EQ(ObjectMapper::writeValueAsString(AttributeCustomization{}), R"({"$type":"misc.AttributeCustomization"})");
}

TEST(AttributeCustomization, NameOnlyIsWrittenWithTypeAndName) {
  AttributeCustomization c("mail", std::nullopt, nullptr);
  EXPECT_EQ(ObjectMapper::writeValueAsString(c), R"({"$type":"misc.AttributeCustomization","name":"mail"})");
}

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

}  // namespace
