#pragma once

#include <map>
#include <optional>
#include <variant>

#include "core/settings/remote/rms_storage.h"

namespace RemoteSettingsStr::Storages {

/// Remote settings from our own backend. Each changed reply replaces them all.
class rms_SelfStorage : public rms_Storage {
 public:
  void Init(bool connectionReached) override;
  void RequestData() override;
  void ResponseData(const std::optional<std::string>& reply);

  bool Exist(const std::string& key) const override { return storage_.contains(key); }
  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  float GetFloat(const std::string& key) override;
  std::string GetString(const std::string& key) override;

 protected:
  void TakeDefaults();

 private:
  template <class T>
  struct Getter;

  template <class T>
  T Get(const std::string& key, const Getter<T>& getter);
  bool TakeReply(const std::string& reply);

  /// The first getter that can parse a text replaces it with the result.
  std::map<std::string, std::variant<std::string, int, bool, float>> storage_;
  std::optional<std::string> lastLoadedString_;
};

/// Keeps to the defaults, and never asks a server.
class rms_LocalStorage : public rms_SelfStorage {
 public:
  void Init(bool connectionReached) override;
  void RequestData() override {}
};

}  // namespace RemoteSettingsStr::Storages
