#pragma once
// The SAML 2.0 kind of client application.
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/client/ClientApplication.h"
#include "servicecontract/model/client/SubjectFormat.h"
#include "servicecontract/model/misc/AttributeCustomization.h"

namespace orvane::servicecontract::model::client {

using norix::marshalling::List;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

#define ORVANE_FIELDS_Saml2Client(F)                                      \
  F(get, MetadataUrl, metadataUrl, ORVANE_ABSENT, Text)                   \
  F(get, Metadata, metadata, ORVANE_ABSENT, Text)                         \
  F(get, SubjectFormat, subjectFormat, ORVANE_ABSENT, Opt<SubjectFormat>) \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

class Saml2Client : public ClientApplication {
  ORVANE_RECORD(Saml2Client, ClientApplication, "client.Saml2Client", ORVANE_FIELDS_Saml2Client)

 public:
  Saml2Client() = default;
  // From a reference: its "self" link and the reference form's members; the SAML members start unset.
  explicit Saml2Client(const ClientApplicationPrimer* source) : ClientApplication(source) {}
};

}  // namespace orvane::servicecontract::model::client
