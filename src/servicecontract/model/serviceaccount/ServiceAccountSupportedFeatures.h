/*
 * Carries one flag as a record: whether an SSH public key is supported for service accounts.
 */
#pragma once
// The features supported for service accounts.
#include "norix/restcontract/Linkable.h"

namespace orvane::servicecontract::model::serviceaccount {

// The flag starts false, so the feature counts as unsupported until it is set.
#define ORVANE_FIELDS_ServiceAccountSupportedFeatures(F) F(is, SshPublicKey, sshPublicKey, false, bool)

class ServiceAccountSupportedFeatures : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(ServiceAccountSupportedFeatures, norix::restcontract::NonLinkable,
                "serviceaccount.ServiceAccountSupportedFeatures", ORVANE_FIELDS_ServiceAccountSupportedFeatures)
};

}  // namespace orvane::servicecontract::model::serviceaccount
