/*
 * Parses the media type texts and builds the locale list on demand. Each accessor keeps its result
 * in a function-local static, so the first call does the work and later calls return a reference
 * to the same object.
 */
#include "servicecontract/http/Constants.h"

#include "servicecontract/ServiceContractVersion.h"

namespace orvane::servicecontract::http {

// The texts spell the version out as "version=v87", so a new NUMBER stops the build here until
// they are changed too.
static_assert(ServiceContractVersion::NUMBER == 87, "the versioned media types name version 87");

const MediaType& Constants::mediaTypeJsonVersioned() {
  static const MediaType type = MediaType::valueOf(MEDIA_TYPE_JSON_VERSIONED);
  return type;
}
const MediaType& Constants::mediaTypeJson() {
  static const MediaType type = MediaType::valueOf(MEDIA_TYPE_JSON);
  return type;
}
const MediaType& Constants::mediaTypeXmlVersioned() {
  static const MediaType type = MediaType::valueOf(MEDIA_TYPE_XML_VERSIONED);
  return type;
}
const MediaType& Constants::mediaTypeXml() {
  static const MediaType type = MediaType::valueOf(MEDIA_TYPE_XML);
  return type;
}

const std::vector<Locale>& Constants::SUPPORTED_LOCALES() {
  static const std::vector<Locale> locales = {{"en", "GB"}, {"nl", "NL"}, {"de", "DE"}};
  return locales;
}

}  // namespace orvane::servicecontract::http
