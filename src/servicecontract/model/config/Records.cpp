// The descriptors, codecs and registration of the records of the config area, compiled here once.
#include "norix/marshalling/RecordCodecs.h"
#include "servicecontract/model/config/AsymmetricEncryptionKeyPair.h"
#include "servicecontract/model/config/NotificationCentreSettings.h"
#include "servicecontract/model/config/Settings.h"
#include "servicecontract/model/config/VaultRecoveryKey.h"
#include "servicecontract/model/config/VaultSetup.h"

namespace orvane::servicecontract::model::config {

ORVANE_DEFINE_RECORD(AsymmetricEncryptionKeyPair, ORVANE_FIELDS_AsymmetricEncryptionKeyPair)
ORVANE_DEFINE_RECORD(NotificationCentreSettings, ORVANE_FIELDS_NotificationCentreSettings)
ORVANE_DEFINE_RECORD(Settings, ORVANE_FIELDS_Settings)
ORVANE_DEFINE_RECORD(VaultRecoveryKey, ORVANE_FIELDS_VaultRecoveryKey)
ORVANE_DEFINE_RECORD(VaultSetup, ORVANE_FIELDS_VaultSetup)

}  // namespace orvane::servicecontract::model::config
