#pragma once
// The answer of an OAuth 2.0 endpoint. The answer map holds the members of the JSON object answered, in the order
// received; a token answer reads the members the client uses out of it once and keeps the whole map beside them
// for the text form of messages and traces. What to do with an answer is its callers' business.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "norix/marshalling/Record.h"

namespace orvane::cli::rest {

using AnswerMap = norix::marshalling::Json;  // always an object; empty for an empty body

class TokenAnswer {
 public:
  // The members of a token answer that the client reads or hides.
  static constexpr std::string_view ACCESS_TOKEN = "access_token";
  static constexpr std::string_view REFRESH_TOKEN = "refresh_token";
  static constexpr std::string_view VAULT_SESSION = "vaultSession";
  static constexpr std::string_view ID_TOKEN = "id_token";
  static constexpr std::string_view EXPIRES_IN = "expires_in";
  static constexpr std::string_view ERROR = "error";
  static constexpr std::string_view ERROR_DESCRIPTION = "error_description";

  // The longest token, refresh token or vault session taken: far beyond what a server issues, far below what a
  // request header can carry.
  static constexpr std::size_t MAX_CREDENTIAL_LENGTH = 64 * 1024;
  // The longest lifetime taken, so that any number the server sends converts to whole seconds: a hundred years.
  static constexpr std::chrono::seconds LONGEST_LIFETIME{100LL * 366 * 24 * 3600};

  // Why a credential member cannot be taken: which member, and what is wrong with its text.
  struct Fault {
    std::string_view member;
    std::string_view reason;
  };

  // An answer without members, as an empty body gives.
  TokenAnswer();
  explicit TokenAnswer(AnswerMap members);

  // The whole answer as received.
  const AnswerMap& members() const { return members_; }
  bool has(std::string_view name) const;
  // The text form of a member's value (see valueText); none when the member is missing.
  std::optional<std::string> memberText(std::string_view name) const;

  // The text members; none when missing or not a text.
  const std::optional<std::string>& accessToken() const { return accessToken_; }
  const std::optional<std::string>& refreshToken() const { return refreshToken_; }
  const std::optional<std::string>& vaultSession() const { return vaultSession_; }
  // The lifetime of the access token in whole seconds, at most LONGEST_LIFETIME; none when "expires_in" is missing,
  // not a number or under one second.
  const std::optional<std::chrono::seconds>& lifetime() const { return lifetime_; }
  // An OAuth error answer (RFC 6749 section 5.2) is one with the member "error", whatever its value.
  bool isError() const { return has(ERROR); }
  // The text forms of "error" and "error_description"; none when missing.
  const std::optional<std::string>& error() const { return error_; }
  const std::optional<std::string>& errorDescription() const { return errorDescription_; }

  // The first credential member (token, refresh token, vault session) whose text may not be taken: a character
  // outside printable ASCII, or longer than MAX_CREDENTIAL_LENGTH. None when every one that is a text may.
  std::optional<Fault> invalidCredential() const;

  // The text form for messages and traces (see tokenAnswerText).
  std::string text() const;

  friend bool operator==(const TokenAnswer& a, const TokenAnswer& b) { return a.members_ == b.members_; }

 private:
  AnswerMap members_;
  std::optional<std::string> accessToken_;
  std::optional<std::string> refreshToken_;
  std::optional<std::string> vaultSession_;
  std::optional<std::chrono::seconds> lifetime_;
  std::optional<std::string> error_;
  std::optional<std::string> errorDescription_;
};

// The members that carry credentials; their values never appear in a message or a trace.
bool isSecretMember(std::string_view name);

// The text form used in messages and traces: {name=value, name=value}; texts without quotes, numbers in
// decimal, null as "null", nested objects alike, arrays as [a, b]; the values of the credential members
// as "***"; control characters (line feeds included) shown escaped.
std::string tokenAnswerText(const AnswerMap& answer);

// The text form of one value by the same rules (a member's value shown on its own).
std::string valueText(const AnswerMap& value);

// Whether a text may serve as a token, refresh token or vault session: printable ASCII only (%x20-7E, as RFC 6749
// appendix A says), so that it travels in a header or a form exactly as it stands and can never end a header line.
bool isCredentialText(std::string_view text);

}  // namespace orvane::cli::rest
