#pragma once
// The contract's declarations on record types and members. They describe the contract for the server (its
// resources, write scopes, reference forms, member marks); no behaviour of the client depends on them, so
// records do not carry them. They exist as the contract's vocabulary.
#include <string_view>
#include <vector>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/annotation/IUnderResolver.h"

namespace orvane::norix::restcontract::annotation {

using RecordType = const marshalling::TypeInfo*;

// The REST resource of a record type: a root path ("/account") or a segment under the resource of `under`.
// Passed on to derived records unless they state their own.
struct OnResource {
  std::string_view value;
  RecordType under = nullptr;
  UnderResolverType underResolver = UnderResolverType::ContextUnderResolver;
  std::string_view rel;
  bool singular = false;
};

// One relation of a write scope: a record type and a link relation ("koppeling").
struct WriteRelation {
  RecordType type = nullptr;
  std::string_view rel;
};

// The record types (and relations) that writing a record touches; passed on to derived records.
struct WriteScope {
  std::vector<RecordType> value;
  std::vector<WriteRelation> rels;
};

// The full record that a reference form stands for; not passed on.
struct PrimerFor {
  RecordType value = nullptr;
};

// The reference records that a record embeds; passed on, a derived record's own list replacing it.
struct Embeds {
  std::vector<RecordType> value;
};

// The records of which a record is a part; passed on.
struct PartOf {
  std::vector<RecordType> value;
};

// Member marks without values.
struct Immutable {};
struct CreateOnly {};
struct BackendDeterminesDefault {};
struct Sensitive {};
struct CertificateOnly {};
struct ExcludeFromMapping {};

}  // namespace orvane::norix::restcontract::annotation
