/*
 * Reads the members the client uses out of a token endpoint's JSON answer, and renders answers as
 * text with credentials masked. The constructor extracts everything once from the stored map, so
 * the accessors do no parsing and the whole map stays available for the text form. Extraction does
 * not judge a credential's text: invalidCredential has to be asked before one is used. A single
 * table of credential members drives both that check and the masking.
 */
#include "cli/rest/TokenAnswer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "norix/commons/Text.h"

namespace orvane::cli::rest {

using norix::commons::ServerText;
using norix::marshalling::Json;

namespace {

// What the client must guard of each member that carries a credential: every one is masked in the text form;
// those it stores and sends are checked before they are taken.
struct CredentialMember {
  std::string_view name;
  bool taken;
};
// The order matters: invalidCredential stops at the first fault, so a bad access token is reported
// ahead of a bad refresh token or vault session.
constexpr CredentialMember kCredentialMembers[] = {
    {TokenAnswer::ACCESS_TOKEN, true},
    {TokenAnswer::REFRESH_TOKEN, true},
    {TokenAnswer::ID_TOKEN, false},
    {TokenAnswer::VAULT_SESSION, true},
};

// Recursive; the caller decides on masking because a value does not know its own name. For example
// {"a":[1,null],"id_token":"x"} becomes {a=[1, null], id_token=***}.
std::string text(const Json& value, bool mask) {
  if (mask) return "***";
  switch (value.type()) {
    case Json::value_t::string:
      return value.get_ref<const std::string&>();
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::object: {
      std::string out = "{";
      bool first = true;
      for (const auto& [name, member] : value.items()) {
        if (!first) out += ", ";
        first = false;
        // The name is tested at every depth, and a masked member is replaced whole, even when it
        // is an object or an array.
        out += name + "=" + text(member, isSecretMember(name));
      }
      return out + "}";
    }
    case Json::value_t::array: {
      std::string out = "[";
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ", ";
        first = false;
        out += text(element, false);
      }
      return out + "]";
    }
    default:
      return value.dump();  // numbers in decimal
  }
}

// The pointer refers into the answer, so it is valid only while that map lives unchanged.
const Json* find(const Json& answer, std::string_view name) {
  if (!answer.is_object()) return nullptr;
  auto it = answer.find(std::string(name));
  return it == answer.end() ? nullptr : &*it;
}

std::optional<std::string> textMember(const Json& answer, std::string_view name) {
  const Json* member = find(answer, name);
  if (!member || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<std::chrono::seconds> lifetimeOf(const Json& answer) {
  const Json* member = find(answer, TokenAnswer::EXPIRES_IN);
  if (!member || !member->is_number()) return std::nullopt;
  double seconds = member->get<double>();
  // Written as a negation so that NaN is refused too; 0.5 gives none.
  if (!(seconds >= 1)) return std::nullopt;
  constexpr auto longest = static_cast<double>(TokenAnswer::LONGEST_LIFETIME.count());
  // The cap comes before the cast, because converting a double that the integer cannot hold is
  // undefined. 3599.9 gives 3599, and 1e30 gives 3162240000.
  return std::chrono::seconds(static_cast<std::int64_t>(std::min(seconds, longest)));
}

}  // namespace

TokenAnswer::TokenAnswer() : members_(AnswerMap::object()) {}

// The order of the fields counts: members_ is declared first, so it is already filled when the
// other initializers, memberText included, read from it.
TokenAnswer::TokenAnswer(AnswerMap members)
    : members_(std::move(members)),
      accessToken_(textMember(members_, ACCESS_TOKEN)),
      refreshToken_(textMember(members_, REFRESH_TOKEN)),
      vaultSession_(textMember(members_, VAULT_SESSION)),
      lifetime_(lifetimeOf(members_)),
      error_(memberText(ERROR)),
      errorDescription_(memberText(ERROR_DESCRIPTION)) {}

bool TokenAnswer::has(std::string_view name) const { return find(members_, name) != nullptr; }

// Unlike textMember, this accepts a value of any type: the number 400 gives "400" and a JSON null
// gives "null".
std::optional<std::string> TokenAnswer::memberText(std::string_view name) const {
  const Json* member = find(members_, name);
  if (!member) return std::nullopt;
  return valueText(*member);
}

std::optional<TokenAnswer::Fault> TokenAnswer::invalidCredential() const {
  for (const auto& credential : kCredentialMembers) {
    if (!credential.taken) continue;
    const Json* member = find(members_, credential.name);
    // A member that is not a text was extracted as absent, so there is nothing to check.
    if (!member || !member->is_string()) continue;
    const auto& value = member->get_ref<const std::string&>();
    if (value.size() > MAX_CREDENTIAL_LENGTH) return Fault{credential.name, "is longer than 64 KiB"};
    if (!isCredentialText(value)) return Fault{credential.name, "holds a character outside printable ASCII"};
  }
  return std::nullopt;
}

std::string TokenAnswer::text() const { return tokenAnswerText(members_); }

bool isSecretMember(std::string_view name) {
  return std::any_of(std::begin(kCredentialMembers), std::end(kCredentialMembers),
                     [name](const CredentialMember& credential) { return credential.name == name; });
}

bool isCredentialText(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// Shown in messages on the error stream: the server's texts must not start a line of their own there.
std::string tokenAnswerText(const AnswerMap& answer) { return ServerText(text(answer, false)).shown(); }

std::string valueText(const Json& value) { return text(value, false); }

}  // namespace orvane::cli::rest
