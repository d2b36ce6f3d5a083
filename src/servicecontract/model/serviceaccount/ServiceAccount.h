#pragma once
// A service account: an account with its own user name on one provisioned system, administered by a group.
#include "servicecontract/model/group/GroupPrimer.h"
#include "servicecontract/model/serviceaccount/PasswordRotationScheme.h"
#include "servicecontract/model/serviceaccount/ServiceAccountPrimer.h"
#include "servicecontract/model/vault/VaultRecordPrimer.h"

namespace orvane::servicecontract::model::serviceaccount {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// `password` names the vault record that holds the password; the record carries no secret itself.
#define ORVANE_FIELDS_ServiceAccount(F)                                                                  \
  F(get, TechnicalAdministrator, technicalAdministrator, ORVANE_ABSENT, Ref<group::GroupPrimer>)         \
  F(get, PasswordRotation, passwordRotation, PasswordRotationScheme::DAILY, Opt<PasswordRotationScheme>) \
  F(get, SshPublicKey, sshPublicKey, ORVANE_ABSENT, Text)                                                \
  F(get, Description, description, ORVANE_ABSENT, Text)                                                  \
  F(get, Password, password, ORVANE_ABSENT, Ref<vault::VaultRecordPrimer>)

class ServiceAccount : public ServiceAccountPrimer {
  ORVANE_RECORD(ServiceAccount, ServiceAccountPrimer, "serviceaccount.ServiceAccount", ORVANE_FIELDS_ServiceAccount)

 public:
  ServiceAccount() = default;
  // Built from a reference: the reference form's reference constructor (its "self" link, required, active, name
  // and username), then the rotation DAILY and nothing else.
  explicit ServiceAccount(const ServiceAccountPrimer* reference) : ServiceAccountPrimer(reference) {}
};

}  // namespace orvane::servicecontract::model::serviceaccount
