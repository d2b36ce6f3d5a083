/*
 * Gives linkable records their identity, link look-up and permission checks. The "self" and
 * "koppeling" links, both found through `getLink`, decide equality, hash and text form, so
 * changing them with `setLink` can change a record's hash while a hashed container holds it.
 */
#include "norix/restcontract/Linkable.h"

namespace orvane::norix::restcontract {

std::optional<Link> Linkable::getLink(std::string_view rel) const {
  if (!m_links) return std::nullopt;
  for (const Link& link : *m_links)
    if (link.getRel() && *link.getRel() == rel) return link;
  return std::nullopt;
}

void Linkable::setLink(Link link) {
  if (!m_links) m_links.emplace();
  // A link without a relation replaces nothing and is just appended. Otherwise [self, koppeling]
  // given a new self becomes [koppeling, self].
  if (link.getRel()) {
    for (auto it = m_links->begin(); it != m_links->end(); ++it) {
      if (it->getRel() == link.getRel()) {
        m_links->erase(it);
        break;
      }
    }
  }
  m_links->push_back(std::move(link));
}

bool Linkable::isAllowed(model::auth::PermittedOperation operation) const {
  if (!m_permissions) return false;
  for (const auto& permission : *m_permissions)
    if (permission && permission->getOperations() && permission->getOperations()->contains(operation)) return true;
  return false;
}

void Linkable::addPermission(Ref<model::auth::Permission> permission, const security::EntityResolver& contracts) {
  if (!permission) return;
  if (!m_permissions) m_permissions.emplace();
  // The argument is moved only after this loop, because each `merge` call still reads it.
  for (const auto& entry : *m_permissions)
    if (entry && entry->merge(*permission, contracts)) return;
  m_permissions->push_back(std::move(permission));
}

const AnyValue* Linkable::findAdditionalObject(const std::optional<std::string>& name) const {
  if (!m_additionalObjects || !name) return nullptr;
  return m_additionalObjects->get(*name);
}

bool Linkable::equals(const Record& other) const {
  auto* that = dynamic_cast<const Linkable*>(&other);
  if (!that) return false;
  if (this == that) return true;
  auto mySelf = self(), theirSelf = that->self();
  auto myKoppeling = koppeling(), theirKoppeling = that->koppeling();
  // With two equal self links, koppeling can only separate the records when both have one. A self
  // link on just one side means unequal.
  if (mySelf && theirSelf) {
    if (!(*mySelf == *theirSelf)) return false;
    if (!myKoppeling || !theirKoppeling) return true;
    return *myKoppeling == *theirKoppeling;
  }
  if (!mySelf && !theirSelf && myKoppeling && theirKoppeling) return *myKoppeling == *theirKoppeling;
  return false;
}

std::size_t Linkable::hashCode() const {
  // Koppeling counts only without a self link, since records with equal self links may be equal
  // although just one has a koppeling.
  if (auto s = self()) return s->hashCode();
  if (auto k = koppeling()) return k->hashCode();
  return 0;
}

std::string Linkable::toString() const {
  std::string out(typeInfo().simpleName);
  if (auto text = toOmschrijving()) out += "(" + *text + ")";
  out += "@";
  if (auto s = self())
    out += s->toString();
  else if (auto k = koppeling())
    out += k->toString();
  else
    out += "null";
  return out;
}

}  // namespace orvane::norix::restcontract
