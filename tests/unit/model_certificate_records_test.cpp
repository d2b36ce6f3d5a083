// Certificates: the reference form's display text, the key material as Base64 and the certificate location.
#include <gtest/gtest.h>

#include "model_core_test_support.h"
#include "servicecontract/model/certificate/Certificate.h"
#include "servicecontract/model/certificate/CertificateLocation.h"

namespace {

using namespace orvane::modeltest;
using namespace orvane::servicecontract::model::certificate;
using orvane::norix::marshalling::Bytes;

// Checks how certificates and their locations are written to JSON, read back and shown as text.
// Binary members travel as Base64, and absent optional members stay absent, whereas the port and
// the global flag are written with their defaults. The display text is checked by a table of cases
// that run through one parameterised test.
TEST(CertificateJson, DefaultsOnlyGoldenWrites) {
  EXPECT_EQ(write(CertificatePrimer{}),
            R"({"$type":"certificate.CertificatePrimer","links":[],"permissions":[],"additionalObjects":{},)"
            R"("global":false})");
  EXPECT_EQ(write(Certificate{}),
            R"({"$type":"certificate.Certificate","links":[],"permissions":[],"additionalObjects":{},"global":false})");
  EXPECT_EQ(write(CertificateLocation{}), R"({"$type":"certificate.CertificateLocation","port":0})");
}

TEST(CertificateJson, KeyDataOfEveryByteValueTravelsAsBase64) {
  Certificate c;
  // Three bytes fill exactly four Base64 characters without padding: 0x30 0x82 0x01 splits into
  // the six-bit values 12, 8, 8 and 1, which gives "MIIB".
  c.setCertificateData(Bytes{{0x30, 0x82, 0x01}});
  Bytes key;
  // The counter is an int because an eight-bit one would wrap from 255 to 0 and the loop would not
  // end. The 256 bytes leave one over after 85 groups of three, so the padded ending is exercised
  // as well.
  for (int b = 0; b < 256; ++b) key.data.push_back(static_cast<std::uint8_t>(b));
  c.setKeyData(key);
  std::string json = write(c);
  EXPECT_NE(json.find(R"("certificateData":"MIIB")"), std::string::npos) << json;
  auto back = readAs<Certificate>(json);
  EXPECT_EQ(back->getKeyData(), key);
}

TEST(CertificateJson, AbsentKeyDataAndPortKeepDefaults) {
  // Missing key data has to stay distinguishable from key data that is present but empty.
  EXPECT_FALSE(readAs<Certificate>(R"({"$type":"certificate.Certificate"})")->getKeyData().has_value());
  auto location = readAs<CertificateLocation, NonLinkable>(
      R"({"$type":"certificate.CertificateLocation","protocol":"https","hostname":"h"})");
  EXPECT_EQ(location->getPort(), 0);
}

TEST(CertificateLocation, ConstructorSetsProtocolHostAndPort) {
  // Protocol and host are both texts, so distinct values are needed to reveal swapped arguments.
  CertificateLocation location("ldaps", "dir.example", 636);
  EXPECT_EQ(location.getProtocol(), "ldaps");
  EXPECT_EQ(location.getHostname(), "dir.example");
  EXPECT_EQ(location.getPort(), 636);
}

struct DisplayCase {
  const char* name;
  std::optional<std::string> alias, subject, expected;
};
// GoogleTest finds this function through the parameter's namespace and then prints the case name
// in its messages instead of the raw bytes of the struct.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class CertificateDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(CertificateDisplay, AliasElseSubject) {
  const auto& c = GetParam();
  Certificate cert;
  cert.setAlias(c.alias);
  cert.setSubjectDN(c.subject);
  EXPECT_EQ(cert.toOmschrijving(), c.expected);
}

// The choice depends on presence, not on content: with alias "" and subject "CN=web" the result is
// "", and the subject is used when the alias is nullopt. With neither set there is no text.
INSTANTIATE_TEST_SUITE_P(Cases, CertificateDisplay,
                         ::testing::Values(DisplayCase{"alias", "web", "CN=web", "web"},
                                           DisplayCase{"empty_alias_wins", "", "CN=web", ""},
                                           DisplayCase{"subject", std::nullopt, "CN=web", "CN=web"},
                                           DisplayCase{"neither", std::nullopt, std::nullopt, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
