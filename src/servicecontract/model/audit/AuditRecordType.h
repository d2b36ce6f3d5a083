/*
 * Drives an enum of audit event kinds and their attributes from one macro list, so that a kind and
 * its attributes are written side by side in a single row. A row carries its two context lists in
 * parentheses, which keeps the commas inside a list from splitting it into further macro
 * arguments. The names in those lists stand for RecordKind constants, which optional and required
 * gather into RecordKindSet values through RecordKindSet::of. The free functions at the end look
 * the attributes up by AuditRecordType, and getContext answers with the union of both sets. A row
 * that names a new record kind also needs an entry in ORVANE_AUDIT_RECORD_KINDS.
 */
#pragma once
// The kinds of event that the server writes to its audit trail. Each kind travels by its constant name alone; its
// daily-use flag and its context (the record kinds that an event of the kind concerns) are fixed attributes that
// never travel.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "norix/marshalling/Enum.h"

namespace orvane::servicecontract::model::audit {

// clang-format off
// Every kind once, in declaration order: its constant name, whether it is of daily use, the record kinds of its
// optional context and those of its required context.
#define ORVANE_CONSTANTS_AuditRecordType(E) \
  E(ACCESS_PROFILE_CREATED, false, (), (AccessProfile, Group)) \
  E(ACCESS_PROFILE_LIFECYCLE_EVENT_CANCELLED, false, (), (AccessProfile, Account)) \
  E(ACCESS_PROFILE_LIFECYCLE_EVENT_FAILED, false, (), (AccessProfile, Account)) \
  E(ACCESS_PROFILE_LIFECYCLE_EVENT_FIRED, false, (), (AccessProfile, Account)) \
  E(ACCESS_PROFILE_MODIFIED, false, (), (AccessProfile, Group)) \
  E(ACCESS_PROFILE_REMOVED, false, (), (AccessProfile, Group)) \
  E(ACCOUNT_2FA_DISABLED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_2FA_ENABLED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_ACCESS_PROFILE_DEPROVISIONED, false, (), (AccessProfile, Account, ProvisionedSystem)) \
  E(ACCOUNT_ACCESS_PROFILE_PROVISIONED, false, (), (AccessProfile, Account, ProvisionedSystem)) \
  E(ACCOUNT_ACTIVATED_FOR_ACCESS_PROFILE, false, (), (AccessProfile, Account)) \
  E(ACCOUNT_ACTIVATION_CODE_USED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_ADDED_TO_ACCESS_PROFILE, false, (), (AccessProfile, Account)) \
  E(ACCOUNT_ADDED_TO_GROUP, false, (), (Account, Group)) \
  E(ACCOUNT_ADDED_TO_ORGANIZATIONAL_UNIT, false, (), (Account, OrganizationalUnit)) \
  E(ACCOUNT_CREATED, false, (), (Account, AccountDirectory, OrganizationalUnit)) \
  E(ACCOUNT_DEACTIVATED_FOR_ACCESS_PROFILE, false, (), (AccessProfile, Account)) \
  E(ACCOUNT_DEPROVISIONED, true, (), (Account, ProvisionedSystem)) \
  E(ACCOUNT_DISABLED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_ENABLED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_GROUP_ACTIVATED, true, (), (Account, Group)) \
  E(ACCOUNT_GROUP_ACTIVATION_REASON, false, (), (Account, Group)) \
  E(ACCOUNT_GROUP_ACTIVATION_GRANT_REVOKED, false, (), (Account, Group)) \
  E(ACCOUNT_GROUP_DEPROVISIONED, true, (), (Account, Group, ProvisionedSystem)) \
  E(ACCOUNT_GROUP_PROVISIONED, true, (), (Account, Group, ProvisionedSystem)) \
  E(ACCOUNT_LOGIN, true, (Account, AccountDirectory, ClientApplication), ()) \
  E(ACCOUNT_LOGIN_FAILED, false, (Account, AccountDirectory, ClientApplication), ()) \
  E(ACCOUNT_MODIFIED_FOR_ACCESS_PROFILE, false, (), (AccessProfile, Account)) \
  E(ACCOUNT_MODIFIED_FOR_GROUP, false, (), (Account, Group)) \
  E(ACCOUNT_PASSWORD_CHANGED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_PROVISIONED, true, (), (Account, ProvisionedSystem)) \
  E(ACCOUNT_PROVISIONING_DESTROYED, true, (), (Account, ProvisionedSystem)) \
  E(ACCOUNT_PROVISIONING_INITED, true, (), (Account, ProvisionedSystem)) \
  E(ACCOUNT_PROVISIONING_MOVED, false, (), (Account, ProvisionedSystem)) \
  E(ACCOUNT_PROVISIONING_SETUP, true, (), (Account, ProvisionedSystem)) \
  E(ACCOUNT_REMOVED, false, (), (Account, AccountDirectory, OrganizationalUnit)) \
  E(ACCOUNT_REMOVED_FROM_ACCESS_PROFILE, false, (), (AccessProfile, Account)) \
  E(ACCOUNT_REMOVED_FROM_GROUP, false, (), (Account, Group)) \
  E(ACCOUNT_REMOVED_FROM_ORGANIZATIONAL_UNIT, false, (), (Account, OrganizationalUnit)) \
  E(ACCOUNT_REREGISTERED, false, (), (Account, AccountDirectory)) \
  E(ACCOUNT_SSH_PUBLIC_KEY_MODIFIED, false, (), (Account)) \
  E(ACCOUNT_TOKEN_SIGNED, true, (Account, Group), (ClientApplication)) \
  E(ACCOUNT_TOTP_OFFSET_CHANGED, false, (), (Account)) \
  E(ACCOUNT_VAULT_UNLOCKED, true, (Account, ClientApplication), ()) \
  E(ADD_GROUP_ADMIN_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(ADD_GROUP_ADMIN_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(ADD_GROUP_ADMIN_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(ADD_GROUP_TO_ACCESS_PROFILE_ACCEPTED, false, (), (AccessProfile, Group, ModificationRequest)) \
  E(ADD_GROUP_TO_ACCESS_PROFILE_DECLINED, false, (), (AccessProfile, Group, ModificationRequest)) \
  E(ADD_GROUP_TO_ACCESS_PROFILE_REQUESTED, false, (), (AccessProfile, Group, ModificationRequest)) \
  E(AUDITOR_EXPORT_GENERATED, false, (), ()) \
  E(CERTIFICATE_CREATED, false, (), (Certificate)) \
  E(CERTIFICATE_MODIFIED, false, (), (Certificate)) \
  E(CERTIFICATE_REMOVED, false, (), (Certificate)) \
  E(CLIENT_ADDED_TO_ACCESS_PROFILE, false, (), (AccessProfile, ClientApplication)) \
  E(CLIENT_ADDED_TO_GROUP, false, (), (ClientApplication, Group)) \
  E(CLIENT_ADDED_TO_ORGANIZATIONAL_UNIT, false, (), (ClientApplication, OrganizationalUnit)) \
  E(CLIENT_CREATED, false, (), (ClientApplication, Group)) \
  E(CLIENT_MODIFIED, false, (), (ClientApplication, Group)) \
  E(CLIENT_MODIFIED_FOR_GROUP, false, (), (ClientApplication, Group)) \
  E(CLIENT_PERMISSION_GRANTED, false, (Group, ProvisionedSystem), (ClientApplication)) \
  E(CLIENT_PERMISSION_REVOKED, false, (Group, ProvisionedSystem), (ClientApplication)) \
  E(CLIENT_REMOVED, false, (), (ClientApplication, Group)) \
  E(CLIENT_REMOVED_FROM_ACCESS_PROFILE, false, (), (AccessProfile, ClientApplication)) \
  E(CLIENT_REMOVED_FROM_GROUP, false, (), (ClientApplication, Group)) \
  E(CLIENT_REMOVED_FROM_ORGANIZATIONAL_UNIT, false, (), (ClientApplication, OrganizationalUnit)) \
  E(CLIENT_SECRET_ROTATED, false, (), (ClientApplication, Group)) \
  E(CREATE_GROUP_ACCEPTED, false, (), (Account, ModificationRequest)) \
  E(CREATE_GROUP_DECLINED, false, (), (Account, ModificationRequest)) \
  E(CREATE_GROUP_REQUESTED, false, (), (Account, ModificationRequest)) \
  E(CREATE_GROUP_ON_SYSTEM_ACCEPTED, false, (AccessProfile, Group), (Account, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_GROUP_ON_SYSTEM_DECLINED, false, (AccessProfile, Group), (Account, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_GROUP_ON_SYSTEM_REQUESTED, false, (AccessProfile, Group), \
    (Account, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_PROVISIONED_NAMESPACE_ACCEPTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_PROVISIONED_NAMESPACE_DECLINED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_PROVISIONED_NAMESPACE_REQUESTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_SERVICE_ACCOUNT_ACCEPTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_SERVICE_ACCOUNT_DECLINED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(CREATE_SERVICE_ACCOUNT_REQUESTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(DEVICE_CODE_ISSUED, true, (Account, ClientApplication), ()) \
  E(DEVICE_CODE_REJECTED, false, (Account, ClientApplication), ()) \
  E(DEVICE_CODE_VERIFIED, true, (), (Account, ClientApplication)) \
  E(DIRECTORY_CREATED, false, (), (AccountDirectory)) \
  E(DIRECTORY_HELPDESK_MODIFIED, false, (), (AccountDirectory, Group)) \
  E(DIRECTORY_MODIFIED, false, (), (AccountDirectory)) \
  E(DIRECTORY_REMOVED, false, (), (AccountDirectory)) \
  E(DISABLE_2FA_ACCEPTED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(DISABLE_2FA_DECLINED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(DISABLE_2FA_REQUESTED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(ENABLE_PROFILE_ADMINISTRATION_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(ENABLE_PROFILE_ADMINISTRATION_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(ENABLE_PROFILE_ADMINISTRATION_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(ENABLE_TECHNICAL_ADMINISTRATION_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(ENABLE_TECHNICAL_ADMINISTRATION_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(ENABLE_TECHNICAL_ADMINISTRATION_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(EXTENDED_ACCESS_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(EXTENDED_ACCESS_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(EXTENDED_ACCESS_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(GRANT_ACCESS_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(GRANT_ACCESS_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(GRANT_ACCESS_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(GRANT_APPLICATION_ACCEPTED, false, (AccessProfile, Group), (Account, ClientApplication, ModificationRequest)) \
  E(GRANT_APPLICATION_DECLINED, false, (AccessProfile, Group), (Account, ClientApplication, ModificationRequest)) \
  E(GRANT_APPLICATION_REQUESTED, false, (AccessProfile, Group), (Account, ClientApplication, ModificationRequest)) \
  E(GRANT_CLIENT_PERMISSION_ACCEPTED, false, (Group, ProvisionedSystem), \
    (Account, ClientApplication, ModificationRequest)) \
  E(GRANT_CLIENT_PERMISSION_DECLINED, false, (Group, ProvisionedSystem), \
    (Account, ClientApplication, ModificationRequest)) \
  E(GRANT_CLIENT_PERMISSION_REQUESTED, false, (Group, ProvisionedSystem), \
    (Account, ClientApplication, ModificationRequest)) \
  E(GRANT_GROUP_ON_SYSTEM_ACCEPTED, false, (AccessProfile, Group), (Account, ModificationRequest, ProvisionedSystem)) \
  E(GRANT_GROUP_ON_SYSTEM_DECLINED, false, (AccessProfile, Group), (Account, ModificationRequest, ProvisionedSystem)) \
  E(GRANT_GROUP_ON_SYSTEM_REQUESTED, false, (AccessProfile, Group), (Account, ModificationRequest, ProvisionedSystem)) \
  E(GRANT_GROUP_ON_SYSTEM_REQUEST_ACCEPTED, false, (AccessProfile, Group), \
    (Account, ModificationRequest, ProvisionedSystem)) \
  E(GRANT_GROUP_ON_SYSTEM_REQUEST_DECLINED, false, (AccessProfile, Group), \
    (Account, ModificationRequest, ProvisionedSystem)) \
  E(GRANT_GROUP_ON_SYSTEM_REQUEST_REQUESTED, false, (AccessProfile, Group), \
    (Account, ModificationRequest, ProvisionedSystem)) \
  E(GRANT_SERVICE_ACCOUNT_GROUP_ACCEPTED, false, (), \
    (Account, ModificationRequest, ProvisionedSystem, ServiceAccount)) \
  E(GRANT_SERVICE_ACCOUNT_GROUP_DECLINED, false, (), \
    (Account, ModificationRequest, ProvisionedSystem, ServiceAccount)) \
  E(GRANT_SERVICE_ACCOUNT_GROUP_REQUESTED, false, (), \
    (Account, ModificationRequest, ProvisionedSystem, ServiceAccount)) \
  E(GROUP_ADDED_TO_ACCESS_PROFILE, false, (), (AccessProfile, Group)) \
  E(GROUP_AUDIT_CREATED, false, (), (Group)) \
  E(GROUP_AUDIT_REQUESTED, false, (), (Group)) \
  E(GROUP_AUTHORIZATION_CONNECTED, false, (), (Group)) \
  E(GROUP_AUTHORIZATION_DISCONNECTED, false, (), (Group)) \
  E(GROUP_CLASSIFICATION_ASSIGNED, false, (), (Group, GroupClassification)) \
  E(GROUP_CLASSIFICATION_CREATED, false, (), (GroupClassification)) \
  E(GROUP_CLASSIFICATION_MODIFIED, false, (), (GroupClassification)) \
  E(GROUP_CLASSIFICATION_REMOVED, false, (), (GroupClassification)) \
  E(GROUP_CREATED, false, (), (Group)) \
  E(GROUP_EXCLUSION_CREATED, false, (), (Group)) \
  E(GROUP_EXCLUSION_REMOVED, false, (), (Group)) \
  E(GROUP_MODIFIED, false, (), (Group)) \
  E(GROUP_MOVED, false, (), (Group, OrganizationalUnit)) \
  E(GROUP_NESTING_CONNECTED, false, (), (Group)) \
  E(GROUP_NESTING_DISCONNECTED, false, (), (Group)) \
  E(GROUP_ON_SYSTEM_MODIFIED, false, (), (ProvisionedSystem)) \
  E(GROUP_ON_SYSTEM_DEPROVISIONED, false, (), (ProvisionedSystem)) \
  E(GROUP_ON_SYSTEM_CREATED, false, (), (ProvisionedSystem)) \
  E(GROUP_ON_SYSTEM_PROVISIONED, false, (), (ProvisionedSystem)) \
  E(GROUP_ON_SYSTEM_REMOVED, false, (), (ProvisionedSystem)) \
  E(GROUP_REMOVED, false, (), (Group)) \
  E(GROUP_REMOVED_FROM_ACCESS_PROFILE, false, (), (AccessProfile, Group)) \
  E(IDENTITY_SOURCE_CREATED, false, (), (IdentitySource)) \
  E(IDENTITY_SOURCE_MODIFIED, false, (), (IdentitySource)) \
  E(IDENTITY_SOURCE_REMOVED, false, (), (IdentitySource)) \
  E(INTERNAL_ACCOUNT_ACTIVATED, false, (), (Account, AccountDirectory)) \
  E(INTERNAL_ACCOUNT_CREATED, false, (), (Account, AccountDirectory)) \
  E(INTERNAL_ACCOUNT_MODIFIED, false, (), (Account, AccountDirectory)) \
  E(INTERNAL_ACCOUNT_REMOVED, false, (), (Account, AccountDirectory)) \
  E(INVALID_SIGNATURE_DETECTED, false, (Account, ClientApplication, Group), ()) \
  E(JOIN_GROUP_ACCEPTED, false, (AccessProfile), (Account, Group, ModificationRequest)) \
  E(JOIN_GROUP_DECLINED, false, (AccessProfile), (Account, Group, ModificationRequest)) \
  E(JOIN_GROUP_REQUESTED, false, (AccessProfile), (Account, Group, ModificationRequest)) \
  E(JOIN_VAULT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(JOIN_VAULT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(JOIN_VAULT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(LINK_DIRECTORY_TO_ACCESS_PROFILE_ACCEPTED, false, (), (AccessProfile, AccountDirectory, ModificationRequest)) \
  E(LINK_DIRECTORY_TO_ACCESS_PROFILE_DECLINED, false, (), (AccessProfile, AccountDirectory, ModificationRequest)) \
  E(LINK_DIRECTORY_TO_ACCESS_PROFILE_REQUESTED, false, (), (AccessProfile, AccountDirectory, ModificationRequest)) \
  E(MOVE_GROUPS_ACCEPTED, false, (), (Account, ModificationRequest, OrganizationalUnit)) \
  E(MOVE_GROUPS_DECLINED, false, (), (Account, ModificationRequest, OrganizationalUnit)) \
  E(MOVE_GROUPS_REQUESTED, false, (), (Account, ModificationRequest, OrganizationalUnit)) \
  E(ORGANIZATIONAL_UNIT_CREATED, false, (), (Group, OrganizationalUnit)) \
  E(ORGANIZATIONAL_UNIT_MODIFIED, false, (), (Group, OrganizationalUnit)) \
  E(ORGANIZATIONAL_UNIT_REMOVED, false, (), (Group, OrganizationalUnit)) \
  E(PROVISIONED_SYSTEM_ADDED_TO_ACCESS_PROFILE, false, (), (AccessProfile, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_ADDED_TO_GROUP, false, (), (Group, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_CREATED, false, (), (Group, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_MODIFIED, false, (), (Group, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_MODIFIED_FOR_GROUP, false, (), (Group, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_REMOVED, false, (), (Group, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_REMOVED_FROM_ACCESS_PROFILE, false, (), (AccessProfile, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_REMOVED_FROM_GROUP, false, (), (Group, ProvisionedSystem)) \
  E(PROVISIONED_SYSTEM_UNKNOWN_ACCOUNT_DESTROYED, false, (), (Group, ProvisionedSystem)) \
  E(REMOVE_ACCESS_PROFILE_ACCEPTED, false, (), (AccessProfile, Account, ModificationRequest)) \
  E(REMOVE_ACCESS_PROFILE_DECLINED, false, (), (AccessProfile, Account, ModificationRequest)) \
  E(REMOVE_ACCESS_PROFILE_REQUESTED, false, (), (AccessProfile, Account, ModificationRequest)) \
  E(REMOVE_GROUP_ACCEPTED, false, (Group), (Account, ModificationRequest)) \
  E(REMOVE_GROUP_DECLINED, false, (Group), (Account, ModificationRequest)) \
  E(REMOVE_GROUP_REQUESTED, false, (Group), (Account, ModificationRequest)) \
  E(REMOVE_ORGANIZATIONAL_UNIT_ACCEPTED, false, (), (Account, Group, ModificationRequest, OrganizationalUnit)) \
  E(REMOVE_ORGANIZATIONAL_UNIT_DECLINED, false, (), (Account, Group, ModificationRequest, OrganizationalUnit)) \
  E(REMOVE_ORGANIZATIONAL_UNIT_REQUESTED, false, (), (Account, Group, ModificationRequest, OrganizationalUnit)) \
  E(REMOVE_PROVISIONED_SYSTEM_ACCEPTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(REMOVE_PROVISIONED_SYSTEM_DECLINED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(REMOVE_PROVISIONED_SYSTEM_REQUESTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(RESET_PASSWORD_ACCEPTED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(RESET_PASSWORD_DECLINED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(RESET_PASSWORD_FINISHED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(RESET_PASSWORD_REQUESTED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(REVIEW_AUDIT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(REVIEW_AUDIT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(REVIEW_AUDIT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(REVOKE_ADMIN_ACCEPTED, false, (), (Account, ModificationRequest)) \
  E(REVOKE_ADMIN_DECLINED, false, (), (Account, ModificationRequest)) \
  E(REVOKE_ADMIN_REQUESTED, false, (), (Account, ModificationRequest)) \
  E(SERVICE_ACCOUNT_ADDED_TO_GROUP, false, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_CREATED, false, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_DEPROVISIONED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_GROUP_DEPROVISIONED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_GROUP_PROVISIONED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_MODIFIED, false, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_PASSWORD_ROTATED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_PROVISIONED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_PROVISIONING_DESTROYED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_PROVISIONING_INITED, true, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_REMOVED, false, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SERVICE_ACCOUNT_REMOVED_FROM_GROUP, false, (), (Group, ProvisionedSystem, ServiceAccount)) \
  E(SETTING_MODIFIED, false, (Group, OrganizationalUnit), ()) \
  E(SETUP_AUTHORIZING_GROUP_CONNECT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_AUTHORIZING_GROUP_CONNECT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_AUTHORIZING_GROUP_CONNECT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_AUTHORIZING_GROUP_DISCONNECT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_AUTHORIZING_GROUP_DISCONNECT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_AUTHORIZING_GROUP_DISCONNECT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_GROUP_EXCLUSION_CONNECT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_GROUP_EXCLUSION_CONNECT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_GROUP_EXCLUSION_CONNECT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_GROUP_EXCLUSION_DISCONNECT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_GROUP_EXCLUSION_DISCONNECT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_GROUP_EXCLUSION_DISCONNECT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_NESTED_GROUP_CONNECT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_NESTED_GROUP_CONNECT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_NESTED_GROUP_CONNECT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_NESTED_GROUP_DISCONNECT_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_NESTED_GROUP_DISCONNECT_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(SETUP_NESTED_GROUP_DISCONNECT_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(TRANSFER_ACCESS_PROFILE_OWNERSHIP_ACCEPTED, false, (), (AccessProfile, Account, Group, ModificationRequest)) \
  E(TRANSFER_ACCESS_PROFILE_OWNERSHIP_DECLINED, false, (), (AccessProfile, Account, Group, ModificationRequest)) \
  E(TRANSFER_ACCESS_PROFILE_OWNERSHIP_REQUESTED, false, (), (AccessProfile, Account, Group, ModificationRequest)) \
  E(TRANSFER_APPLICATION_ADMINISTRATION_ACCEPTED, false, (), (Account, ClientApplication, Group, ModificationRequest)) \
  E(TRANSFER_APPLICATION_ADMINISTRATION_DECLINED, false, (), (Account, ClientApplication, Group, ModificationRequest)) \
  E(TRANSFER_APPLICATION_ADMINISTRATION_REQUESTED, false, (), \
    (Account, ClientApplication, Group, ModificationRequest)) \
  E(TRANSFER_APPLICATION_OWNERSHIP_ACCEPTED, false, (), (Account, ClientApplication, Group, ModificationRequest)) \
  E(TRANSFER_APPLICATION_OWNERSHIP_DECLINED, false, (), (Account, ClientApplication, Group, ModificationRequest)) \
  E(TRANSFER_APPLICATION_OWNERSHIP_REQUESTED, false, (), (Account, ClientApplication, Group, ModificationRequest)) \
  E(TRANSFER_GROUP_ON_SYSTEM_OWNERSHIP_ACCEPTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_GROUP_ON_SYSTEM_OWNERSHIP_DECLINED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_GROUP_ON_SYSTEM_OWNERSHIP_REQUESTED, false, (), (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_ORGANIZATIONAL_UNIT_OWNERSHIP_ACCEPTED, false, (), \
    (Account, Group, ModificationRequest, OrganizationalUnit)) \
  E(TRANSFER_ORGANIZATIONAL_UNIT_OWNERSHIP_DECLINED, false, (), \
    (Account, Group, ModificationRequest, OrganizationalUnit)) \
  E(TRANSFER_ORGANIZATIONAL_UNIT_OWNERSHIP_REQUESTED, false, (), \
    (Account, Group, ModificationRequest, OrganizationalUnit)) \
  E(TRANSFER_PROVISIONED_SYSTEM_ADMINISTRATION_ACCEPTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_ADMINISTRATION_DECLINED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_ADMINISTRATION_REQUESTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_CONTENT_ADMINISTRATION_ACCEPTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_CONTENT_ADMINISTRATION_DECLINED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_CONTENT_ADMINISTRATION_REQUESTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_OWNERSHIP_ACCEPTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_OWNERSHIP_DECLINED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_PROVISIONED_SYSTEM_OWNERSHIP_REQUESTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem)) \
  E(TRANSFER_SERVICE_ACCOUNT_ADMINISTRATION_ACCEPTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem, ServiceAccount)) \
  E(TRANSFER_SERVICE_ACCOUNT_ADMINISTRATION_DECLINED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem, ServiceAccount)) \
  E(TRANSFER_SERVICE_ACCOUNT_ADMINISTRATION_REQUESTED, false, (), \
    (Account, Group, ModificationRequest, ProvisionedSystem, ServiceAccount)) \
  E(UPDATE_GROUP_MEMBERSHIP_ACCEPTED, false, (), (Account, Group, ModificationRequest)) \
  E(UPDATE_GROUP_MEMBERSHIP_DECLINED, false, (), (Account, Group, ModificationRequest)) \
  E(UPDATE_GROUP_MEMBERSHIP_REQUESTED, false, (), (Account, Group, ModificationRequest)) \
  E(VAULT_ACCESS_RESTORED, false, (Group), (Account)) \
  E(VAULT_EXPORTED, false, (Account, ClientApplication, Group), ()) \
  E(VAULT_PERSONAL_RESET, false, (Account, ClientApplication), ()) \
  E(VAULT_PERSONAL_SETUP, false, (Account, ClientApplication), ()) \
  E(VAULT_RECORD_CREATED, false, (Account, ClientApplication, Group), (VaultRecord)) \
  E(VAULT_RECORD_MODIFIED, false, (Account, ClientApplication, Group), (VaultRecord)) \
  E(VAULT_RECORD_MOVED_COPIED_SHARED, false, (Account, ClientApplication, Group), (VaultRecord)) \
  E(VAULT_RECORD_READ, true, (Account, ClientApplication, Group), (VaultRecord)) \
  E(VAULT_RECORD_REMOVED, false, (Account, ClientApplication, Group), (VaultRecord)) \
  E(VAULT_RECOVERED, false, (Account, Group), ()) \
  E(VERIFY_INTERNAL_ACCOUNT_ACCEPTED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(VERIFY_INTERNAL_ACCOUNT_DECLINED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(VERIFY_INTERNAL_ACCOUNT_REQUESTED, false, (), (Account, AccountDirectory, ModificationRequest)) \
  E(WEBHOOK_CREATED, false, (Account, AccountDirectory, ClientApplication, Group, ProvisionedSystem, ServiceAccount), \
    (Webhook)) \
  E(WEBHOOK_MODIFIED, false, (Account, AccountDirectory, ClientApplication, Group, ProvisionedSystem, ServiceAccount), \
    (Webhook)) \
  E(WEBHOOK_REMOVED, false, (Account, AccountDirectory, ClientApplication, Group, ProvisionedSystem, ServiceAccount), \
    (Webhook))
// clang-format on
ORVANE_ENUM(AuditRecordType, ORVANE_CONSTANTS_AuditRecordType)

// A record kind, named by the simple name of its record class: the full record, which may be an abstract base of
// several concrete records (ClientApplication, ModificationRequest, ...). Named rather than linked, so that the
// catalogue does not pull in the records it names.
struct RecordKind {
  // A view that does not own its characters: the text must outlive this value and any copy of it,
  // including the copies held in a RecordKindSet. The constants in RecordKinds meet this because
  // their names are string literals, which last for the whole run of the program. A RecordKind
  // made from a temporary std::string would be left with a dangling name once that string is gone.
  std::string_view name;
  // Compares the text of the names and not the addresses they point to, so RecordKind{"Group"}
  // built anywhere equals RecordKinds::Group. The comparison is exact and case-sensitive: "group"
  // would be another kind. Nothing checks a name against the list of known kinds, so a misspelt
  // one compiles and simply equals none of the constants.
  friend constexpr bool operator==(const RecordKind&, const RecordKind&) = default;
  // Orders kinds by their names, character by character, with a name that is a prefix of another
  // coming first. AccessProfile precedes Account because they share "Acc" and then 'e' is less
  // than 'o', and Account precedes AccountDirectory because it ends first. This is the order in
  // which a RecordKindSet keeps its elements, and it agrees with the equality above: two kinds
  // rank as equal exactly when their names are the same.
  friend constexpr auto operator<=>(const RecordKind&, const RecordKind&) = default;
};

// The fourteen record kinds that audit contexts name, in the order of their names.
// clang-format off
#define ORVANE_AUDIT_RECORD_KINDS(K)                                                                         \
  K(AccessProfile) K(Account) K(AccountDirectory) K(Certificate) K(ClientApplication) K(Group)               \
  K(GroupClassification) K(IdentitySource) K(ModificationRequest) K(OrganizationalUnit) K(ProvisionedSystem) \
  K(ServiceAccount) K(VaultRecord) K(Webhook)
// clang-format on
namespace RecordKinds {
// Turns one list entry into one constant: K(Group) becomes inline constexpr RecordKind
// Group{"Group"};. The # operator makes the string from the identifier itself, so that the
// constant and its name cannot drift apart. The semicolon belongs to the macro because the entries
// in the list are separated by spaces alone. With inline, the source files that include this
// header share one object per constant; constexpr by itself would give each of them its own.
#define ORVANE_AUDIT_RECORD_KIND_(Name) inline constexpr RecordKind Name{#Name};
// Hands the macro above to the list as K, which declares one constant per entry. The nested
// namespace keeps short names such as Account and Group out of the enclosing one, where they could
// collide with a class of the same name. To add a record kind, add it to the list and the constant
// follows. Its place there has no effect on the sets, since they sort by name, but the list itself
// is kept in name order.
ORVANE_AUDIT_RECORD_KINDS(ORVANE_AUDIT_RECORD_KIND_)
#undef ORVANE_AUDIT_RECORD_KIND_
}  // namespace RecordKinds

// An unmodifiable set of record kinds. It has no defined order: two sets are equal when they hold the same kinds.
class RecordKindSet {
 public:
  using const_iterator = std::vector<RecordKind>::const_iterator;
  // Makes the empty set, which satisfies the sorting rule of kinds_ without any work. A set with
  // content comes from of or unite, or is copied or moved from another set, as no member function
  // adds or removes a single kind. Assignment is still possible and replaces the whole content, so
  // a holder that must not change should be const, as the references returned by the context
  // functions are.
  RecordKindSet() = default;

  // Membership goes by the equality of RecordKind, hence by name, and an empty set contains
  // nothing. The sorted order of kinds_ permits a binary search here, which would miss elements if
  // that order were ever broken. The set does not know whether it is an optional or a required
  // context, so the answer depends on which one is asked: for ACCOUNT_LOGIN, Account is in the
  // optional set, while the required set is empty and does not contain it.
  bool contains(RecordKind kind) const;
  // Counts distinct kinds, because a set holds no kind twice. The size of a union is therefore the
  // sum of both sizes less the kinds they share. In the catalogue above no row names the same kind
  // in both of its lists, so the sizes simply add up: VAULT_RECORD_READ has three optional kinds
  // and one required kind, which makes four in its whole context.
  std::size_t size() const { return kinds_.size(); }
  // True for a default-constructed set and for a context written as () in the catalogue. An empty
  // required context does not mean that an event concerns no record: SETTING_MODIFIED requires
  // nothing, yet may concern a Group or an OrganizationalUnit. To learn whether a type names any
  // record kind at all, ask the set from getContext; for AUDITOR_EXPORT_GENERATED that one is
  // empty too, since both of its lists are.
  bool empty() const { return kinds_.empty(); }
  // Walks the kinds by ascending name, which follows from the way they are stored and is no
  // promise to callers. The iterator is constant, so a caller cannot overwrite an element and
  // upset the sorting. It points into the vector of this set and becomes invalid when the set is
  // destroyed or assigned to. In particular, an iterator taken from the temporary result of unite
  // must not be kept beyond that expression; store the set first.
  const_iterator begin() const { return kinds_.begin(); }
  // Marks the position after the last kind and must not be dereferenced. On an empty set it equals
  // begin, so a range-based for loop runs zero times and needs no check beforehand. Both ends of a
  // range must come from the same set object: begin and end taken from two separate unite calls
  // belong to different vectors, even if the two sets are equal, and comparing them is undefined.
  const_iterator end() const { return kinds_.end(); }
  // Compares the two vectors, first by length and then element by element. This amounts to set
  // equality only because both sides are sorted and free of duplicates: the set of Group and
  // Account and the set of Account and Group are both stored as Account, Group and so match at
  // each position. There is no ordering between sets, so a RecordKindSet cannot be the key of a
  // std::map unless a comparator is supplied.
  friend bool operator==(const RecordKindSet&, const RecordKindSet&) = default;

  // The set of exactly these kinds; a kind named twice is the caller's error (IllegalArgumentException).
  static RecordKindSet of(std::initializer_list<RecordKind> kinds);
  // The kinds of both sets.
  static RecordKindSet unite(const RecordKindSet& a, const RecordKindSet& b);

 private:
  // Holds each kind at most once, in ascending order of RecordKind. Any code that fills this
  // vector has to establish both properties before the set is handed out, as the defaulted
  // equality, the count in size and any binary search depend on them. For unite this means
  // dropping a kind that occurs in both inputs: Account, Group joined with Group, Webhook has to
  // give Account, Group, Webhook. Copying a set copies the views, not the characters of the names.
  std::vector<RecordKind> kinds_;  // kept sorted, so that equality does not depend on the order of naming
};

// The optional and the required context of a kind are built from the kinds they name; the two behave alike.
template <class... Kinds>
RecordKindSet optional(Kinds... kinds) {
  // Expands to one list element per argument, in the order given, and leaves the sorting and the
  // check for duplicates to of. Without arguments the braces are empty and the result is the empty
  // set, so a context written as () needs no special case. The conversion to RecordKind gives the
  // elements one common type, although the type of each argument is deduced on its own.
  return RecordKindSet::of({RecordKind(kinds)...});
}
// Builds the same type of value as optional, and the result carries no mark of its role. What
// makes a context required is the place of its list in a catalogue row: the third argument is the
// optional one, the fourth the required one. Swapping the two lists still compiles but changes the
// meaning. For REMOVE_GROUP_ACCEPTED, with Group optional and Account and ModificationRequest
// required, a swap would claim that such an event always concerns a Group and may lack an Account.
template <class... Kinds>
RecordKindSet required(Kinds... kinds) {
  // A kind repeated within one call, as in required(Group, Group), compiles and is rejected only
  // at run time, when of throws. A kind named both here and in the optional context goes
  // unnoticed, because the two sets are built by separate calls and each is valid in itself; their
  // union would hold it once. For JOIN_GROUP_ACCEPTED the three required kinds Account, Group and
  // ModificationRequest join the optional AccessProfile to a context of four.
  return RecordKindSet::of({RecordKind(kinds)...});
}

// Whether the kind is one of daily use.
bool isDailyUse(AuditRecordType type);
// The record kinds that every event of the kind concerns: the very set the kind was formed with.
const RecordKindSet& getRequiredContext(AuditRecordType type);
// The record kinds that an event of the kind may also concern.
const RecordKindSet& getOptionalContext(AuditRecordType type);
// The required and the optional context together, formed once with the kind; the same set on every call.
const RecordKindSet& getContext(AuditRecordType type);
// A new list, owned by the caller, of every kind that is not of daily use, in declaration order.
std::vector<AuditRecordType> getTypesNotForDailyUse();

}  // namespace orvane::servicecontract::model::audit
