#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace HttpNetworking {

/// The asset that says where the backend is and how each request type travels.
struct hnet_Parameters {
  enum class RequestTypes {
    GetSettings,
    GetUserInfo,
    SendUserInfo,
    GetTime,
    Session,
    GetLeaderboard,
    GetLeaderboardUser,
    SetLeaderboardValue,
    GetAllLeaderboardsUser,
    GetScriptables,
    SendPushToken,
  };
  enum class RequestMethods { Get, Post };

  struct RequestClass {
    static void Describe(platform::Type<RequestClass>& type);

    RequestTypes RequestType = RequestTypes::GetSettings;
    RequestMethods RequestMethod = RequestMethods::Get;
    std::string RequestPath = "/server/user/get";
  };

  static void Describe(platform::Type<hnet_Parameters>& type);
  const RequestClass* Find(RequestTypes type) const;

  std::string ApiUrl;  ///< Without a trailing slash. Empty: the server that the game was started with.
  std::vector<RequestClass> RequestsList;
};

using RequestTypes = hnet_Parameters::RequestTypes;

}  // namespace HttpNetworking
