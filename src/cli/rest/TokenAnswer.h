#pragma once
// The answer of an OAuth 2.0 endpoint: the members of the JSON object answered, in the order received.
#include <optional>
#include <string>
#include <string_view>

#include "norix/marshalling/Record.h"

namespace orvane::cli::rest {

using TokenAnswer = norix::marshalling::Json;  // always an object; empty for an empty body

// The member of a token answer that carries the vault session.
inline constexpr std::string_view VAULT_SESSION_MEMBER = "vaultSession";

// The members that carry credentials; their values never appear in a message or a trace.
bool isSecretMember(std::string_view name);

// The text form used in messages and traces: {name=value, name=value}; texts without quotes, numbers in
// decimal, null as "null", nested objects alike, arrays as [a, b]; the values of the credential members
// as "***"; control characters (line feeds included) shown escaped.
std::string tokenAnswerText(const TokenAnswer& answer);

// The text form of one value by the same rules (a member's value shown on its own).
std::string valueText(const norix::marshalling::Json& value);

// Whether a text may serve as a token, refresh token or vault session: printable ASCII only (%x20-7E, as RFC 6749
// appendix A says), so that it travels in a header or a form exactly as it stands and can never end a header line.
bool isCredentialText(std::string_view text);
// The first of "access_token", "refresh_token" and "vaultSession" whose text holds any other character; none when
// all that are texts are valid.
std::optional<std::string> invalidCredentialMember(const TokenAnswer& answer);

bool hasMember(const TokenAnswer& answer, std::string_view name);
// The text form of a member's value, absent when the member is missing.
std::optional<std::string> memberText(const TokenAnswer& answer, std::string_view name);

}  // namespace orvane::cli::rest
