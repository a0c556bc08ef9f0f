#pragma once

#include <map>
#include <string>

#include "economy/install.h"
#include "platform/scene/assets/resources.h"
#include "support/app_test.h"

namespace support {

/// An app with the economy installed, on catalogues that a test can replace before their first use.
class EconomyTest : public AppTest {
 protected:
  explicit EconomyTest(std::string dataFolder = {}) : AppTest(std::move(dataFolder)) { economy::Install(); }

  /// Replaces the shipped catalogue of that class, also for the apps after a restart.
  void Catalogue(const std::string& name, std::string json) {
    platform::Resources::Mount(name + ".json", json);
    catalogues_[name] = std::move(json);
  }

  void Restart(std::string dataFolder) {
    AppTest::Restart(std::move(dataFolder));
    for (const auto& [name, json] : catalogues_) platform::Resources::Mount(name + ".json", json);
    economy::Install();
  }

 private:
  std::map<std::string, std::string> catalogues_;
};

}  // namespace support
