/*
 * Checks the JSON body built for each request type: which fields it has, in which order, and how a
 * payload is turned into text. Everything goes through one builder that takes the type and a
 * payload and returns no body for a type that needs none. The app fixture supplies the device id.
 */
#include "core/net/http/request_classes.h"

#include "platform/services/secret_id.h"
#include "support/app_test.h"

namespace HttpNetworking::RequestClasses {
namespace {

class RequestBodies : public support::AppTest {};

// Keeps the order in which the body lists its members, so comparing the result checks order as
// well as presence.
std::vector<std::string> Keys(const platform::Json& body) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.Members()) keys.push_back(key);
  return keys;
}

// A guest's bodies: the identity first, then each request's own field, all texts.
TEST_F(RequestBodies, EachTypeWritesItsFieldsInOrderAfterTheIdentity) {
  const std::vector<std::string> identity{"Version", "socialType", "socialID", "deviceID"};
  // Works on a copy, so the identity stays unchanged for the next case.
  const auto with = [&](std::vector<std::string> own) {
    std::vector<std::string> keys = identity;
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
  };
  // GetSettings carries the version alone. Two types send just the identity, and the others add
  // their own fields after it.
  const std::vector<std::pair<RequestTypes, std::vector<std::string>>> cases{
      {RequestTypes::GetSettings, {"Version"}},
      {RequestTypes::GetUserInfo, identity},
      {RequestTypes::GetAllLeaderboardsUser, identity},
      {RequestTypes::SendUserInfo, with({"Name", "data"})},
      {RequestTypes::Session, with({"data"})},
      {RequestTypes::GetLeaderboard, with({"data"})},
      {RequestTypes::GetLeaderboardUser, with({"data"})},
      {RequestTypes::SetLeaderboardValue, with({"data"})},
      {RequestTypes::GetScriptables, with({"data_key"})},
      {RequestTypes::SendPushToken, with({"PushToken"})},
  };
  for (const auto& [type, keys] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    const std::optional<platform::Json> body = Builder(type, platform::Json("text"));
    // Stops before the body is dereferenced if the builder returned none.
    ASSERT_TRUE(body);
    EXPECT_EQ(Keys(*body), keys);
    // A single key means GetSettings, which has no identity to check.
    if (keys.size() == 1) continue;
    // A guest has no social account: the type is "none", the id is empty, and only the device id
    // tells players apart.
    EXPECT_EQ((*body)["socialType"], platform::Json("none"));
    EXPECT_EQ((*body)["socialID"], platform::Json(""));
    EXPECT_EQ((*body)["deviceID"], platform::Json(platform::DeviceId()));
  }
  // Asking for the time needs no body, which differs from an empty one.
  EXPECT_FALSE(Builder(RequestTypes::GetTime, {}));
}

TEST_F(RequestBodies, APayloadGoesInAsTextAndAnEmptyStorageRequestAsksForAll) {
  // An empty text and a null payload both mean "all".
  EXPECT_EQ((*Builder(RequestTypes::GetScriptables, platform::Json("")))["data_key"], platform::Json("all"));
  EXPECT_EQ((*Builder(RequestTypes::GetScriptables, {}))["data_key"], platform::Json("all"));
  const platform::Json request = platform::Json::Object{{"targetIds", platform::Json::Array{"maps"}}};
  // An object isn't nested in the body but dumped to a string, so {"targetIds":["maps"]} arrives
  // as one text value. Session treats its data the same way.
  EXPECT_EQ((*Builder(RequestTypes::GetScriptables, request))["data_key"], platform::Json(request.Dump()));
  EXPECT_EQ((*Builder(RequestTypes::Session, request))["data"], platform::Json(request.Dump()));
  // A missing push token is sent as "0" rather than as an empty text.
  EXPECT_EQ((*Builder(RequestTypes::SendPushToken, {}))["PushToken"], platform::Json("0"));
}

}  // namespace
}  // namespace HttpNetworking::RequestClasses
