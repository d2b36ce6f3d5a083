/*
 * Holds the old directory password, the old Orvane password and the new one side by side with the
 * mode and options of the change. The record does not check that the passwords present fit the
 * chosen mode.
 */
#pragma once
// The payload that changes or resets an account's passwords.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/PasswordMode.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// UseTokenPassword is optional and so has three states: absent, false and true. The other flags
// are plain booleans that start false, so an unset one reads the same as an explicit false.
#define ORVANE_FIELDS_AccountChangePassword(F)                            \
  F(get, PasswordMode, passwordMode, ORVANE_ABSENT, Opt<PasswordMode>)    \
  F(get, OldDirectoryPassword, oldDirectoryPassword, ORVANE_ABSENT, Text) \
  F(get, OldOrvanePassword, oldOrvanePassword, ORVANE_ABSENT, Text)       \
  F(get, NewPassword, newPassword, ORVANE_ABSENT, Text)                   \
  F(get, UseTokenPassword, useTokenPassword, ORVANE_ABSENT, Opt<bool>)    \
  F(is, ResetPassword, resetPassword, false, bool)                        \
  F(is, ForceReset, forceReset, false, bool)                              \
  F(is, LogoutOtherSessions, logoutOtherSessions, false, bool)

class AccountChangePassword : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(AccountChangePassword, norix::restcontract::NonLinkable, "auth.AccountChangePassword",
                ORVANE_FIELDS_AccountChangePassword)
};

}  // namespace orvane::servicecontract::model::auth
