/*
 * Fills, hides and renames one board row, which its owner reuses for other entries instead of
 * making it anew.
 */
#include "engagement/boards/lb_ui_block.h"

#include "platform/scene/types/type.h"

namespace SocialSystem {

VELTO_COMPONENT(LBUiBlock);

void LBUiBlock::Describe(platform::Type<LBUiBlock>& type) {
  type.Field("nameField", &LBUiBlock::nameField)
      .Field("scoreField", &LBUiBlock::scoreField)
      .Field("rankField", &LBUiBlock::rankField)
      .Field("background", &LBUiBlock::background)
      .Field("body", &LBUiBlock::body)
      .Field("onRankUpdate", &LBUiBlock::onRankUpdate)
      .Field("onRankUpdateCondition", &LBUiBlock::onRankUpdateCondition)
      .Method("Deactivate", &LBUiBlock::Deactivate);
}

// A rank of 3 shows "3"; 0 or less shows "-", though the events still get the raw number. The rank
// is stored before they run, so listeners can read it from CurrentRank.
void LBUiBlock::UpdateInfo(const std::string& name, const std::string& score, int rank) {
  Body().SetActive(true);
  if (nameField) nameField->text = name;
  if (scoreField) scoreField->text = score;
  if (rankField) rankField->text = rank > 0 ? std::to_string(rank) : "-";
  currentRank_ = rank;
  onRankUpdate.Invoke(rank);
  for (const Utility::ConditionAction& condition : onRankUpdateCondition) condition.Invoke(rank);
}

// Texts and rank stay as they were until the next UpdateInfo.
void LBUiBlock::Deactivate() { Body().SetActive(false); }

bool LBUiBlock::Shown() const { return (body ? *body : Object()).Active(); }

void LBUiBlock::RepaintLocal(const std::string& name) {
  if (nameField) nameField->text = name;
}

}  // namespace SocialSystem
