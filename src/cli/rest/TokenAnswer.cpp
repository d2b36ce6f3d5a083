#include "cli/rest/TokenAnswer.h"

#include <array>

#include <nlohmann/json.hpp>

#include "norix/commons/Text.h"

namespace orvane::cli::rest {

using norix::commons::escapeControls;
using norix::marshalling::Json;

namespace {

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

}  // namespace

bool isSecretMember(std::string_view name) {
  static constexpr std::array<std::string_view, 4> secret = {"access_token", "refresh_token", "id_token",
                                                             "vaultSession"};
  for (auto s : secret)
    if (s == name) return true;
  return false;
}

bool isCredentialText(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

std::optional<std::string> invalidCredentialMember(const TokenAnswer& answer) {
  if (!answer.is_object()) return std::nullopt;
  for (const char* name : {"access_token", "refresh_token", "vaultSession"}) {
    auto it = answer.find(name);
    if (it != answer.end() && it->is_string() && !isCredentialText(it->get_ref<const std::string&>()))
      return std::string(name);
  }
  return std::nullopt;
}

// Shown in messages on the error stream: the server's texts must not start a line of their own there.
std::string tokenAnswerText(const TokenAnswer& answer) { return escapeControls(text(answer, false)); }

std::string valueText(const Json& value) { return text(value, false); }

bool hasMember(const TokenAnswer& answer, std::string_view name) {
  return answer.is_object() && answer.find(std::string(name)) != answer.end();
}

std::optional<std::string> memberText(const TokenAnswer& answer, std::string_view name) {
  if (!answer.is_object()) return std::nullopt;
  auto it = answer.find(std::string(name));
  if (it == answer.end()) return std::nullopt;
  return text(*it, false);
}

}  // namespace orvane::cli::rest
