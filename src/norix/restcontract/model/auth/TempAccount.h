#pragma once
// A temporary account with the name and password that sign it in.
#include <string_view>

#include "norix/restcontract/model/auth/UserAccount.h"

namespace orvane::norix::restcontract::model::auth {

#define ORVANE_FIELDS_TempAccount(F)                        \
  F(get, Account, account, ORVANE_ABSENT, Ref<UserAccount>) \
  F(get, Username, username, ORVANE_ABSENT, Text)           \
  F(get, Password, password, ORVANE_ABSENT, Text)

class TempAccount : public marshalling::Record {
  ORVANE_RECORD(TempAccount, marshalling::Record, "auth.TempAccount", ORVANE_FIELDS_TempAccount)

 public:
  // The prefix of a temporary account's name; not a member.
  static constexpr std::string_view TEMP_ACCOUNT_PREFIX = "Norix-TmpAccount-";
};

}  // namespace orvane::norix::restcontract::model::auth
