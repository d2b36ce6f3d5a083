#pragma once
// vault write: creates a record in the chosen vault, or updates one.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/vault/AbstractVaultCommand.h"
#include "servicecontract/model/vault/VaultRecordColor.h"
#include "servicecontract/model/vault/VaultRecordWarningPeriod.h"
#include "servicecontract/model/vault/VaultSecretType.h"

namespace orvane::cli::vault {

class VaultWriteCommand : public AbstractVaultCommand {
 public:
  static constexpr std::string_view NAME = "write";
  static constexpr std::string_view DESCRIPTION = "Creates or updates a record in a vault.";

  // The largest file secret the client sends: in Base64 it just fits the largest answer the client reads back.
  static constexpr std::size_t FILE_SECRET_LIMIT = std::size_t{192} * 1024 * 1024;

  void declare(parser::CommandOptions& options) override;

  // Everything the stream holds, as long as that is at most `limit` bytes; more fails (a RuntimeException with
  // the IOException as its cause) before anything is sent, so an endless input ends. `what` names the input.
  static std::string readBounded(std::istream& in, const std::string& what, std::size_t limit);

 protected:
  void doRun() override;
  void perform(const Uri& vaultAddress) override;

  // "-" reads standard input to its end (at most FILE_SECRET_LIMIT bytes, as a file) (a file as Base64, other secrets
  // as UTF-8 text without the blanks and control characters at both ends); for a file any other value is its path,
  // whose bytes are sent as Base64; any other value is the secret itself.
  std::string readSecret(const std::string& value, servicecontract::model::vault::VaultSecretType type);
  // Absent keeps `current`, empty removes the secret, anything else as readSecret.
  norix::marshalling::Text readSecretOrDefault(const std::optional<std::string>& value,
                                               servicecontract::model::vault::VaultSecretType type,
                                               const norix::marshalling::Text& current);
  std::string readStdin();

  std::optional<Uuid> recordUuid_;
  std::optional<std::string> name_;
  std::optional<servicecontract::model::vault::VaultRecordColor> color_;
  std::optional<std::string> url_;
  std::optional<std::string> username_;
  std::optional<std::string> filename_;
  std::optional<std::string> password_;
  std::optional<std::string> totp_;
  std::optional<std::string> file_;
  std::optional<std::string> comment_;
  std::optional<norix::marshalling::LocalDate> endDate_;
  std::optional<servicecontract::model::vault::VaultRecordWarningPeriod> warningPeriod_;
};

}  // namespace orvane::cli::vault
