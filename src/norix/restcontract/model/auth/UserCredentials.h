/*
 * Gathers the data of several ways of signing in into one record whose members all start absent,
 * so the filled members show which way was taken. Each static factory makes a new shared record,
 * sets just the members of its own way and leaves the others, such as ipAddress and constraints,
 * absent. The factories store their arguments as given, so an absent argument leaves its member
 * absent. Further name/value pairs can be added afterwards.
 */
#pragma once
// What a party offers when it signs in; each factory fills the members of one way of signing in.
#include <string>

#include "norix/marshalling/Record.h"
#include "norix/restcontract/model/auth/AuthenticationProtocolFlow.h"
#include "norix/restcontract/model/auth/UserSessionConstraints.h"
#include "norix/restcontract/model/auth/VerifiedRemoteIdentity.h"

namespace orvane::norix::restcontract::model::auth {

using marshalling::Instant;
using marshalling::List;
using marshalling::Ref;

// The list allClientIds and the map otherAttributes start absent rather than empty, unlike the
// collections of Permission, so code must test them before going through them.
#define ORVANE_FIELDS_UserCredentials(F)                                             \
  F(get, Subject, subject, ORVANE_ABSENT, Text)                                      \
  F(get, Username, username, ORVANE_ABSENT, Text)                                    \
  F(get, Password, password, ORVANE_ABSENT, Text)                                    \
  F(get, OtpToken, otpToken, ORVANE_ABSENT, Text)                                    \
  F(get, StoredSessionId, storedSessionId, ORVANE_ABSENT, Text)                      \
  F(get, Idp, idp, ORVANE_ABSENT, Text)                                              \
  F(get, AuthTime, authTime, ORVANE_ABSENT, Opt<Instant>)                            \
  F(get, Oauth2Token, oauth2Token, ORVANE_ABSENT, Text)                              \
  F(get, RemoteIdentity, remoteIdentity, ORVANE_ABSENT, Ref<VerifiedRemoteIdentity>) \
  F(get, IpAddress, ipAddress, ORVANE_ABSENT, Text)                                  \
  F(get, UserAgent, userAgent, ORVANE_ABSENT, Text)                                  \
  F(get, SubjectToImpersonate, subjectToImpersonate, ORVANE_ABSENT, Text)            \
  F(get, ProtocolFlow, protocolFlow, ORVANE_ABSENT, Text)                            \
  F(get, TargetClientId, targetClientId, ORVANE_ABSENT, Text)                        \
  F(get, AllClientIds, allClientIds, ORVANE_ABSENT, List<std::string>)               \
  F(get, OtherAttributes, otherAttributes, ORVANE_ABSENT, Map<std::string, Text>)    \
  F(get, Constraints, constraints, ORVANE_ABSENT, Ref<UserSessionConstraints>)       \
  F(get, WebAuthnRequest, webAuthnRequest, ORVANE_ABSENT, Text)                      \
  F(get, WebAuthnResponse, webAuthnResponse, ORVANE_ABSENT, Text)

class UserCredentials : public marshalling::Record {
  ORVANE_RECORD(UserCredentials, marshalling::Record, "auth.UserCredentials", ORVANE_FIELDS_UserCredentials)

 public:
  // Leaves protocolFlow absent, as do the factories for a stored session and a remote identity; a
  // reader cannot count on a flow name being there.
  static Ref<UserCredentials> forUsernamePassword(Text username, Text password) {
    auto c = std::make_shared<UserCredentials>();
    c->m_username = std::move(username);
    c->m_password = std::move(password);
    return c;
  }
  static Ref<UserCredentials> forOauth2Token(Text oauth2Token, Text targetClientId) {
    auto c = std::make_shared<UserCredentials>();
    c->m_oauth2Token = std::move(oauth2Token);
    c->m_targetClientId = std::move(targetClientId);
    // The one factory that names its flow, so credentials made from a token can be recognised by
    // protocolFlow as well as by oauth2Token.
    c->m_protocolFlow = std::string(AuthenticationProtocolFlow::OAUTH2);
    return c;
  }
  // The sign-in time comes from the caller, not from the clock, and stays absent when the caller
  // has none.
  static Ref<UserCredentials> forStoredSession(Text subject, Text storedSessionId, Opt<Instant> authTime) {
    auto c = std::make_shared<UserCredentials>();
    c->m_subject = std::move(subject);
    c->m_storedSessionId = std::move(storedSessionId);
    c->m_authTime = authTime;
    return c;
  }
  // The identity record is shared, not copied, so a later change to it also shows in these
  // credentials.
  static Ref<UserCredentials> forRemoteIdentity(Ref<VerifiedRemoteIdentity> remoteIdentity) {
    auto c = std::make_shared<UserCredentials>();
    c->m_remoteIdentity = std::move(remoteIdentity);
    return c;
  }
  // Puts the pair into `otherAttributes` (creating the map first when absent) and returns these credentials.
  UserCredentials& addOtherAttribute(std::string name, Text value) {
    // The map must exist before the next line dereferences it. Since the method returns a
    // reference to this object, calls can be chained, and the first one creates the map for the
    // rest.
    if (!m_otherAttributes) m_otherAttributes.emplace();
    m_otherAttributes->put(std::move(name), std::move(value));
    return *this;
  }
};

}  // namespace orvane::norix::restcontract::model::auth
