#include "servicecontract/model/identity/AccountAttributeValue.h"

namespace orvane::servicecontract::model::identity {

std::optional<std::string> AccountAttributeValue::toOmschrijving() const {
  // A value without attribute, or of an attribute without system definition, still shows: the attribute's
  // part is absent then and reads "null" like any other absent part.
  std::optional<std::string> attribute = m_attribute ? m_attribute->toOmschrijving() : std::nullopt;
  return attribute.value_or("null") + " - [" + m_value.value_or("null") + "]";
}

bool AccountAttributeValue::isEmpty() const {
  return (!m_value || m_value->empty()) && (!m_context || m_context->empty());
}

}  // namespace orvane::servicecontract::model::identity
