// Compiled so that the record registers itself with the contract registry.
#include "servicecontract/model/provisioning/ProvisionedInternalLDAP.h"
