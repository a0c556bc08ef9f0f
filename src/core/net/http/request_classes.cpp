/*
 * Builds the JSON bodies of Post requests. `Builder` turns the payload into text and picks a class
 * by request type; `Make` lets that class fill itself and converts it by the fields its `Describe`
 * lists. The worker asks for a body only when the request's turn comes, so account, name and push
 * token are those of that moment, not of the queueing.
 */
#include "core/net/http/request_classes.h"

#include "core/net/social/social_api_main.h"
#include "platform/base/build_info.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/services/secret_id.h"

namespace HttpNetworking::RequestClasses {
namespace {

using SocialSystem::SocialApiMain;

// `&Identified::Version` points to a member of the base, as `std::string Identified::*`; the cast
// makes it a member of `T`, the type being described.
template <class T>
platform::Type<T>& IdentityFields(platform::Type<T>& type) {
  using Text = std::string T::*;
  return type.Field("Version", static_cast<Text>(&Identified::Version))
      .Field("socialType", static_cast<Text>(&Identified::socialType))
      .Field("socialID", static_cast<Text>(&Identified::socialID))
      .Field("deviceID", static_cast<Text>(&Identified::deviceID));
}

template <class T>
platform::Type<T>& DataFields(platform::Type<T>& type) {
  return IdentityFields(type).Field("data", static_cast<std::string T::*>(&WithData::data));
}

// `Builder` is not virtual, so the static type `Body` decides: `SendUserInfo` runs its own, while
// `Session` has none and runs that of `WithData`. A call through `Identified&` would leave the
// payload out.
template <class Body>
platform::Json Make(const std::string& data) {
  Body body;
  body.Builder(data);
  return platform::ToJson(body);
}

}  // namespace

// The ids `0` and `editor_id` count as no account, so such a player goes out as a guest even when
// signed in.
std::string AccountId() {
  if (!SocialApiMain::Authenticated()) return "";
  const std::string id = SocialApiMain::GetLocalUserInfo().id;
  return id == "0" || id == "editor_id" ? "" : id;
}

void Identified::Builder(const std::string&) {
  Version = platform::BuildVersion();
  // The id comes first because the type follows from it: id `42` gives `42` and `gplayid`, while
  // id `0` gives an empty id and `none`.
  socialID = AccountId();
  socialType = socialID.empty() ? "none" : std::string(platform::EnumName(SocialTypes::gplayid));
  deviceID = platform::DeviceId();
}

void WithData::Builder(const std::string& Data) {
  Identified::Builder(Data);
  data = Data;
}

void GetSettings::Describe(platform::Type<GetSettings>& type) {
  type.Field("Version", &GetSettings::Version);
}
void GetSettings::Builder(const std::string&) { Version = platform::BuildVersion(); }

void GetUserInfo::Describe(platform::Type<GetUserInfo>& type) { IdentityFields(type); }
void GetAllLeaderboardsUser::Describe(platform::Type<GetAllLeaderboardsUser>& type) { IdentityFields(type); }
void Session::Describe(platform::Type<Session>& type) { DataFields(type); }
void GetLeaderboard::Describe(platform::Type<GetLeaderboard>& type) { DataFields(type); }
void GetLeaderboardUser::Describe(platform::Type<GetLeaderboardUser>& type) { DataFields(type); }
void SetLeaderboardValue::Describe(platform::Type<SetLeaderboardValue>& type) { DataFields(type); }

void SendUserInfo::Describe(platform::Type<SendUserInfo>& type) {
  IdentityFields(type).Field("Name", &SendUserInfo::Name).Field("data", &SendUserInfo::data);
}
void SendUserInfo::Builder(const std::string& Data) {
  Identified::Builder(Data);
  data = Data;
  Name = SocialApiMain::GetLocalUserName();
}

void GetScriptables::Describe(platform::Type<GetScriptables>& type) {
  IdentityFields(type).Field("data_key", &GetScriptables::data_key);
}
void GetScriptables::Builder(const std::string& Data) {
  Identified::Builder(Data);
  // The key is never sent empty: a request without a payload asks for `all`.
  data_key = Data.empty() ? "all" : Data;
}

void SendPushToken::Describe(platform::Type<SendPushToken>& type) {
  IdentityFields(type).Field("PushToken", &SendPushToken::PushToken);
}
void SendPushToken::Builder(const std::string& Data) {
  Identified::Builder(Data);
  // The payload plays no part; the token comes from the hook, which answers `0` until it is
  // replaced. An empty function put there would throw here.
  PushToken = platform::Slot<PushTokenHook>().UserToken();
}

std::optional<platform::Json> Builder(RequestTypes type, const platform::Json& payload) {
  // A record such as `{"a":1}` becomes a text here, so it travels as a string inside the body and
  // not as a nested object.
  const std::string data = payload.IsNull() || payload.IsString() ? payload.String() : payload.Dump();
  switch (type) {
    case RequestTypes::GetTime:
      return {};
    case RequestTypes::GetSettings:
      return Make<GetSettings>(data);
    case RequestTypes::GetUserInfo:
      return Make<GetUserInfo>(data);
    case RequestTypes::SendUserInfo:
      return Make<SendUserInfo>(data);
    case RequestTypes::Session:
      return Make<Session>(data);
    case RequestTypes::GetLeaderboard:
      return Make<GetLeaderboard>(data);
    case RequestTypes::GetLeaderboardUser:
      return Make<GetLeaderboardUser>(data);
    case RequestTypes::SetLeaderboardValue:
      return Make<SetLeaderboardValue>(data);
    case RequestTypes::GetAllLeaderboardsUser:
      return Make<GetAllLeaderboardsUser>(data);
    case RequestTypes::GetScriptables:
      return Make<GetScriptables>(data);
    case RequestTypes::SendPushToken:
      return Make<SendPushToken>(data);
  }
  // With no `default` above, a compiler can warn about a request type that has no case.
  return {};
}

platform::Json WithSecretsMasked(platform::Json body) {
  for (const char* secret : {"socialID", "deviceID", "PushToken"}) {
    // An empty value stays empty, so the log still tells a guest from a signed-in player.
    if (!body[secret].String().empty()) body.Set(secret, "***");
  }
  return body;
}

}  // namespace HttpNetworking::RequestClasses

namespace HttpNetworking::ResponseClasses {

void GetUserInfo::Describe(platform::Type<GetUserInfo>& type) {
  type.Field("Data", &GetUserInfo::Data).Field("ResponseCode", &GetUserInfo::ResponseCode);
}

}  // namespace HttpNetworking::ResponseClasses
