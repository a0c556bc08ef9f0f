#pragma once

#include "core/ui/lists/section_block.h"
#include "core/ui/lists/section_filter_manager.h"
#include "core/ui/messages/info_pop_up.h"
#include "engagement/news/news_storage.h"

namespace UI::Messages {

/// The news pop-up: every entry the player has not seen, one block each. Entries count as seen as soon as
/// the pop-up holds them.
class NewsManager : public InfoPopUP {
 public:
  static constexpr char kTemplate[] = "NewsPanel";

  static void Describe(platform::Type<NewsManager>& type);
  /// Opens the pop-up when some entry is unseen; true when it did.
  static bool TryShowLatest();

  void UpdateFunctionality(const platform::Args& infos) override;

  platform::Ref<SectionFilterManager> sectionFilterManager;
};

/// One entry of the news: its title, text and icon, and a button for each of its actions.
class NewsBlock : public SectionBlock {
 public:
  static void Describe(platform::Type<NewsBlock>& type);
  void GenerateUI(const std::any& info) override;

  platform::Ref<platform::Text> description;
  platform::Ref<platform::SceneObject> buttonsContent;  ///< Its first child is never a button.
  platform::Template buttonBlock;
};

/// A button of a news entry, which carries out the entry's action text and closes the news.
class NewsButtonActionParser : public InfoMesButtonUI {
 public:
  static void Describe(platform::Type<NewsButtonActionParser>& type);
  void Generate(const NewsStorage::ActionBlock& action);
  void Parse();

  std::string parsingValue;
};

}  // namespace UI::Messages
