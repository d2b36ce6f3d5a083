/*
 * Carries the data of an account activation as a plain record: code, username, password,
 * directory, two account references and two flags. The class adds no checks or constructors, so
 * any combination of present and absent fields can be represented.
 */
#pragma once
// The payload that activates an account.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/Account.h"
#include "servicecontract/model/auth/InternalAccount.h"
#include "servicecontract/model/directory/AccountDirectorySummary.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Ref;
using norix::marshalling::Text;

// The texts and references start absent and the flags start false. InternalAccount and
// OrvaneAccount are independent references, and nothing here demands exactly one of them, so a
// reader must test each before using it.
#define ORVANE_FIELDS_AccountActivation(F)                                             \
  F(get, ActivationCode, activationCode, ORVANE_ABSENT, Text)                          \
  F(get, Username, username, ORVANE_ABSENT, Text)                                      \
  F(get, InternalAccount, internalAccount, ORVANE_ABSENT, Ref<auth::InternalAccount>)  \
  F(get, OrvaneAccount, orvaneAccount, ORVANE_ABSENT, Ref<Account>)                    \
  F(get, Password, password, ORVANE_ABSENT, Text)                                      \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectorySummary>) \
  F(is, NewAccount, newAccount, false, bool)                                           \
  F(is, CanRequestGroups, canRequestGroups, false, bool)

class AccountActivation : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountActivation, norix::restcontract::NonLinkable, "auth.AccountActivation",
                ORVANE_FIELDS_AccountActivation)
};

}  // namespace orvane::servicecontract::model::auth
