/*
 * Strikes text through by adding the overlay after the last byte of each UTF-8 character.
 */
#include "core/ui/text/runtime_text_style_changing.h"

namespace Helpers {

std::string RuntimeTextStyleChanging::StrikeThrough(const std::string& text) {
  std::string struck;
  for (std::size_t i = 0; i < text.size(); ++i) {
    struck += text[i];
    // Continuation bytes have the form 10xxxxxx; an overlay in front of one would split its
    // character.
    const bool continues = i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
    if (!continues) struck += "\u0336";
  }
  return struck;
}

}  // namespace Helpers
