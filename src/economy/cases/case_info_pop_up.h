#pragma once

#include "core/ui/lists/section_block.h"
#include "core/ui/messages/info_pop_up.h"

namespace UI::Messages {

/// The body of a case's buy pop-up: a block for each drop it was given, with one currency drop at most.
class CaseInfoPopUp : public InfoPopUP {
 public:
  static void Describe(platform::Type<CaseInfoPopUp>& type);
  /// The first argument is the list of drops.
  void UpdateFunctionality(const platform::Args& infos) override;

  platform::Template blockTemplate;
  platform::Ref<platform::SceneObject> content;
};

}  // namespace UI::Messages
