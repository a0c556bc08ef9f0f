#pragma once

#include <map>
#include <optional>

#include "core/data/catalog/section_item.h"
#include "core/data/catalog/xml_table_info.h"
#include "platform/base/color.h"

namespace Customization {

/// The catalogue of all items, into which the other catalogues refer by id. It takes nothing from the server.
class TotalItemsStorage : public SortedScriptable, public Utility::Editor::IXMLScriptable {
 public:
  using IdsByType = std::map<std::string, std::vector<std::string>>;

  static constexpr int MaxRarity = 5;
  static constexpr std::string_view kTemporarySuffix = "_temp";  ///< Marks the id of a time-limited copy.

  static void Describe(platform::Type<TotalItemsStorage>& type);

  static TotalItemsStorage& Storage();
  static const std::vector<SectionItem>& Items() { return Storage().items; }
  static const std::vector<SectionItem>& ActiveItems();
  static const IdsByType& ActiveItemsDict();
  static const std::vector<platform::Color>& RarityColors() { return Storage().rarityColors; }

  /// A copy. The suffix is ignored in the search; with `checkForTemp` it makes the copy time-limited.
  static std::optional<SectionItem> GetItem(std::string_view id, bool onlyActive, bool checkForTemp);

  void Sort() override { SortItems(items); }
  void Import() override {}  ///< The asset is the source of its table, never the other way round.
  Utility::Editor::XMLTableInfo Export(const std::string& path) const override;
  static std::string GenerateIconHref(const SectionItem& item);

  std::vector<SectionItem> items;
  std::vector<platform::Color> rarityColors;
};

}  // namespace Customization
