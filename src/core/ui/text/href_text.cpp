/*
 * Replaces the link marks in a label with colour tags and lays a transparent button over the link.
 * OnStart takes the link out of the text and builds the button once; OnLateUpdate then moves it to
 * where the link's characters were laid out. A press runs Click, which shows the clicked colour
 * until the end of the frame and then opens the link.
 */
#include "core/ui/text/href_text.h"

#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace Utility {
namespace {

constexpr std::string_view kOpen = "<href>";
constexpr std::string_view kClose = "</href>";

// OnStart writes this tag and Click searches for it, so both have to build it the same way.
std::string ColorTag(const platform::Color& color) { return "<color=\"#" + color.Hex() + "\">"; }

}  // namespace

VELTO_COMPONENT(HrefText);

void HrefText::Describe(platform::Type<HrefText>& type) {
  type.Field("activeColor", &HrefText::activeColor).Field("clickedColor", &HrefText::clickedColor);
}

void HrefText::OnStart() {
  auto* text = Object().Get<platform::Text>();
  if (!text) return;
  const std::size_t open = text->text.find(kOpen);
  const std::size_t close = text->text.find(kClose);
  if (open == std::string::npos || close == std::string::npos || close < open) return;
  // In "See <href>abc</href> now" the marks stand at 4 and 13, so 13 - 4 - 6 = 3 characters are
  // taken from 10 on.
  link_ = text->text.substr(open + kOpen.size(), close - open - kOpen.size());
  // The text as displayed, without marks or tags, in whole code points so that an index into it
  // also fits the character cells.
  plain_ = platform::DecodeUtf8(platform::Replace(platform::Replace(text->text, kOpen, ""), kClose, ""));
  text->rich = true;
  text->text =
      platform::Replace(platform::Replace(text->text, kOpen, ColorTag(activeColor)), kClose, "</color>");

  platform::SceneObject& area = platform::SceneObject::Create("(temp_href)", &Object());
  auto& rect = area.Add<platform::UiRect>([](platform::UiRect& rect) {
    rect.pivot = {0, 0};
    rect.floating = true;
  });
  // With its anchors on the text's pivot and its own pivot at zero, the area can take a
  // character's corner directly as its position.
  rect.anchorMin = rect.anchorMax = text->Area().pivot;
  area.Add<platform::Image>([](platform::Image& image) { image.color = platform::kClear; });
  area.Add<platform::Button>().onClick.AddListener(this, [this] { StartRoutine(Click()); });
  area_ = &area;
}

void HrefText::OnLateUpdate() {
  auto* text = Object().Get<platform::Text>();
  if (!area_ || !text) return;
  const std::u32string link = platform::DecodeUtf8(link_);
  const std::size_t start = plain_.find(link);
  const std::vector<platform::Rect> cells = text->CharacterRects();
  // The cell after the link marks its right edge. Without one the area stays as it was.
  if (start == std::u32string::npos || start + link.size() >= cells.size()) return;
  const platform::Rect& first = cells[start];
  const platform::Rect& end = cells[start + link.size()];
  auto* rect = area_->Get<platform::UiRect>();
  rect->position = first.min;
  // The first line only: a link that wraps ends on another line.
  const float width =
      end.min.y == first.min.y ? end.min.x - first.min.x : text->Area().Box().Max().x - first.min.x;
  rect->size = {width, first.size.y};
}

// The tag is found by its exact colour, so activeColor must stay what it was in OnStart; otherwise
// the link opens without changing colour.
platform::Routine HrefText::Click() {
  auto* text = Object().Get<platform::Text>();
  text->text = platform::Replace(text->text, ColorTag(activeColor), ColorTag(clickedColor));
  co_await platform::EndOfFrame();
  text->text = platform::Replace(text->text, ColorTag(clickedColor), ColorTag(activeColor));
  platform::Slot<platform::Device>().OpenAddress(link_);
}

}  // namespace Utility
