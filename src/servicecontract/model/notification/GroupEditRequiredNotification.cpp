/*
 * Builds the message and the identity of a notice that a group must be edited. The reason drives
 * both: it selects the message key, extends the mail key and takes part in equality and hash. For
 * the audit interval reason, the key also depends on a number read from the parameters.
 */
#include "servicecontract/model/notification/GroupEditRequiredNotification.h"

#include <charconv>
#include <cstdint>
#include <functional>

namespace orvane::servicecontract::model::notification {

namespace {

// A decimal whole number with an optional sign, as the server writes it; absent for anything else.
Opt<std::int64_t> parseWholeNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped first.
  if (begin != end && *begin == '+') ++begin;
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Rejects empty text, a lone "+", a number outside 64 bits and trailing characters, as in "12x".
  if (begin == end || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string GroupEditRequiredNotification::getDescriptionI18NKey(const NotificationContext&) const {
  std::string key = "notification.groupeditrequired.";
  key += getReason() ? std::string(norix::marshalling::enumName(*getReason())) : "null";
  key += ".long";
  // Only this reason has plural forms. An interval of "1" ends the key in ".long.1", "12" in
  // ".long.12" and "6" in ".long.n".
  if (getReason() != group::GroupEditRequiredReason::CRITERIA_UNSATISFIED_AUDIT_INTERVAL) return key;
  Opt<std::int64_t> interval;
  if (getParameters())
    if (const Text* value = getParameters()->get(std::string(AUDIT_INTERVAL)); value && *value)
      interval = parseWholeNumber(**value);
  // Without a readable interval the general plural form is the best the catalogue can offer.
  if (interval && (*interval < 2 || *interval == 12)) return key + "." + std::to_string(*interval);
  return key + ".n";
}

I18NParameters GroupEditRequiredNotification::getI18NNamedParameters() const {
  I18NParameters parameters;
  parameters.put("groupName", i18nValue(getGroup() ? getGroup()->getName() : std::nullopt));
  if (getParameters())
    for (const auto& [name, value] : *getParameters()) parameters.put(name, i18nValue(value));
  return parameters;
}

std::string GroupEditRequiredNotification::mailKey() const {
  return Notification::mailKey() + generateMailKey(getReason());
}

bool GroupEditRequiredNotification::equals(const norix::marshalling::Record& other) const {
  if (!Notification::equals(other)) return false;
  auto* that = dynamic_cast<const GroupEditRequiredNotification*>(&other);
  // Equality adds the reason to the base comparison; the hash must keep using nothing that
  // equality ignores.
  return that && getReason() == that->getReason();
}

std::size_t GroupEditRequiredNotification::hashCode() const {
  // Unsigned arithmetic lets the hash wrap at 32 bits without undefined behaviour.
  std::uint32_t h = 1;
  h = 31 * h + static_cast<std::uint32_t>(textHash(typeName()));
  h = 31 * h + static_cast<std::uint32_t>(subjectHash());
  // Adding one keeps a constant of value 0 apart from an absent reason.
  h = 31 * h + (getReason() ? static_cast<std::uint32_t>(*getReason()) + 1 : 0);
  return static_cast<std::size_t>(static_cast<std::int32_t>(h));
}

}  // namespace orvane::servicecontract::model::notification
