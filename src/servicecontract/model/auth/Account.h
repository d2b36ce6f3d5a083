#pragma once
// The full account record: the reference form plus the account's state, directory, e-mail address, own
// permissions, two-factor status and personal data. It can stand wherever an AccountPrimer is declared.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/model/auth/Permission.h"
#include "servicecontract/model/auth/AccountPrimer.h"
#include "servicecontract/model/auth/TwoFactorAuthenticationStatus.h"
#include "servicecontract/model/directory/AccountDirectoryPrimer.h"
#include "servicecontract/model/directory/AccountDirectoryType.h"
#include "servicecontract/model/directory/DirectoryRotatingPassword.h"
#include "servicecontract/model/identity/Identity.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::List;
using norix::marshalling::Ref;

#define ORVANE_FIELDS_Account(F)                                                              \
  F(is, Active, active, false, bool)                                                          \
  F(is, ReregistrationRequired, reregistrationRequired, false, bool)                          \
  F(is, ValidInDirectory, validInDirectory, false, bool)                                      \
  F(is, CanRequestGroups, canRequestGroups, false, bool)                                      \
  F(is, TokenPasswordEnabled, tokenPasswordEnabled, false, bool)                              \
  F(is, OrvanePasswordChangeRequired, orvanePasswordChangeRequired, false, bool)              \
  F(is, DirectoryPasswordChangeRequired, directoryPasswordChangeRequired, false, bool)        \
  F(get, IdInDirectory, idInDirectory, ORVANE_ABSENT, Text)                                   \
  F(get, Email, email, ORVANE_ABSENT, Text)                                                   \
  F(get, AccountPermissions, accountPermissions, ORVANE_EMPTY,                                \
    List<Ref<norix::restcontract::model::auth::Permission>>)                                  \
  F(get, DirectoryType, directoryType, ORVANE_ABSENT, Opt<directory::AccountDirectoryType>)   \
  F(get, DirectoryName, directoryName, ORVANE_ABSENT, Text)                                   \
  F(get, DirectoryRotatingPassword, directoryRotatingPassword, ORVANE_ABSENT,                 \
    Opt<directory::DirectoryRotatingPassword>)                                                \
  F(get, Locale, locale, ORVANE_ABSENT, Text)                                                 \
  F(get, LastModifiedAt, lastModifiedAt, ORVANE_ABSENT, Opt<Instant>)                         \
  F(get, Directory, directory, ORVANE_ABSENT, Ref<directory::AccountDirectoryPrimer>)         \
  F(get, TwoFactorStatus, twoFactorStatus, ORVANE_ABSENT, Opt<TwoFactorAuthenticationStatus>) \
  F(get, Identity, identity, ORVANE_ABSENT, Ref<model::identity::Identity>)

class Account : public AccountPrimer {
  ORVANE_RECORD(Account, AccountPrimer, "auth.Account", ORVANE_FIELDS_Account)

 public:
  // Orders by display name alone, as UTF-16 code units without any locale rule: negative, 0 or positive as
  // this account sorts before, alike or after `other`. Not consistent with equality, which goes by the "self"
  // link. An absent display name on either side fails with NullPointerException.
  int compareTo(const Account& other) const;
  // The same; an absent other account fails with NullPointerException.
  int compareTo(const Account* other) const;
};

}  // namespace orvane::servicecontract::model::auth
