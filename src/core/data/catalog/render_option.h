#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

/// What a step's `renderInfo` holds.
enum class RenderType {
  Model,                     ///< The name of a template.
  Material,                  ///< What the names of a set of materials begin with.
  ItemInfo,                  ///< "group/value" for the parts of a model; in a kit, "section/item id".
  ModelFromCurrentSelected,  ///< A section, whose equipped item stands in.
  ModelFromList,             ///< "a/b/c": the first of these items that is equipped stands in, else any.
};

struct RenderStep {
  static void Describe(platform::Type<RenderStep>& type);
  /// The id of the item that stands in, for the two types that have one.
  std::optional<std::string> GenerateRenderInfo() const;

  std::string renderInfo;
  RenderType renderType = RenderType::Model;
};

/// How an item looks on a character, for the renderers that ask for this `optionId`.
struct RenderOption {
  static void Describe(platform::Type<RenderOption>& type);
  RenderOption Clone() const { return *this; }

  std::string optionId;
  std::vector<RenderStep> renderSteps;
};
