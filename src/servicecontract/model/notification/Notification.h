#pragma once
// The base of every notification kind. A notification is turned into text outside this program: it yields a
// message key for its reader and named parameters for the message, names the record it is about (its subject)
// and has a mail key by which repeated mails about the same thing are recognised. Two notifications are equal
// when they are of the same kind and about the same subject.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/notification/I18NResourceKey.h"
#include "servicecontract/model/notification/NotificationContext.h"

namespace orvane::servicecontract::model::notification {

using norix::marshalling::Instant;
using norix::marshalling::LocalDate;
using norix::marshalling::Opt;
using norix::marshalling::Ref;
using norix::marshalling::Text;

// An enumeration constant given as a parameter value: the names of its enumeration and of the constant.
struct EnumConstant {
  std::string_view type;
  std::string_view name;
  template <norix::marshalling::ContractEnum E>
  static EnumConstant of(E value) {
    return {orvaneEnumTypeName(value), norix::marshalling::enumName(value)};
  }
  friend bool operator==(const EnumConstant&, const EnumConstant&) = default;
};

// The value of a named parameter: absent, a text, a list of texts, a number, an instant or date, an enumeration
// constant, a message key, or a record.
using I18NValue = std::variant<std::monostate, std::string, std::vector<Text>, std::int32_t, std::int64_t, Instant,
                               LocalDate, EnumConstant, I18NResourceKey, Ref<norix::marshalling::Record>>;
using I18NParameters = norix::marshalling::OrderedMap<std::string, I18NValue>;

// Parameter values of optional members: absent stays absent.
I18NValue i18nValue(const Text& text);
I18NValue i18nValue(const Opt<Instant>& instant);
I18NValue i18nValue(const Opt<LocalDate>& date);
I18NValue i18nValue(const Opt<std::int32_t>& number);
template <norix::marshalling::ContractEnum E>
I18NValue i18nValue(const Opt<E>& constant) {
  if (!constant) return std::monostate{};
  return EnumConstant::of(*constant);
}

namespace detail {
// One part of a mail key: absent parts give "null", a linked record the hrefs of all its links, anything else its
// text form.
void appendMailKeyPart(std::string& out, std::nullptr_t);
void appendMailKeyPart(std::string& out, std::nullopt_t);
void appendMailKeyPart(std::string& out, const std::string& text);
void appendMailKeyPart(std::string& out, std::string_view text);
void appendMailKeyPart(std::string& out, const char* text);
void appendMailKeyPart(std::string& out, bool value);
void appendMailKeyPart(std::string& out, std::int64_t number);
void appendMailKeyPart(std::string& out, const Instant& instant);
void appendMailKeyPart(std::string& out, const LocalDate& date);
void appendMailKeyPart(std::string& out, const norix::marshalling::Record* record);
template <norix::marshalling::ContractEnum E>
void appendMailKeyPart(std::string& out, E constant) {
  out += norix::marshalling::enumName(constant);
}
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void appendMailKeyPart(std::string& out, T number) {
  appendMailKeyPart(out, static_cast<std::int64_t>(number));
}
template <class T>
void appendMailKeyPart(std::string& out, const std::shared_ptr<T>& record) {
  appendMailKeyPart(out, record ? dynamic_cast<const norix::marshalling::Record*>(record.get()) : nullptr);
}
template <class T>
void appendMailKeyPart(std::string& out, const std::optional<T>& value) {
  if (value)
    appendMailKeyPart(out, *value);
  else
    out += "null";
}
// Drops every MAIL_KEY_SEPARATOR.
std::string withoutSeparators(std::string key);
}  // namespace detail

#define ORVANE_FIELDS_Notification(F) F(get, InPlainText, inPlainText, ORVANE_ABSENT, Text)

class Notification : public norix::restcontract::NonLinkable {
  ORVANE_ABSTRACT_RECORD(Notification, norix::restcontract::NonLinkable, "", ORVANE_FIELDS_Notification)

 public:
  static constexpr std::string_view MAIL_KEY_SEPARATOR = "|";

  // The message key for this reader.
  virtual std::string getDescriptionI18NKey(const NotificationContext& context) const = 0;
  // The named parameters of the message; a new map on every call.
  virtual I18NParameters getI18NNamedParameters() const = 0;
  // The record that the notification is about, or null.
  virtual Ref<norix::restcontract::Linkable> getSubject() const = 0;
  // The mail key: the kind's type name and the subject.
  virtual std::string mailKey() const;

  // The parts' texts one after another, without separators, and with every "|" removed.
  template <class... Parts>
  static std::string generateMailKey(const Parts&... parts) {
    std::string out;
    (detail::appendMailKeyPart(out, parts), ...);
    return detail::withoutSeparators(std::move(out));
  }

  // The kind's fully qualified name: the contract's model package, "." and the type id.
  std::string typeName() const;

  bool equals(const norix::marshalling::Record& other) const override;
  std::size_t hashCode() const override;

 protected:
  Notification() = default;
  // The hash part of the subject, consistent with the subject comparison of `equals`.
  std::int32_t subjectHash() const;
};

// The hash of a text over its UTF-16 units (h = 31 * h + unit, 32-bit wrap-around); a byte that starts no valid
// UTF-8 sequence counts as itself.
std::int32_t textHash(std::string_view utf8);

}  // namespace orvane::servicecontract::model::notification
