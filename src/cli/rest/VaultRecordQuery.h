#pragma once
// The record query across every vault the signed-in account or client application can reach.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/rest/AbstractRestClient.h"
#include "norix/marshalling/ValueTypes.h"
#include "norix/restcontract/LinkableWrapper.h"
#include "servicecontract/model/vault/VaultRecord.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::rest {

class VaultRecordQuery : public AbstractRestClient {
 public:
  using WRAPPER_TYPE = norix::restcontract::LinkableWrapper<servicecontract::model::vault::VaultRecord>;
  using VaultRecordRef = std::shared_ptr<servicecontract::model::vault::VaultRecord>;

  // The records that match, over all pages, sorted by vault name and then record name, each with its vault
  // holder, share summary and password metadata. An empty `nameContains` is not sent; an empty name or query
  // is.
  std::vector<VaultRecordRef> query(const std::optional<std::string>& name,
                                    const std::optional<norix::marshalling::Uuid>& uuid,
                                    const std::optional<std::string>& nameContains,
                                    const std::optional<std::string>& query,
                                    const std::optional<servicecontract::model::vault::VaultSecretType>& type);
};

}  // namespace orvane::cli::rest
