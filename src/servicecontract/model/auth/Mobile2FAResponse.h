/*
 * Carries a request token, the signature of the request, the chosen answer and the signature of
 * the response together in one record. The class is plain data: its fields come from the list
 * below, and it adds no logic of its own.
 */
#pragma once
// The mobile device's signed answer to a two-factor request.
#include "norix/marshalling/Record.h"
#include "norix/restcontract/Linkable.h"
#include "servicecontract/model/auth/Mobile2FAResponseType.h"

namespace orvane::servicecontract::model::auth {

using norix::marshalling::Opt;
using norix::marshalling::Text;

// All four fields start absent. An absent response type means that no answer was filled in, which
// differs from an explicit NO or ABUSE, so test for presence before comparing.
#define ORVANE_FIELDS_Mobile2FAResponse(F)                                      \
  F(get, RequestToken, requestToken, ORVANE_ABSENT, Text)                       \
  F(get, RequestSignature, requestSignature, ORVANE_ABSENT, Text)               \
  F(get, ResponseType, responseType, ORVANE_ABSENT, Opt<Mobile2FAResponseType>) \
  F(get, ResponseSignature, responseSignature, ORVANE_ABSENT, Text)

class Mobile2FAResponse : public norix::restcontract::NonLinkable {
  ORVANE_RECORD(Mobile2FAResponse, norix::restcontract::NonLinkable, "auth.Mobile2FAResponse",
                ORVANE_FIELDS_Mobile2FAResponse)
};

}  // namespace orvane::servicecontract::model::auth
