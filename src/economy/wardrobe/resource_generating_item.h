#pragma once

#include <string>
#include <vector>

#include "core/data/catalog/render_option.h"
#include "economy/wardrobe/customizable_item.h"

namespace Customization {

/// A slot for a model: it places a copy of the template that an item's render option names under its
/// content, replacing the one shown before. The copy is a child of the slot, so it moves with the bone the
/// slot hangs from.
class ResourceGeneratingItem : public CustomContainer {
 public:
  static void Describe(platform::Type<ResourceGeneratingItem>& type);

  void UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) override;
  void GenerateFromModel(const RenderOption& renderOption, const RenderStep& step,
                         const std::string& generatorId, const std::string& info, bool isInicializator);
  void ForceGenerate(const std::string& itemId);
  void SetLayerRecursively(int layerNumber);
  void ActivateAnimator(bool state);
  void SetAnimatorBool(const std::string& parse);

  std::string renderOptionId;
  platform::Ref<platform::SceneObject> content;
  bool async = false;
  std::vector<RenderType> requiredRenderTypes{RenderType::ModelFromCurrentSelected, RenderType::Model,
                                              RenderType::ModelFromList};

 private:
  /// The ids being rendered in this call and the stand-ins it led to, so that a loop of stand-ins ends.
  std::vector<std::string> rendering_;
  /// Rises with each model asked for; a load that is not the latest places nothing.
  int lastRequest_ = 0;
};

}  // namespace Customization
