/*
 * Collects the unseen news entries, passes them to a pop-up as an argument, and builds the blocks
 * and action buttons from them. The entries travel by value, wrapped on the way and unwrapped by
 * the receiver. The types have to match exactly at both ends of each hand-over, because on a
 * mismatch the receiver gets null and returns without showing anything.
 */
#include "engagement/news/news_manager.h"

#include "core/ui/messages/message_manager.h"
#include "core/ui/navigation/ui_main.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {

VELTO_COMPONENT(NewsManager);
VELTO_COMPONENT(NewsBlock);
VELTO_COMPONENT(NewsButtonActionParser);

void NewsManager::Describe(platform::Type<NewsManager>& type) {
  type.Base<InfoPopUP>().Field("sectionFilterManager", &NewsManager::sectionFilterManager);
}

bool NewsManager::TryShowLatest() {
  std::vector<NewsStorage::NewsContainer> unseen;
  for (const NewsStorage::NewsContainer& entry : NewsStorage::News()) {
    if (entry.Available()) unseen.push_back(entry);
  }
  if (unseen.empty()) return false;
  // The last argument is a list with one element, the whole vector, which UpdateFunctionality
  // reads back at index 0.
  MessageManager::GenerateMessage("News", "", {}, [] {}, 0, kTemplate, {unseen});
  return true;
}

void NewsManager::UpdateFunctionality(const platform::Args& infos) {
  const auto* entries = platform::ArgAt<std::vector<NewsStorage::NewsContainer>>(infos, 0);
  if (!entries) return;
  if (sectionFilterManager) {
    const std::vector<std::any> items(entries->begin(), entries->end());
    sectionFilterManager->Generate("", items, nullptr);
  }
  // Runs even when no section manager is set, so the same entries do not open the pop-up again on
  // the next call.
  NewsStorage::NewsAreShown(*entries);
}

void NewsBlock::Describe(platform::Type<NewsBlock>& type) {
  type.Base<SectionBlock>()
      .Field("description", &NewsBlock::description)
      .Field("buttonsContent", &NewsBlock::buttonsContent)
      .Field("buttonBlock", &NewsBlock::buttonBlock);
}

void NewsBlock::GenerateUI(const std::any& info) {
  const auto* entry = std::any_cast<NewsStorage::NewsContainer>(&info);
  if (!entry) return;
  ShowItem(*entry);
  if (description) description->text = entry->description;
  if (!buttonsContent) return;
  for (std::size_t i = 0; i < entry->actions.size(); ++i) {
    // Read again on every pass, because a button instantiated in the previous one has joined the
    // children.
    const std::vector<platform::SceneObject*> children = buttonsContent->Children();
    platform::SceneObject* button = nullptr;
    // Child 0 is skipped, so action 0 takes child 1 and action 1 takes child 2. With three
    // children, two actions reuse what is there and a third needs a new button.
    if (i + 1 < children.size()) {
      button = children[i + 1];
    } else if (buttonBlock) {
      button = &buttonBlock.Instantiate(buttonsContent.Get());
    }
    auto* parser = button ? button->Get<NewsButtonActionParser>() : nullptr;
    if (!parser) continue;
    // A reused child may have been left inactive in the layout.
    button->SetActive(true);
    parser->Generate(entry->actions[i]);
  }
}

void NewsButtonActionParser::Describe(platform::Type<NewsButtonActionParser>& type) {
  type.Base<InfoMesButtonUI>()
      .Field("parsingValue", &NewsButtonActionParser::parsingValue)
      .Method("Parse", &NewsButtonActionParser::Parse);
}

void NewsButtonActionParser::Generate(const NewsStorage::ActionBlock& action) {
  if (valueField) valueField->text = action.displayName;
  parsingValue = action.value;
}

void NewsButtonActionParser::Parse() {
  const std::vector<std::string> words = platform::Split(parsingValue, ';');
  // "GoToSection;Shop" splits into two words and opens "Shop"; a bare "GoToSection" is one word
  // and opens nothing.
  if (words.size() > 1 && words[0] == "GoToSection") UIMain::GoToSection(words[1]);
  if (auto* popUp = Object().GetInParents<InfoPopUP>()) popUp->Close(false);
}

}  // namespace UI::Messages
