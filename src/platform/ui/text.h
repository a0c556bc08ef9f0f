#pragma once

#include <tuple>

#include "platform/ui/graphic.h"
#include "platform/ui/text/text_layout.h"

namespace platform {

enum class TextAlign { left, center, right };
enum class TextVerticalAlign { top, middle, bottom };

/// A label. What does not fit its rectangle shrinks down to `minSize`, and is then cut with an ellipsis.
class Text : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  Watched<std::string> text{this};
  Watched<float> size{this, 22};
  Watched<float> minSize{this, 0};  ///< Above 0, the best fit between this and `size` is used.
  Watched<bool> bold{this, false};
  /// Reads markup; see text/markup.h. Off, so that what players wrote is shown literally.
  Watched<bool> rich{this, false};
  Watched<bool> wrap{this, true};
  TextAlign align = TextAlign::center;
  TextVerticalAlign valign = TextVerticalAlign::middle;
  Color shadow = kClear;

  std::string PlainText() const;
  float FittedSize() const { return Fitted(Area().Size()).size; }
  /// The cell of each character of the plain text that is shown, in the object's units, and one for the end.
  std::vector<Rect> CharacterRects() const;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  bool Blank() const override { return text.empty(); }
  void Draw(const Placement& placement, DrawList& list) const override;

 private:
  struct FittedText {
    TextLayout layout;
    float size = 0;
  };

  TextLayout& Shaped() const;
  const FittedText& Fitted(Vec2 box) const;
  /// Calls `visit(character, cell)` for each character that is shown, and returns where the last one ends.
  template <class Visit>
  Vec2 ForEachCell(const Rect& box, Visit visit) const;

  // What the caches were made from.
  mutable std::tuple<std::string, bool, bool> shapedFrom_;
  mutable std::optional<std::tuple<Vec2, float, float, bool>> fittedFrom_;
  mutable TextLayout shaped_;
  mutable FittedText fitted_;
};

}  // namespace platform
