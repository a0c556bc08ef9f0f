/*
 * Expands scene and template data into plain object trees. Parameters are filled in first; then
 * List and One work down the tree: copies are multiplied out, a template is expanded before the
 * object's own members are merged over it, and overrides come last. Unknown "$" names stay as
 * text, which lets "$index" pass through the parameter step and be filled when copies are made.
 */
#include "platform/scene/assets/expansion.h"

#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace platform {
namespace {

constexpr int kMaxNesting = 64;

Json Substitute(const Json& data, const Json& params) {
  if (data.IsString()) {
    std::string text = data.String();
    if (!Contains(text, "$")) return data;
    // Text that is just "$name" becomes the value with its type kept, so a number stays a number.
    // Within longer text the value is written in: "lamp ${index}" with index 2 gives "lamp 2".
    if (const Json* value = text[0] == '$' ? params.Find(text.substr(1)) : nullptr) return *value;
    for (const auto& [name, value] : params.Members()) {
      if (Contains(text, name))
        text = Replace(text, "${" + name + "}", value.IsString() ? value.String() : value.Dump());
    }
    return text;
  }
  Json result = data.IsArray() ? Json::Array() : data.IsObject() ? Json(Json::Object()) : data;
  for (const Json& item : data.Items()) {
    // An item "...$name" splices an array parameter into this list, adds nothing when the
    // parameter is null, and adds another kind of value as one item.
    const Json* spread = item.String().starts_with("...$") ? params.Find(item.String().substr(4)) : nullptr;
    Json::Array& items = result.EditItems();
    if (spread && spread->IsArray()) {
      items.insert(items.end(), spread->Items().begin(), spread->Items().end());
    } else if (!spread || !spread->IsNull()) {
      items.push_back(spread ? *spread : Substitute(item, params));
    }
  }
  for (const auto& [key, member] : data.Members()) {
    Json value = Substitute(member, params);
    // A member whose parameter is null is left out, while a null written in the data stays,
    // because Merge takes it as an order to remove.
    if (!value.IsNull() || member.IsNull()) result.EditMembers().emplace_back(key, std::move(value));
  }
  return result;
}

/// Objects are merged member by member, children are added, null removes, and anything else replaces.
void Merge(Json& target, const Json& changes) {
  for (const auto& [key, change] : changes.Members()) {
    Json* present = target.Find(key);
    if (change.IsNull()) {
      target.Erase(key);
    } else if (present && key == "children") {
      present->EditItems().insert(present->EditItems().end(), change.Items().begin(), change.Items().end());
    } else if (present && present->IsObject() && change.IsObject()) {
      Merge(*present, change);
    } else {
      target.Set(key, change);
    }
  }
}

/// The same search as `SceneObject::Find`, in objects that are still data.
Json* FindNode(Json& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  std::vector<Json*> queue{&root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Json& node = *queue[i];
    // The root itself is not matched. With "Arm/Hand", an "Arm" that has no "Hand" below it is
    // passed over and the search goes on.
    if (i > 0 && node["name"].String() == path.substr(0, slash)) {
      if (Json* found = slash == path.npos ? &node : FindNode(node, path.substr(slash + 1))) return found;
    }
    if (Json* children = node.Find("children")) {
      for (Json& child : children->EditItems()) queue.push_back(&child);
    }
  }
  return nullptr;
}

struct Grid {
  Vec3 step;
  Vec3i count{1};
  std::vector<std::string> rows;

  static void Describe(Type<Grid>& type) {
    type.Field("step", &Grid::step).Field("count", &Grid::count).Field("rows", &Grid::rows);
  }

  /// Centred on x and z. The first row is the farthest, as on a plan; a blank or a dot is a hole.
  std::vector<Vec3> Offsets() const {
    const Vec3i size = rows.empty() ? count : Vec3i(rows[0].size(), count.y, rows.size());
    std::vector<Vec3> offsets;
    for (int cell = 0; cell < size.x * size.y * size.z; ++cell) {
      // Cells run along x, then z, then y: in a grid of 3 by 1 by 2, cell 4 is x 1, y 0, z 1.
      const Vec3i at{cell % size.x, cell / size.x / size.z, cell / size.x % size.z};
      if (!rows.empty() && Contains(" .", std::string_view(rows[size.z - 1 - at.z]).substr(at.x, 1)))
        continue;
      // Three cells at step 2 give x offsets of -2, 0 and 2; y starts at 0 and is not centred.
      offsets.push_back((Vec3(at) - Vec3(size.x - 1, 0, size.z - 1) * 0.5f) * step);
    }
    return offsets;
  }
};

class Expander {
 public:
  Json::Array List(const Reader& list) {
    Json::Array objects;
    list.ForEachItem([&](const Reader& item) {
      if (!item.Data().Find("each") && !item.Data().Find("grid")) return objects.push_back(One(item));
      for (const Json& copy : Copies(item)) objects.push_back(One(Reader(copy, item, "")));
    });
    return objects;
  }

  Json One(const Reader& object) {
    if (!object.Data().IsObject()) object.Fail("expected an object");
    // A template that uses itself would recurse through FromTemplate without end; the limit turns
    // that into an error at the 65th level.
    if (++nesting_ > kMaxNesting) object.Fail("objects are nested too deeply; does a template use itself?");
    Json result = object.Data().Find("template") ? FromTemplate(object) : Json(Json::Object());
    Apply(result, object);
    --nesting_;
    return result;
  }

  /// The contents of a file, with its "params" filled in.
  static Json WithParams(const Reader& file, const Reader& arguments) {
    Json params = file.Data()["params"];
    for (const auto& [name, value] : arguments.Data().Members()) {
      // Arguments replace the defaults of declared parameters, so a misspelt name fails here
      // instead of being ignored.
      if (!params.Find(name)) arguments[name].Fail("the template has no such parameter");
      params.Set(name, value);
    }
    Json filled = Substitute(file.Data(), params);
    filled.Erase("params");
    return filled;
  }

 private:
  static Json::Array Copies(const Reader& object) {
    // Copies from "each" come first and those from "grid" after them: two entries and a grid of
    // three cells give five copies, with index 0 to 4.
    Json::Array copies = object.Data()["each"].Items();
    if (object.Data().Find("grid")) {
      const Vec3 centre = object.Data().Find("position") ? object["position"].As<Vec3>() : Vec3();
      for (const Vec3& offset : object["grid"].As<Grid>().Offsets()) {
        copies.emplace_back(Json::Object{{"position", ToJson(centre + offset)}});
      }
    }
    Json common = object.Data();
    common.Erase("each");
    common.Erase("grid");
    int index = 0;
    for (Json& copy : copies) {
      Json merged = common;
      Merge(merged, copy);
      // Substitution follows the merge, so "$index" works in the shared members and in the copy's
      // own. It reaches children too: in an "each" inside another, "$index" is already the outer
      // number.
      copy = Substitute(merged, Json::Object{{"index", index++}});
    }
    return copies;
  }

  Json FromTemplate(const Reader& object) {
    const std::string& name = object["template"].Text();
    const Document* document = Resources::Find(name);
    if (!document) object["template"].Fail("there is no template \"" + name + "\"");
    const ReadSource source{.file = document->file, .asset = true};
    const Json filled = WithParams(Reader(document->json, source), object["with"]);
    Json result = One(Reader(filled, source));
    // Without a name in its file, template "props/Crate" gives an object named "Crate"; a name on
    // the object that uses it is merged later by Apply and wins.
    if (!filled.Find("name")) result.Set("name", Split(name, '/').back());
    result.Set("$template", name);
    return result;
  }

  void Apply(Json& target, const Reader& changes) {
    Json own = Json::Object();
    for (const auto& [key, member] : changes.Data().Members()) {
      if (key == "children") {
        own.Set(key, List(changes[key]));
      } else if (key != "template" && key != "with" && key != "overrides") {
        own.Set(key, member);
      }
    }
    // Merging before the overrides lets them reach children that this object added itself. Since
    // Apply calls itself, an override can add children or carry overrides too.
    Merge(target, own);
    if (!changes.Data().Find("overrides")) return;
    changes["overrides"].ForEachMember([&](const std::string& path, const Reader& override) {
      Json* node = FindNode(target, path);
      if (!node) override.Fail("there is no such object to override");
      Apply(*node, override);
    });
  }

  int nesting_ = 0;
};

Json WithDefaultParams(const Reader& file) {
  const Json none;
  return Expander::WithParams(file, Reader(none, file, ""));
}

}  // namespace

Json::Array ExpandScene(const Document& scene) {
  const ReadSource source{.file = scene.file, .asset = true};
  const Json filled = WithDefaultParams(Reader(scene.json, source));
  return Expander().List(Reader(filled, source)["objects"]);
}

Json ExpandTemplate(const Reader& object) {
  const Json filled = WithDefaultParams(object);
  return Expander().One(Reader(filled, object, ""));
}

}  // namespace platform
