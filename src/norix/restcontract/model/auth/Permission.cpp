#include "norix/restcontract/model/auth/Permission.h"

namespace orvane::norix::restcontract::model::auth {

Permission::Permission(const security::RestPermission& text) {
  m_full = text.toString();
  m_type = text.getEntityName();
  m_operations = toPermittedOperation(text.getOperations());
  for (const auto& instance : text.getInstances()) m_instances->push_back(instance.toString());
}

bool Permission::merge(const Permission& other, const security::EntityResolver& contracts) {
  if (!m_type || !other.m_type || *m_type != *other.m_type) return false;
  if (!m_instances || !other.m_instances || *m_instances != *other.m_instances) return false;
  // The union is kept in declaration order, the order in which a built permission holds its operations.
  marshalling::OrderedSet<PermittedOperation> united =
      m_operations.value_or(marshalling::OrderedSet<PermittedOperation>{});
  if (other.m_operations)
    for (PermittedOperation op : *other.m_operations) united.insert(op);
  m_operations = toPermittedOperation(united);
  if (!m_full) throw commons::NullPointerException("Permission has no full text to merge into");
  // The instances written into `full` come from the old text, not from `instances`.
  security::RestPermission parsed(*m_full, contracts);
  security::RestPermission merged(parsed.getEntity(), security::toOperation(*m_operations), parsed.getInstances(),
                                  contracts);
  m_full = merged.toString();
  return true;
}

}  // namespace orvane::norix::restcontract::model::auth
