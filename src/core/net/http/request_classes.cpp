#include "core/net/http/request_classes.h"

#include "core/net/social/social_api_main.h"
#include "platform/base/build_info.h"
#include "platform/scene/app.h"
#include "platform/services/secret_id.h"

namespace HttpNetworking::RequestClasses {
namespace {

using SocialSystem::SocialApiMain;

void AddOwnFields(platform::Json& body, RequestTypes type, const std::string& payload) {
  switch (type) {
    case RequestTypes::SendUserInfo:
      body.Set("Name", SocialApiMain::GetLocalUserName());
      [[fallthrough]];
    case RequestTypes::Session:
    case RequestTypes::GetLeaderboard:
    case RequestTypes::GetLeaderboardUser:
    case RequestTypes::SetLeaderboardValue:
      body.Set("data", payload);
      break;
    case RequestTypes::GetScriptables:
      body.Set("data_key", payload.empty() ? "all" : payload);
      break;
    case RequestTypes::SendPushToken:
      body.Set("PushToken", platform::Slot<PushTokenHook>().UserToken());
      break;
    default:
      break;
  }
}

}  // namespace

std::string AccountId() {
  if (!SocialApiMain::Authenticated()) return "";
  const std::string id = SocialApiMain::GetLocalUserInfo().id;
  return id == "0" || id == "editor_id" ? "" : id;
}

std::optional<platform::Json> Builder(RequestTypes type, const platform::Json& payload) {
  if (type == RequestTypes::GetTime) return {};
  platform::Json body = platform::Json::Object{{"Version", platform::BuildVersion()}};
  if (type == RequestTypes::GetSettings) return body;

  const std::string account = AccountId();
  body.Set("socialType", account.empty() ? "none" : "gplayid");
  body.Set("socialID", account);
  body.Set("deviceID", platform::DeviceId());
  AddOwnFields(body, type, payload.IsNull() || payload.IsString() ? payload.String() : payload.Dump());
  return body;
}

platform::Json WithSecretsMasked(platform::Json body) {
  for (const char* secret : {"socialID", "deviceID", "PushToken"}) {
    if (!body[secret].String().empty()) body.Set(secret, "***");
  }
  return body;
}

}  // namespace HttpNetworking::RequestClasses
