/*
 * Gives each test a web service on its own temporary folder and a virtual clock, with two boards
 * and two settings already configured. Call() returns the raw response and Ask() its JSON.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "platform/base/files.h"
#include "server/web/web_service.h"
#include "support/api_calls.h"
#include "support/temp_folder.h"

namespace server {

/// A server in memory with the boards "time" (lower is better) and "points" (higher is better).
class ServiceFixture : public testing::Test {
 protected:
  // The files are written first, because Restart() builds the service on them.
  ServiceFixture() {
    Write("config/SocialDataBase.json",
          R"({"items": [{"key": "time", "timeFormate": true}, {"key": "points", "direction": 1}]})");
    Write("config/RemoteSettings/ParametersAsset.json",
          R"({"Parameters": [{"Key": "a", "Value": "1"}, {"Key": "b", "Value": "2"}]})");
    Restart();
  }

  // emplace destroys the old service before it builds the new one. Folder and clock stay, so just
  // what was stored survives.
  void Restart() { service.emplace(WebFolders{folder / "data", folder / "config", folder / "built"}, clock); }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::WriteFileSafely(folder / name, text));
  }
  platform::HttpResponse Call(const std::string& type, const std::string& player,
                              const platform::Json::Object& fields = {}) {
    return service->Handle(support::ApiCall(type, player, fields));
  }
  platform::Json Ask(const std::string& type, const std::string& player,
                     const platform::Json::Object& fields = {}) {
    return support::ReplyJson(Call(type, player, fields));
  }

  // Declared before the service, folder and clock are destroyed after it.
  support::TempFolder folder;
  platform::VirtualClock clock;
  std::optional<WebService> service;
};

}  // namespace server
