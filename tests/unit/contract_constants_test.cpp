// The values that name the server contract.
#include <gtest/gtest.h>

#include "norix/commons/Exceptions.h"
#include "servicecontract/ServiceContractVersion.h"
#include "servicecontract/http/Constants.h"

namespace {

using orvane::servicecontract::ServiceContractVersion;
using orvane::servicecontract::http::Constants;
using orvane::servicecontract::http::MediaType;

TEST(Constants, MediaTypesAsTextAndParsed) {
  EXPECT_EQ(Constants::MEDIA_TYPE_JSON_VERSIONED, "application/vnd.calvost.orvane+json;version=v87");
  EXPECT_EQ(Constants::MEDIA_TYPE_JSON, "application/vnd.calvost.orvane+json");
  EXPECT_EQ(Constants::MEDIA_TYPE_XML_VERSIONED, "application/vnd.calvost.orvane+xml;version=v87");
  EXPECT_EQ(Constants::MEDIA_TYPE_XML, "application/vnd.calvost.orvane+xml");

  const MediaType& versioned = Constants::mediaTypeJsonVersioned();
  EXPECT_EQ(versioned.getType(), "application");
  EXPECT_EQ(versioned.getSubtype(), "vnd.calvost.orvane+json");
  ASSERT_EQ(versioned.getParameters().size(), 1u);
  EXPECT_EQ(*versioned.getParameter("version"), "v87");
  EXPECT_EQ(versioned.toString(), Constants::MEDIA_TYPE_JSON_VERSIONED);
  EXPECT_TRUE(Constants::mediaTypeJson().getParameters().empty());
  EXPECT_EQ(Constants::mediaTypeXmlVersioned().toString(), Constants::MEDIA_TYPE_XML_VERSIONED);
  EXPECT_EQ(Constants::mediaTypeXml().getSubtype(), "vnd.calvost.orvane+xml");
  EXPECT_EQ(&Constants::mediaTypeJson(), &Constants::mediaTypeJson());
}

TEST(Constants, VersionNumberMatchesTheVersionedMediaTypes) {
  EXPECT_EQ(ServiceContractVersion::NUMBER, 87);
  std::string digits = "v" + std::to_string(ServiceContractVersion::NUMBER);
  EXPECT_EQ(*Constants::mediaTypeJsonVersioned().getParameter("VERSION"), digits);
  EXPECT_EQ(*Constants::mediaTypeXmlVersioned().getParameter("version"), digits);
}

TEST(Constants, SupportedLocales) {
  const auto& locales = Constants::SUPPORTED_LOCALES();
  ASSERT_EQ(locales.size(), 3u);
  EXPECT_EQ(locales[0].toLanguageTag(), "en-GB");
  EXPECT_EQ(locales[1].toLanguageTag(), "nl-NL");
  EXPECT_EQ(locales[2].toLanguageTag(), "de-DE");
  static_assert(std::is_const_v<std::remove_reference_t<decltype(Constants::SUPPORTED_LOCALES())>>,
                "the list cannot be changed");
}

TEST(MediaType, ParsesParametersAndRefusesBrokenTexts) {
  MediaType t = MediaType::valueOf(" text/plain ; charset=utf-8;q=1 ");
  EXPECT_EQ(t.toString(), "text/plain;charset=utf-8;q=1");
  EXPECT_EQ(t.getParameter("x"), nullptr);
  for (const char* bad : {"text", "/plain", "text/", "text/plain;charset", "text/plain;=x"})
    EXPECT_THROW(MediaType::valueOf(bad), orvane::norix::commons::IllegalArgumentException) << bad;
}

}  // namespace
