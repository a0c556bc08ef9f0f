#pragma once

#include "platform/services/social_service.h"

namespace SocialSystem {

/// The local social interface with the boards of our own backend, where the scores are. It knows only
/// all-time values, and a range ends with the page in which it starts. Like `lb_Main`, it does not answer
/// a request that failed.
class BackendSocial : public platform::LocalSocial {
 public:
  void LoadScores(const platform::ScoreQuery& query,
                  Done<std::optional<platform::LoadedScores>> done) override;
};

}  // namespace SocialSystem
