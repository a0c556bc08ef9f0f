#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct PlayerAccount {
  std::string id;  ///< A secret.
  std::string displayName;
};

enum class SignInStatus { Success, SignInRequired, Cancelled, InternalError };

struct SignInResult {
  SignInStatus status = SignInStatus::Success;
  PlayerAccount account;  ///< On success.
  std::string message;    ///< On failure.

  bool Ok() const { return status == SignInStatus::Success; }
};

/// Signs the player in to a games account. Each call answers once, at once or in a later frame.
class GamesSignIn {
 public:
  using Done = std::function<void(const SignInResult&)>;

  /// The app's service; `LocalSignIn` unless another was chosen.
  static GamesSignIn& Current();
  virtual ~GamesSignIn() = default;

  virtual bool HasLastAccount() const = 0;
  virtual std::optional<PlayerAccount> SignedIn() const = 0;

  virtual void SignInSilently(Done done) = 0;
  virtual void SignIn(Done done) = 0;  ///< May involve the player.
  virtual void LoadCurrentPlayer(Done done) = 0;
};

/// An account that is the file `account.key` in the data folder, made at the first sign-in. Whichever
/// installation has a copy of that file signs in to the same account.
class LocalSignIn : public GamesSignIn {
 public:
  bool HasLastAccount() const override;
  std::optional<PlayerAccount> SignedIn() const override { return account_; }

  void SignInSilently(Done done) override;
  void SignIn(Done done) override;
  void LoadCurrentPlayer(Done done) override;

 private:
  void Use(const std::optional<std::string>& id);

  std::optional<PlayerAccount> account_;
};

}  // namespace platform
