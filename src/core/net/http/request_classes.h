#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/http/hnet_parameters.h"
#include "platform/base/json.h"

/// The bodies of Post requests: flat objects of texts that name the build, the player and the device, then
/// what the request carries. Each request type has its class of the same name; their fields are written in
/// the order they are declared.
namespace HttpNetworking::RequestClasses {

/// Filled by push registration.
struct PushTokenHook {
  std::function<std::string()> UserToken = [] { return "0"; };
};

/// The id under which the backend knows the signed-in player; empty for a guest.
std::string AccountId();

/// The build, the player and the device, which every body but the settings' begins with.
struct Identified {
  /// How the backend knows a signed-in player; only the first is ever written.
  enum class SocialTypes { gplayid, iosid };

  void Builder(const std::string& Data);

  std::string Version = "0";
  std::string socialType = "gplayid";
  std::string socialID;
  std::string deviceID;
};

/// A body that carries its payload as the text `data`.
struct WithData : Identified {
  void Builder(const std::string& Data);
  std::string data;
};

struct GetSettings {
  static void Describe(platform::Type<GetSettings>& type);
  void Builder(const std::string& Data);
  std::string Version = "0";
};

struct GetUserInfo : Identified {
  static void Describe(platform::Type<GetUserInfo>& type);
};

struct GetAllLeaderboardsUser : Identified {
  static void Describe(platform::Type<GetAllLeaderboardsUser>& type);
};

struct SendUserInfo : Identified {
  static void Describe(platform::Type<SendUserInfo>& type);
  void Builder(const std::string& Data);
  std::string Name = "Guest";
  std::string data;  ///< The whole save document.
};

struct Session : WithData {
  Session() { socialType = "none"; }
  static void Describe(platform::Type<Session>& type);
};

struct GetLeaderboard : WithData {
  static void Describe(platform::Type<GetLeaderboard>& type);
};

struct GetLeaderboardUser : WithData {
  static void Describe(platform::Type<GetLeaderboardUser>& type);
};

struct SetLeaderboardValue : WithData {
  static void Describe(platform::Type<SetLeaderboardValue>& type);
};

struct GetScriptables : Identified {
  static void Describe(platform::Type<GetScriptables>& type);
  void Builder(const std::string& Data);
  std::string data_key = "all";
};

struct SendPushToken : Identified {
  static void Describe(platform::Type<SendPushToken>& type);
  void Builder(const std::string& Data);
  std::string PushToken = "0";
};

/// The body for a type and its payload, from the state of this moment; none for `GetTime`. A payload that
/// is not a text goes in as its JSON text.
std::optional<platform::Json> Builder(RequestTypes type, const platform::Json& payload);

/// A body as it may be logged.
platform::Json WithSecretsMasked(platform::Json body);

}  // namespace HttpNetworking::RequestClasses

/// The records of the backend's replies.
namespace HttpNetworking::ResponseClasses {

/// What the backend holds of the player.
struct GetUserInfo {
  static void Describe(platform::Type<GetUserInfo>& type);
  std::string Data;      ///< The stored save document.
  int ResponseCode = 0;  ///< 1: the backend holds a saved account for this player.
};

}  // namespace HttpNetworking::ResponseClasses
