/*
 * Holds the address, credentials and protocol switches of one SCIM service, together with the
 * attribute paths that can be customized. The instance fields start with values for a general
 * service, and updateQuirksFromVendor replaces switches according to the vendor field, so the
 * vendor has to be set before that call. Switches adjusted by hand belong after it, since most
 * vendor rows overwrite them. The path constants and the arrays built from them are compile-time
 * data shared by all instances.
 */
#pragma once
// A provisioned system reached through SCIM over HTTP, with switches for the ways SCIM services of different
// vendors differ.
#include <array>
#include <cstdint>
#include <string_view>

#include "servicecontract/model/HttpAuthenticationScheme.h"
#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"
#include "servicecontract/model/provisioning/ProvisionedSCIMVendor.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"
#include "servicecontract/model/provisioning/SCIMUpdateStrategy.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;

// The scheme starts as NONE and all credential fields start absent, so a new record carries no
// login data. The credentials for basic, bearer and custom header authentication are separate
// fields, so more than one set can be filled at a time and the scheme has to be consulted to pick
// one. The vendor is optional although it starts as DEFAULT, which is why updateQuirksFromVendor
// tests for it first. The defaults of externalIdSupported and groupsSupported are false, while the
// DEFAULT vendor row sets both to true.
#define ORVANE_FIELDS_ProvisionedSCIM(F)                                                                            \
  F(get, Url, url, ORVANE_ABSENT, Text)                                                                             \
  F(get, AuthenticationScheme, authenticationScheme, HttpAuthenticationScheme::NONE, Opt<HttpAuthenticationScheme>) \
  F(get, BasicAuthUsername, basicAuthUsername, ORVANE_ABSENT, Text)                                                 \
  F(get, BasicAuthPassword, basicAuthPassword, ORVANE_ABSENT, Text)                                                 \
  F(get, BearerToken, bearerToken, ORVANE_ABSENT, Text)                                                             \
  F(get, CustomHeaderName, customHeaderName, ORVANE_ABSENT, Text)                                                   \
  F(get, CustomHeaderValue, customHeaderValue, ORVANE_ABSENT, Text)                                                 \
  F(get, ConnectorConfiguration, connectorConfiguration, ORVANE_ABSENT, Text)                                       \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)                             \
  F(get, Vendor, vendor, ProvisionedSCIMVendor::DEFAULT, Opt<ProvisionedSCIMVendor>)                                \
  F(is, PasswordSupported, passwordSupported, true, bool)                                                           \
  F(is, UseScimJsonMimetype, useScimJsonMimetype, true, bool)                                                       \
  F(get, UpdateStrategy, updateStrategy, SCIMUpdateStrategy::PATCH, Opt<SCIMUpdateStrategy>)                        \
  F(get, PageSize, pageSize, 100, std::int32_t)                                                                     \
  F(is, CursorBasedPagination, cursorBasedPagination, false, bool)                                                  \
  F(is, FilterActiveUsersSupported, filterActiveUsersSupported, true, bool)                                         \
  F(is, ExternalIdSupported, externalIdSupported, false, bool)                                                      \
  F(is, GroupsSupported, groupsSupported, false, bool)

// Inherits AttributesCustomizable virtually, as ProvisionedAzureTenant does, so a diamond further
// down would share one such base.
class ProvisionedSCIM : public ProvisionedSystem, public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(ProvisionedSCIM, ProvisionedSystem, "provisioning.ProvisionedSCIM", ORVANE_FIELDS_ProvisionedSCIM)

 public:
  // Paths of the SCIM user attributes.
  static constexpr std::string_view USERNAME = "/userName";
  // A path starts with a slash and has one more slash for each level down: this one means the
  // formatted member inside the name object. The leading slash is part of the value, so a bare
  // attribute name does not compare equal to it.
  static constexpr std::string_view NAME_FORMATTED = "/name/formatted";
  static constexpr std::string_view NAME_FAMILY_NAME = "/name/familyName";
  static constexpr std::string_view NAME_GIVEN_NAME = "/name/givenName";
  static constexpr std::string_view NAME_MIDDLENAME = "/name/middlename";
  static constexpr std::string_view NAME_HONORIFIC_PREFIX = "/name/honorificPrefix";
  static constexpr std::string_view NAME_HONORIFIC_SUFFIX = "/name/honorificSuffix";
  // A top-level attribute, separate from the formatted name inside the name object, so each of
  // them can be customized on its own.
  static constexpr std::string_view DISPLAY_NAME = "/displayName";
  static constexpr std::string_view NIKC_NAME = "/nickName";
  static constexpr std::string_view PROFILE_URL = "/profileUrl";
  static constexpr std::string_view TITLE = "/title";
  static constexpr std::string_view USER_TYPE = "/userType";
  static constexpr std::string_view PREFERRED_LANGUAGE = "/preferredLanguage";
  static constexpr std::string_view LOCALE = "/locale";
  static constexpr std::string_view TIME_ZONE = "/timeZone";
  // The 0 is a position in the emails list, so the path means the value of the first entry; it
  // does not look for an entry that is marked as primary.
  static constexpr std::string_view PRIMARY_EMAIL = "/emails/0/value";

  // The size has to be kept in step with the entries: a 17th name needs the size 17, since too
  // many entries do not compile and too few leave empty names at the end. The constants must stay
  // above this array, which reads them where it is declared.
  static constexpr std::array<std::string_view, 16> CUSTOMIZABLE_ATTRIBUTES{USERNAME,
                                                                            NAME_FORMATTED,
                                                                            NAME_FAMILY_NAME,
                                                                            NAME_GIVEN_NAME,
                                                                            NAME_MIDDLENAME,
                                                                            NAME_HONORIFIC_PREFIX,
                                                                            NAME_HONORIFIC_SUFFIX,
                                                                            DISPLAY_NAME,
                                                                            NIKC_NAME,
                                                                            PROFILE_URL,
                                                                            TITLE,
                                                                            USER_TYPE,
                                                                            PREFERRED_LANGUAGE,
                                                                            LOCALE,
                                                                            TIME_ZONE,
                                                                            PRIMARY_EMAIL};
  // The user name and the first email address are customizable but restricted as well; the other
  // 14 paths are in the customizable list only.
  static constexpr std::array<std::string_view, 2> RESTRICTED_ATTRIBUTES{USERNAME, PRIMARY_EMAIL};
  // Lists the same two paths as RESTRICTED_ATTRIBUTES in an array of its own, so a path that
  // should be both has to be added to each.
  static constexpr std::array<std::string_view, 2> UNIQUE_ATTRIBUTES{USERNAME, PRIMARY_EMAIL};

  // Sets the quirk switches that the current vendor is known for; without a vendor nothing changes.
  void updateQuirksFromVendor();
};

}  // namespace orvane::servicecontract::model::provisioning
