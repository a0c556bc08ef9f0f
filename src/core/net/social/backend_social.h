#pragma once

#include "platform/services/social_service.h"

namespace SocialSystem {

/// The local social interface with the boards of our own backend, where the scores are. It knows only
/// all-time values, and a range ends with the page in which it starts. A request that failed is answered
/// with none, so that a screen waiting on it can say so rather than wait for ever.
class BackendSocial : public platform::LocalSocial {
 public:
  void LoadScores(const platform::ScoreQuery& query,
                  Done<std::optional<platform::LoadedScores>> done) override;
};

}  // namespace SocialSystem
