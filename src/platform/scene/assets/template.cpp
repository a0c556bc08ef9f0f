/*
 * Makes reusable templates from JSON objects and live objects from templates. `Load`, `Parse` and
 * `Read` lead to an expanded document that is const and shared, so copying a `Template` copies
 * only a pointer. The queries walk that document, and `Instantiate` hands it to an
 * `ObjectBuilder`. A template without a document stands for none, and `Instantiate` throws on it.
 */
#include "platform/scene/assets/template.h"

#include "platform/base/text.h"
#include "platform/scene/assets/expansion.h"
#include "platform/scene/assets/object_builder.h"
#include "platform/scene/assets/theme.h"
#include "platform/scene/types/type.h"

namespace platform {
namespace {

// Expanded documents by resource name, so that a template is expanded once however often it is
// loaded.
struct ExpandedTemplates {
  std::map<std::string, std::shared_ptr<const Document>, std::less<>> byName;
};

}  // namespace

Template Template::Load(std::string_view name) {
  const Document* document = Resources::Find(name);
  if (!document) return {};
  const Json& json = document->json;
  // Any one of the three members is enough, but "$type" rules a document out. An object with
  // nothing but a "name" is not a template either.
  if (json.Find("$type") || !(json.Find("components") || json.Find("children") || json.Find("template")))
    return {};

  // The slot stays null when the expansion throws, so the next load tries again.
  std::shared_ptr<const Document>& expanded = Slot<ExpandedTemplates>().byName[std::string(name)];
  if (!expanded) {
    const ReadSource source{.file = document->file, .asset = true};
    Json object = ExpandTemplate(Reader(json, source));
    // An unnamed root is called after the last part of its resource name: "enemies/Bat" gives
    // "Bat". The test looks at the document before expansion, so a name that only the expansion
    // brought in is replaced.
    if (!json.Find("name")) object.Set("name", Split(name, '/').back());
    expanded = std::make_shared<const Document>(Document{document->file, std::move(object)});
  }
  Template loaded;
  loaded.expanded_ = expanded;
  return loaded;
}

Template Template::Parse(std::string_view text) {
  std::string error;
  const std::optional<Json> json = Json::Parse(text, &error);
  if (!json) throw ReadError(error);
  Document document{"template text", *json};
  // The text does not come through `Resources::Find`, so the theme has to be applied here.
  ApplyTheme(document);
  // Without the asset mark, `Read` would refuse the document.
  const ReadSource source{.file = document.file, .asset = true};
  return Reader(document.json, source).As<Template>();
}

// An object written in place gets an expansion of its own, which is not cached; a name goes
// through `Load` and shares the cached one.
void Template::Read(const Reader& reader) {
  if (!reader.Source().asset) reader.Fail("only an asset can name a template");
  if (reader.Data().IsObject()) {
    expanded_ =
        std::make_shared<const Document>(Document{std::string(reader.Source().file), ExpandTemplate(reader)});
  } else if (!(*this = Load(reader.Text()))) {
    reader.Fail("there is no template \"" + reader.Text() + "\"");
  }
}

bool Template::HasComponent(std::string_view typeName) const {
  if (!expanded_) return false;
  for (const auto& [name, fields] : expanded_->json["components"].Members()) {
    // A name that the registry does not know is passed over, not reported.
    const TypeInfo* type = TypeRegistry::FindComponent(name);
    if (type && type->Is(typeName)) return true;
  }
  return false;
}

std::vector<std::string> Template::ComponentNames() const {
  std::vector<std::string> names;
  if (!expanded_) return names;
  // A stack in place of recursion. It is emptied from the back, so the last child comes before its
  // siblings and the names are not in document order.
  std::vector<const Json*> pending{&expanded_->json};
  while (!pending.empty()) {
    const Json& object = *pending.back();
    pending.pop_back();
    for (const auto& [name, fields] : object["components"].Members()) names.push_back(name);
    for (const Json& child : object["children"].Items()) pending.push_back(&child);
  }
  return names;
}

SceneObject& Template::Instantiate(SceneObject* parent,
                                   const std::function<void(SceneObject&)>& prepare) const {
  if (!expanded_) throw ReadError("there is no template to make a copy of");
  ObjectBuilder builder(expanded_->file, {&expanded_->json, 1}, parent, expanded_);
  SceneObject& object = *builder.Roots().front();
  // This has to stay between building and `Wake`, so that changes made by `prepare` are in place
  // when the components wake.
  if (prepare) prepare(object);
  builder.Wake();
  return object;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
  // The placement goes in as the `prepare` step, so the object is already there when it wakes.
  return Instantiate(parent, [&](SceneObject& object) {
    object.SetPosition(position);
    object.SetRotation(rotation);
  });
}

SceneObject& Clone(const SceneObject& original, SceneObject* parent,
                   const std::function<void(SceneObject&)>& prepare) {
  return ObjectBuilder::Copy(original, parent, prepare);
}

}  // namespace platform
