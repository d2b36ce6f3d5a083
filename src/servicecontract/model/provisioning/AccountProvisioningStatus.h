/*
 * Pairs a result with the group or the system it concerns and an optional description. The filling
 * constructors each set one of the two targets and leave the other absent, so a reader can tell
 * the kind of entry by which one is present. The status report builds its summary answers from the
 * three tests at the end.
 */
#pragma once
// One entry of an account provisioning report: the outcome for one provisioned group or for one system.
#include <string>
#include <utility>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/group/ProvisioningGroup.h"
#include "servicecontract/model/provisioning/AccountProvisioningResult.h"
#include "servicecontract/model/provisioning/ProvisionedSystemPrimer.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// The list itself does not tie the two targets together: code that fills an entry field by field
// must set just one.
#define ORVANE_FIELDS_AccountProvisioningStatus(F)                                           \
  F(get, Result, result, ORVANE_ABSENT, Opt<AccountProvisioningResult>)                      \
  F(get, ProvisioningGroup, provisioningGroup, ORVANE_ABSENT, Ref<group::ProvisioningGroup>) \
  F(get, ProvisionedSystem, provisionedSystem, ORVANE_ABSENT, Ref<ProvisionedSystemPrimer>)  \
  F(get, Description, description, ORVANE_ABSENT, Text)

class AccountProvisioningStatus : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountProvisioningStatus, norix::restcontract::NonLinkable, "provisioning.AccountProvisioningStatus",
                ORVANE_FIELDS_AccountProvisioningStatus)

 public:
  // The two constructors below differ only in the type of their second argument, so a bare nullptr
  // there is ambiguous and does not compile.
  AccountProvisioningStatus() = default;
  // An entry for a provisioned group.
  AccountProvisioningStatus(Opt<AccountProvisioningResult> result, Ref<group::ProvisioningGroup> provisioningGroup,
                            Text description)
      : m_result(result), m_provisioningGroup(std::move(provisioningGroup)), m_description(std::move(description)) {}
  // An entry for a system.
  AccountProvisioningStatus(Opt<AccountProvisioningResult> result, Ref<ProvisionedSystemPrimer> provisionedSystem,
                            Text description)
      : m_result(result), m_provisionedSystem(std::move(provisionedSystem)), m_description(std::move(description)) {}

  // An entry without a result is none of the three.
  bool isOk() const { return m_result == AccountProvisioningResult::OK; }
  // The comparison is false for an absent result, so callers need no check beforehand.
  bool isError() const { return m_result == AccountProvisioningResult::ERROR; }
  // One such entry is enough for the whole report to require configuration.
  bool isConfigurationRequired() const { return m_result == AccountProvisioningResult::CONFIGURATION_REQUIRED; }
};

}  // namespace orvane::servicecontract::model::provisioning
