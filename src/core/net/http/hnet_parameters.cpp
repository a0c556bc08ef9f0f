/*
 * Registers the table of backend requests as an asset and looks up its rows by request type.
 */
#include "core/net/http/hnet_parameters.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace HttpNetworking {

VELTO_ASSET(hnet_Parameters);

void hnet_Parameters::RequestClass::Describe(platform::Type<RequestClass>& type) {
  type.Field("RequestType", &RequestClass::RequestType)
      .Field("RequestMethod", &RequestClass::RequestMethod)
      .Field("RequestPath", &RequestClass::RequestPath);
}

void hnet_Parameters::Describe(platform::Type<hnet_Parameters>& type) {
  type.Field("ApiUrl", &hnet_Parameters::ApiUrl).Field("RequestsList", &hnet_Parameters::RequestsList);
}

// The first row wins if a type is listed twice. The pointer leads into `RequestsList`, so it goes
// stale when that vector reallocates.
const hnet_Parameters::RequestClass* hnet_Parameters::Find(RequestTypes type) const {
  const auto row = std::ranges::find(RequestsList, type, &RequestClass::RequestType);
  return row == RequestsList.end() ? nullptr : &*row;
}

}  // namespace HttpNetworking
