// The descriptors, codecs and registration of the contract library's auth records, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "norix/restcontract/model/auth/AuthenticationParameter.h"
#include "norix/restcontract/model/auth/Permission.h"
#include "norix/restcontract/model/auth/PermissionStatus.h"
#include "norix/restcontract/model/auth/PermissionStatussen.h"
#include "norix/restcontract/model/auth/Permissions.h"
#include "norix/restcontract/model/auth/RemoteAuthentication.h"
#include "norix/restcontract/model/auth/RemoteAuthenticationResponse.h"
#include "norix/restcontract/model/auth/RemoteLogout.h"
#include "norix/restcontract/model/auth/TempAccount.h"
#include "norix/restcontract/model/auth/UserAccount.h"
#include "norix/restcontract/model/auth/UserAccountInfo.h"
#include "norix/restcontract/model/auth/UserAcountInfoAddress.h"
#include "norix/restcontract/model/auth/UserCredentials.h"
#include "norix/restcontract/model/auth/UserSession.h"
#include "norix/restcontract/model/auth/UserSessionConstraints.h"
#include "norix/restcontract/model/auth/VerifiedRemoteIdentity.h"

namespace orvane::norix::restcontract::model::auth {

// Each line pairs a record class with the same field list that its header passes to ORVANE_RECORD,
// so a member added to the list reaches both the class and its definition here without an edit to
// this block. A new record needs its header included above and a line of its own. PermissionStatus
// lists just its own member, allowed; the four of Permission belong to its base, which has its own
// line. The spelling UserAcountInfoAddress is part of both the class name and the macro name, so
// it can only be changed everywhere at once. Holders of constants, such as SignOnParameterNames,
// are not records and have no line.
ORVANE_DEFINE_RECORD(AuthenticationParameter, ORVANE_FIELDS_AuthenticationParameter)
ORVANE_DEFINE_RECORD(Permission, ORVANE_FIELDS_Permission)
ORVANE_DEFINE_RECORD(PermissionStatus, ORVANE_FIELDS_PermissionStatus)
ORVANE_DEFINE_RECORD(PermissionStatussen, ORVANE_FIELDS_PermissionStatussen)
ORVANE_DEFINE_RECORD(Permissions, ORVANE_FIELDS_Permissions)
ORVANE_DEFINE_RECORD(RemoteAuthentication, ORVANE_FIELDS_RemoteAuthentication)
ORVANE_DEFINE_RECORD(RemoteAuthenticationResponse, ORVANE_FIELDS_RemoteAuthenticationResponse)
ORVANE_DEFINE_RECORD(RemoteLogout, ORVANE_FIELDS_RemoteLogout)
ORVANE_DEFINE_RECORD(TempAccount, ORVANE_FIELDS_TempAccount)
ORVANE_DEFINE_RECORD(UserAccount, ORVANE_FIELDS_UserAccount)
ORVANE_DEFINE_RECORD(UserAccountInfo, ORVANE_FIELDS_UserAccountInfo)
ORVANE_DEFINE_RECORD(UserAcountInfoAddress, ORVANE_FIELDS_UserAcountInfoAddress)
ORVANE_DEFINE_RECORD(UserCredentials, ORVANE_FIELDS_UserCredentials)
ORVANE_DEFINE_RECORD(UserSession, ORVANE_FIELDS_UserSession)
ORVANE_DEFINE_RECORD(UserSessionConstraints, ORVANE_FIELDS_UserSessionConstraints)
ORVANE_DEFINE_RECORD(VerifiedRemoteIdentity, ORVANE_FIELDS_VerifiedRemoteIdentity)

}  // namespace orvane::norix::restcontract::model::auth
