/*
 * Describes the connection to one tenant, the attribute customizations chosen for it, and the
 * rules about which attribute names may be customized. The instance fields hold the settings of
 * one tenant, while the name constants and the three arrays are compile-time data shared by all
 * instances. The arrays are built from the constants, so each name is spelled in one place only.
 * The class has no lookup of its own; code that applies the rules has to search the arrays.
 */
#pragma once
// An Azure tenant in which the server provisions accounts and groups.
#include <array>
#include <string_view>

#include "servicecontract/model/misc/AttributeCustomization.h"
#include "servicecontract/model/misc/AttributesCustomizable.h"
#include "servicecontract/model/provisioning/ProvisionedSystem.h"

namespace orvane::servicecontract::model::provisioning {

using norix::marshalling::List;

// The four text fields start absent and the attributes list starts empty, so a new record
// customizes nothing. The list holds references to customization objects, not the attribute names
// themselves.
#define ORVANE_FIELDS_ProvisionedAzureTenant(F)           \
  F(get, ClientId, clientId, ORVANE_ABSENT, Text)         \
  F(get, ClientSecret, clientSecret, ORVANE_ABSENT, Text) \
  F(get, Tenant, tenant, ORVANE_ABSENT, Text)             \
  F(get, IdpDomain, idpDomain, ORVANE_ABSENT, Text)       \
  F(get, Attributes, attributes, ORVANE_EMPTY, List<Ref<misc::AttributeCustomization>>)

// AttributesCustomizable is a virtual base, so a further class that also inherits it virtually by
// another route still has just one such subobject.
class ProvisionedAzureTenant : public ProvisionedSystem, public virtual misc::AttributesCustomizable {
  ORVANE_RECORD(ProvisionedAzureTenant, ProvisionedSystem, "provisioning.ProvisionedAzureTenant",
                ORVANE_FIELDS_ProvisionedAzureTenant)

 public:
  // The user attributes of the tenant that can be customized.
  static constexpr std::string_view ABOUT_ME = "aboutMe";
  // These constants are string views over literals, which live as long as the program, so they can
  // be kept or passed on without copying. Comparison is case-sensitive, so the spelling of each
  // value matters.
  static constexpr std::string_view BIRTHDAY = "birthday";
  static constexpr std::string_view BUSINESS_PHONES = "businessPhones";
  static constexpr std::string_view CITY = "city";
  static constexpr std::string_view COMPANY_NAME = "companyName";
  static constexpr std::string_view COUNTRY = "country";
  static constexpr std::string_view DEPARTMENT = "department";
  static constexpr std::string_view DISPLAY_NAME = "displayName";
  static constexpr std::string_view EMPLOYEE_HIRE_DATE = "employeeHireDate";
  static constexpr std::string_view EMPLOYEE_LEAVE_DATE_TIME = "employeeLeaveDateTime";
  static constexpr std::string_view FAX_NUMBER = "faxNumber";
  static constexpr std::string_view GIVEN_NAME = "givenName";
  static constexpr std::string_view INTERESTS = "interests";
  static constexpr std::string_view JOB_TITLE = "jobTitle";
  static constexpr std::string_view MAIL = "mail";
  // Starts with the same four letters as MAIL, so names must be compared whole and not by prefix.
  static constexpr std::string_view MAIL_NICKNAME = "mailNickname";
  static constexpr std::string_view MOBILE_PHONE = "mobilePhone";
  static constexpr std::string_view MY_SITE = "mySite";
  static constexpr std::string_view OFFICE_LOCATION = "officeLocation";
  static constexpr std::string_view OTHER_MAILS = "otherMails";
  static constexpr std::string_view POSTAL_CODE = "postalCode";
  static constexpr std::string_view PREFERRED_DATA_LOCATION = "preferredDataLocation";
  static constexpr std::string_view SCHOOLS = "schools";
  static constexpr std::string_view SKILLS = "skills";
  static constexpr std::string_view STATE = "state";
  static constexpr std::string_view STREET_ADDRESS = "streetAddress";
  static constexpr std::string_view SURNAME = "surname";
  static constexpr std::string_view USAGE_LOCATION = "usageLocation";
  static constexpr std::string_view USER_ACCOUNT_NAME = "userAccountName";

  // The constants have to be declared above this array, since its initializer is evaluated where
  // it stands in the class. The size is written out: when adding a name, raise 29 to 30 as well. A
  // 30th entry without that does not compile, while a size of 30 with only 29 entries compiles and
  // leaves an empty name at the end.
  static constexpr std::array<std::string_view, 29> CUSTOMIZABLE_ATTRIBUTES{ABOUT_ME,
                                                                            BIRTHDAY,
                                                                            BUSINESS_PHONES,
                                                                            CITY,
                                                                            COMPANY_NAME,
                                                                            COUNTRY,
                                                                            DEPARTMENT,
                                                                            DISPLAY_NAME,
                                                                            EMPLOYEE_HIRE_DATE,
                                                                            EMPLOYEE_LEAVE_DATE_TIME,
                                                                            FAX_NUMBER,
                                                                            GIVEN_NAME,
                                                                            INTERESTS,
                                                                            JOB_TITLE,
                                                                            MAIL,
                                                                            MAIL_NICKNAME,
                                                                            MOBILE_PHONE,
                                                                            MY_SITE,
                                                                            OFFICE_LOCATION,
                                                                            OTHER_MAILS,
                                                                            POSTAL_CODE,
                                                                            PREFERRED_DATA_LOCATION,
                                                                            SCHOOLS,
                                                                            SKILLS,
                                                                            STATE,
                                                                            STREET_ADDRESS,
                                                                            SURNAME,
                                                                            USAGE_LOCATION,
                                                                            USER_ACCOUNT_NAME};
  // Both names are in CUSTOMIZABLE_ATTRIBUTES too, so being restricted does not take a name off
  // that list; the other 27 names are customizable without appearing here.
  static constexpr std::array<std::string_view, 2> RESTRICTED_ATTRIBUTES{MAIL, USER_ACCOUNT_NAME};
  // Holds the same two names as RESTRICTED_ATTRIBUTES but is a separate array, so a change to one
  // does not carry over to the other.
  static constexpr std::array<std::string_view, 2> UNIQUE_ATTRIBUTES{MAIL, USER_ACCOUNT_NAME};
};

}  // namespace orvane::servicecontract::model::provisioning
