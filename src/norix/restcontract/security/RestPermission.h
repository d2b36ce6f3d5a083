#pragma once
// A parsed permission text "entity:operations:instances", such as group.Group:READ,UPDATE:group(12),group(NEW).
// The entity is a Secured type of a contract, looked up through the contract registry that the permission is given.
#include <string>
#include <string_view>
#include <vector>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/security/EntityResolver.h"
#include "norix/restcontract/security/Operation.h"
#include "norix/restcontract/security/PermissionCategoryInstance.h"

namespace orvane::norix::restcontract::security {

class RestPermission {
 public:
  // Parses a permission text, looking its entity up through `contracts` (which must outlive the permission); see
  // the failures in the .cpp.
  RestPermission(std::string_view text, const EntityResolver& contracts);
  // A permission text from its parts; the instances are copied and cannot be changed afterwards.
  RestPermission(const marshalling::TypeInfo& entity, OperationSet operations,
                 std::vector<PermissionCategoryInstance> instances, const EntityResolver& contracts);

  const marshalling::TypeInfo& getEntity() const { return *entity_; }
  // Iterated in declaration order.
  const OperationSet& getOperations() const { return operations_; }
  const std::vector<PermissionCategoryInstance>& getInstances() const { return instances_; }
  // The entity's name relative to its contract's model ("group.Group", "OrvaneSecurityKeys$GroupAdmin").
  std::string getEntityName() const;
  // The normal form: entity name, ":", operations in declaration order joined by ",", ":", instances joined by ",".
  std::string toString() const;

 private:
  const EntityResolver* contracts_;
  const marshalling::TypeInfo* entity_;
  OperationSet operations_;
  std::vector<PermissionCategoryInstance> instances_;
};

}  // namespace orvane::norix::restcontract::security
