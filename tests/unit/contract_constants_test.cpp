// The values that name the server contract.
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "norix/commons/Exceptions.h"
#include "norix/restcontract/annotation/IUnderResolver.h"
#include "norix/restcontract/model/auth/AuthenticationProvider.h"
#include "norix/restcontract/model/auth/SignOnParameterNames.h"
#include "servicecontract/ServiceContractVersion.h"
#include "servicecontract/http/Constants.h"
#include "servicecontract/model/group/GroupClassificationConformance.h"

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

// Vocabulary that no command uses: the texts and constant names that the contract gives them, in its order.
TEST(Constants, SignOnParameterNamesAndProviders) {
  using orvane::norix::restcontract::model::auth::AuthenticationProvider;
  using orvane::norix::restcontract::model::auth::SignOnParameterNames;
  const std::vector<std::string_view> names = {SignOnParameterNames::AUTH,
                                               SignOnParameterNames::PROTOCOL_FLOW,
                                               SignOnParameterNames::CLIENT_ID,
                                               SignOnParameterNames::ALL_CLIENT_ID,
                                               SignOnParameterNames::SUBJECT_TO_IMPERSONATE,
                                               SignOnParameterNames::PARAMETERS,
                                               SignOnParameterNames::METHOD,
                                               SignOnParameterNames::ACR,
                                               SignOnParameterNames::REMEMBER,
                                               SignOnParameterNames::IDP,
                                               SignOnParameterNames::AUTH_TIME,
                                               SignOnParameterNames::MAX_AGE,
                                               SignOnParameterNames::ERROR,
                                               SignOnParameterNames::PROMPT,
                                               SignOnParameterNames::DEVICE_GRANT,
                                               SignOnParameterNames::USER_CODE,
                                               SignOnParameterNames::AUTHN_REQUEST,
                                               SignOnParameterNames::EXPIRATION_TIME,
                                               SignOnParameterNames::LOGIN_HINT,
                                               SignOnParameterNames::NO_SESSION};
  const std::vector<std::string_view> expected = {
      "auth",       "prot",   "client", "allClients", "subjectToImpersonate",
      "parameters", "method", "acr",    "remember",   "idp",
      "authTime",   "maxAge", "error",  "prompt",     "deviceGrant",
      "userCode",   "authn",  "exp",    "login_hint", "noSession"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ((std::vector<std::string_view>{AuthenticationProvider::ORVANE, AuthenticationProvider::OIDC,
                                           AuthenticationProvider::AZURE, AuthenticationProvider::GOOGLE}),
            (std::vector<std::string_view>{"ORVANE", "OIDC", "AZURE", "GOOGLE"}));
}

TEST(Constants, ResolverTypesAndClassificationConformance) {
  using orvane::norix::restcontract::annotation::IUnderResolver;
  using orvane::norix::restcontract::annotation::UnderResolverType;
  using orvane::servicecontract::model::group::GroupClassificationConformance;
  namespace m = orvane::norix::marshalling;
  auto names = [](auto constants) {
    std::vector<std::string_view> out;
    for (auto c : constants) out.push_back(m::enumName(c));
    return out;
  };
  EXPECT_EQ(names(m::enumValues<UnderResolverType>()),
            (std::vector<std::string_view>{"ContextUnderResolver", "PropertyUnderResolver"}));
  EXPECT_EQ(static_cast<int>(UnderResolverType::PropertyUnderResolver), 1);
  struct ByProperty : IUnderResolver {
    UnderResolverType getType() const override { return UnderResolverType::PropertyUnderResolver; }
  };
  const IUnderResolver& resolver = ByProperty{};
  EXPECT_EQ(resolver.getType(), UnderResolverType::PropertyUnderResolver);
  EXPECT_EQ(
      names(m::enumValues<GroupClassificationConformance>()),
      (std::vector<std::string_view>{"MATCHES_ALL_CRITERIA", "UNMATCHED_FIXABLE_CRITERIA", "UNMATCHED_CRITERIA"}));
  EXPECT_EQ(m::enumValueOf<GroupClassificationConformance>("UNMATCHED_CRITERIA"),
            GroupClassificationConformance::UNMATCHED_CRITERIA);
}

}  // namespace
