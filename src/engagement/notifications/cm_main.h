#pragma once

#include <string>

#include "platform/base/value.h"
#include "platform/scene/component.h"

namespace CloudMessaging {

/// Registers the device for push messages with our backend, once the backend has taken the player's data,
/// and follows the notifications setting: off tells the backend the token "0" and forgets the token.
class cm_Main {
 public:
  static constexpr char kEnableKey[] = "PushEnable";
  static constexpr char kTokenFile[] = "push_token";  ///< In the data folder, beside the other secrets.

  static void Init();
  static void ChangeSettings(const platform::Args& parameters);
  static void MessageReceiver();
  static const std::string& UserToken();  ///< "0" for none.
};

/// Starts push registration at the first upload of the player's data that the backend took, then goes.
class cm_Initializator : public platform::Component {
 public:
  static void Describe(platform::Type<cm_Initializator>& type);
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UserInfoSended();
};

}  // namespace CloudMessaging
