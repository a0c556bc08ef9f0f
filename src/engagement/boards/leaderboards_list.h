#pragma once

#include <string>

#include "core/ui/lists/section_filter_manager.h"

namespace SocialSystem {

/// One board in the board selector: its title and its map's picture.
class LBSelectBlock : public SectionBlock {
 public:
  static void Describe(platform::Type<LBSelectBlock>& type);

  void GenerateUI(const std::any& info) override;
  /// Shows this board in the open display, from its first page.
  void SelectThis();

  std::string localLbId;
};

/// The boards, as blocks of the selector. It builds them once, when it starts.
class LeaderboardsList : public SectionFilterManager {
 public:
  static void Describe(platform::Type<LeaderboardsList>& type);

  void StartScreen() override;
  /// The active boards of that section, or all the active ones for "all".
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
};

}  // namespace SocialSystem
