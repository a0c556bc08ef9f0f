#pragma once

#include <string>
#include <vector>

#include "core/events/conditions.h"
#include "core/events/typed_events.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace SocialSystem {

/// One row of a board: a name, a score and a place. Names are shown as written, never read as markup.
class LBUiBlock : public platform::Component {
 public:
  static void Describe(platform::Type<LBUiBlock>& type);

  void UpdateInfo(const std::string& name, const std::string& score, int rank);
  void Deactivate();
  void RepaintLocal(const std::string& name);
  int CurrentRank() const { return currentRank_; }
  bool Shown() const;

  platform::Ref<platform::Text> nameField;
  platform::Ref<platform::Text> scoreField;
  platform::Ref<platform::Text> rankField;  ///< The place as a number; "-" for none.
  platform::Ref<platform::Image> background;
  platform::Ref<platform::SceneObject> body;  ///< What is shown and hidden; this object when none is given.
  Utility::IntZaltEvent onRankUpdate;
  std::vector<Utility::ConditionAction> onRankUpdateCondition;  ///< For the looks of top places.

 private:
  platform::SceneObject& Body() { return body ? *body : Object(); }

  int currentRank_ = 0;
};

}  // namespace SocialSystem
