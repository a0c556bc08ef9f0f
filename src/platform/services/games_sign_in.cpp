/*
 * Signs in with an id stored in a file, which serves as the whole account. Both ways of signing in
 * read that file first; only SignIn creates it, and each answers before it returns.
 */
#include "platform/services/games_sign_in.h"

#include "platform/base/text.h"
#include "platform/scene/app.h"
#include "platform/services/secret_id.h"

namespace platform {
namespace {

constexpr const char* kAccountFile = "account.key";

}  // namespace

GamesSignIn& GamesSignIn::Current() {
  std::shared_ptr<GamesSignIn>& service = Service<GamesSignIn>();
  if (!service) service = std::make_shared<LocalSignIn>();
  return *service;
}

bool LocalSignIn::HasLastAccount() const { return account_ || ReadSecretId(kAccountFile); }

void LocalSignIn::SignInSilently(Done done) {
  Use(ReadSecretId(kAccountFile));
  LoadCurrentPlayer(std::move(done));
}

void LocalSignIn::SignIn(Done done) {
  Use(ReadSecretId(kAccountFile));
  if (!account_) Use(CreateSecretId(kAccountFile));
  done(account_ ? SignInResult{.account = *account_}
                : SignInResult{SignInStatus::InternalError, {}, "The account cannot be stored"});
}

void LocalSignIn::LoadCurrentPlayer(Done done) {
  done(account_ ? SignInResult{.account = *account_}
                : SignInResult{SignInStatus::SignInRequired, {}, "Nobody is signed in"});
}

void LocalSignIn::Use(const std::optional<std::string>& id) {
  // Without an id the present account stays. A fingerprint starting with "3fa9" gives "Player
  // 3FA9", so the name shown does not reveal the id.
  if (id) account_ = {*id, "Player " + ToUpper(Fingerprint(*id).substr(0, 4))};
}

}  // namespace platform
