// Compiled so that the record registers itself with the contract registry.
#include "norix/restcontract/model/oauth2/OAuth2Consent.h"
