// Compiled so that the record registers itself with the contract registry.
#include "norix/restcontract/model/auth/VerifiedRemoteIdentity.h"
