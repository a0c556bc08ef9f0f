/*
 * Makes the settings asset readable from data by naming its fields: the kind of storage, the
 * update interval, and the list of default keys with their values as text.
 */
#include "core/settings/remote/rms_parameters.h"

#include "platform/scene/types/type.h"

namespace RemoteSettingsStr {

VELTO_ASSET(rms_Parameters);

void rms_Parameters::ParametersClass::Describe(platform::Type<ParametersClass>& type) {
  type.Field("Key", &ParametersClass::Key).Field("Value", &ParametersClass::Value);
}

void rms_Parameters::Describe(platform::Type<rms_Parameters>& type) {
  type.Field("Storage", &rms_Parameters::Storage)
      .Field("DataUpdateTimer", &rms_Parameters::DataUpdateTimer)
      .Field("Parameters", &rms_Parameters::Parameters);
}

}  // namespace RemoteSettingsStr
