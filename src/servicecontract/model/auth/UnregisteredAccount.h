/*
 * Brings together the directory, the names, the remote identity and any earlier account of a
 * party, so that registration can work from a single record. It is plain data: the fields are
 * independent, and nothing in the class keeps related ones in step.
 */
#pragma once
// A party that has signed in but has no account yet, with what the server knows of it for registering or
// re-registering it.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "norix/restcontract/model/auth/VerifiedRemoteIdentity.h"
#include "servicecontract/model/directory/AccountDirectorySummary.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Ref;
using norix::marshalling::Text;

// Three separate names are kept: username, orvaneUsername and usernameInDirectory; none is derived
// from another here, so choose the right one with care. The directory is held by reference as a
// summary, while specifiedDirectoryUuid is a text of its own that may be present without it.
// originalUsernameInUse has no absent state: false may also mean that it was never set. The two
// reregistered fields start absent, like the other texts, so test them before treating the party
// as one with an earlier account.
#define ORVANE_FIELDS_UnregisteredAccount(F)                                                                           \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectorySummary>)                                 \
  F(get, Username, username, ORVANE_ABSENT, Text)                                                                      \
  F(get, Password, password, ORVANE_ABSENT, Text)                                                                      \
  F(get, RemoteIdentity, remoteIdentity, ORVANE_ABSENT, Ref<norix::restcontract::model::auth::VerifiedRemoteIdentity>) \
  F(get, Locale, locale, ORVANE_ABSENT, Text)                                                                          \
  F(get, OrvaneUsername, orvaneUsername, ORVANE_ABSENT, Text)                                                          \
  F(get, UsernameInDirectory, usernameInDirectory, ORVANE_ABSENT, Text)                                                \
  F(is, OriginalUsernameInUse, originalUsernameInUse, false, bool)                                                     \
  F(get, SpecifiedDirectoryUuid, specifiedDirectoryUuid, ORVANE_ABSENT, Text)                                          \
  F(get, ReregisteredAccountUuid, reregisteredAccountUuid, ORVANE_ABSENT, Text)                                        \
  F(get, ReregisteredAccountName, reregisteredAccountName, ORVANE_ABSENT, Text)

class UnregisteredAccount : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(UnregisteredAccount, norix::restcontract::NonLinkable, "auth.UnregisteredAccount",
                ORVANE_FIELDS_UnregisteredAccount)
};

}  // namespace orvane::servicecontract::model::auth
