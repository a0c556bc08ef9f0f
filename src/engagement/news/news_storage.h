#pragma once

#include <string>
#include <vector>

#include "core/data/catalog/base_item.h"

namespace UI::Messages {

/// The news that the game ships, in the order in which they are shown, and which of them the player has
/// seen. It takes nothing from the server.
class NewsStorage : public SortedScriptable {
 public:
  static constexpr char kShownKey[] = "ShownNewsInfo";

  /// A button of an entry: its label, and the action text of its tap.
  struct ActionBlock {
    static void Describe(platform::Type<ActionBlock>& type);
    std::string displayName;
    std::string value;  ///< "GoToSection;PATH" opens that menu path; any tap closes the news.
  };

  /// One entry. Its id, which holds no ';', marks it as seen.
  class NewsContainer : public BaseItem {
   public:
    static void Describe(platform::Type<NewsContainer>& type);
    /// Active and not seen, by the preference as it is now.
    bool Available() const;

    std::vector<ActionBlock> actions;
  };

  static void Describe(platform::Type<NewsStorage>& type);
  /// None when there is no such asset.
  static NewsStorage* Storage();
  static const std::vector<NewsContainer>& News();
  /// The ids seen so far, read once a run.
  static std::vector<std::string>& ShownNews();
  static void SaveShown(const std::vector<std::string>& ids);
  static void NewsAreShown(const std::vector<NewsContainer>& entries);
  static const NewsContainer* GetAd(std::string_view id);

  void Sort() override { SortItems(news); }

  std::vector<NewsContainer> news;
};

}  // namespace UI::Messages
