/*
 * Replaces theme references in JSON by the values of the theme resource. `Themed` copies a value
 * recursively and passes each reference to `ThemeValue`, which sends the entry it finds back
 * through `Themed`, so theme entries can refer to one another. `ApplyTheme` does this for a whole
 * document, `ThemeColor` for one name.
 */
#include "platform/scene/assets/theme.h"

#include <cctype>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace platform {
namespace {

Json Themed(const Reader& reader);

Json ThemeValue(const Reader& reader, std::string_view reference) {
  const std::vector<std::string> parts = Split(reference, ':');
  const Document* theme = Resources::Find(kThemeResource);
  const Json* entry = theme ? theme->json.Find(parts[0]) : nullptr;
  if (!entry) reader.Fail("the theme has no \"" + parts[0] + "\"");
  Json value = Themed(Reader(*entry, reader, ""));
  if (parts.size() == 1) return value;

  const std::optional<float> alpha = ParseFloat(parts[1]);
  if (!alpha) reader.Fail("expected an opacity after the colon");
  // "accent:0.5" reads the entry "accent" as a colour, sets its opacity to 0.5 and turns it back
  // into JSON.
  return ToJson(Reader(value, reader, "").As<Color>().WithAlpha(*alpha));
}

Json Themed(const Reader& reader) {
  const Json& data = reader.Data();
  const std::string& text = data.String();
  // A letter has to follow the sign, so "@" and "@2x" stay plain text. For "@" alone, index 1 is
  // the terminating null, which may be read.
  if (text.starts_with('@') && std::isalpha(static_cast<unsigned char>(text[1])))
    return ThemeValue(reader, text.substr(1));

  Json result = data.IsArray() ? Json::Array() : data.IsObject() ? Json(Json::Object()) : data;
  if (data.IsArray())
    reader.ForEachItem([&](const Reader& item) { result.EditItems().push_back(Themed(item)); });
  // The style goes in first so that the object's own members override it wherever they stand. With
  // "big" as size 20 and bold, an object with style "@big" and size 9 ends up bold at size 9. A
  // style that is not a reference stays an ordinary member.
  if (data["style"].String().starts_with('@')) result = Themed(reader["style"]);
  for (const auto& [key, member] : data.Members()) {
    if (key != "style" || !member.String().starts_with('@'))
      result.Set(key, Themed(Reader(member, reader, key)));
  }
  return result;
}

}  // namespace

void ApplyTheme(Document& document) {
  const ReadSource source{.file = document.file};
  document.json = Themed(Reader(document.json, source));
}

Color ThemeColor(std::string_view name) {
  const ReadSource source{.file = kThemeResource};
  // Gives `ThemeValue` a reader to report errors through; its value is not used.
  const Json nothing;
  const Json value = ThemeValue(Reader(nothing, source), name);
  return Reader(value, source).As<Color>();
}

}  // namespace platform
