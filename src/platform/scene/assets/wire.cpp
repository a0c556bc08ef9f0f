/*
 * Resolves the names written in assets to live objects, components and calls. `ResolveWire` splits
 * the text with `WireText`, lets `ChooseMethod` match a method to the brackets or to the event's
 * signature, and returns a closure for the event to call later. Mistakes in the text fail while
 * the wire is read, not when the event is raised. A closure bound to one object or component holds
 * it by `Ref` and does nothing once it is gone.
 */
#include "platform/scene/assets/wire.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// "Label:Group.Show(3)" gives object "Label", type "Group", method "Show" and argument "3". An
// absent object differs from a named one, as it lets the search climb to the parents; an absent
// argument lets the event's own arguments through, while "()" is an empty argument.
struct WireText {
  std::optional<std::string> object;
  std::string type;
  std::string method;
  std::optional<std::string> argument;

  explicit WireText(const Reader& reader) {
    std::string_view text = reader.Text();
    // The brackets are cut off first, so that colons and dots inside them do not disturb the
    // splits below.
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
      argument = text.substr(open + 1, text.size() - open - 2);
      text = text.substr(0, open);
    }
    // The object is taken off before the dot is looked for, so it may hold dots itself, as in
    // "..:Group.Show".
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
      object = text.substr(0, colon);
      text.remove_prefix(colon + 1);
    }
    const std::size_t dot = text.find('.');
    if (dot == text.npos) reader.Fail("expected a wire such as \"Object:Type.Method\"");
    type = text.substr(0, dot);
    method = text.substr(dot + 1);
  }
};

/// A method, and the arguments that the wire fixes, if any.
struct WiredMethod {
  const MethodInfo* method;
  std::vector<std::shared_ptr<void>> arguments;
  std::vector<const void*> fixed;  ///< Where the arguments are, in the form a call takes them.

  // `fixed` points at the value itself, which `arguments` keeps alive. Copies of a `WiredMethod`,
  // such as those in the closures, share the values, so their pointers stay good; each call gets
  // the same values again.
  void Fix(std::shared_ptr<void> argument) {
    fixed.push_back(argument.get());
    arguments.push_back(std::move(argument));
  }

  // Climbs from the target's type to the base that lists the method, so that the call gets the
  // address of that base. Methods are compared by address, so `method` has to point into a type's
  // own list.
  void Call(Instance target, const void* const* args) const {
    const auto declares = [this](const MethodInfo& candidate) { return &candidate == method; };
    while (target.type && std::ranges::none_of(target.type->methods, declares)) target = target.Base();
    // Fixed arguments replace those of the event altogether; the two are not mixed.
    BoundMethod{method, target.address}.Call(fixed.empty() ? args : fixed.data());
  }
};

std::shared_ptr<void> ReadArgument(const Reader& reader, const std::string& text, const ValueKind& kind) {
  // For a string parameter the text is taken literally, so 12 stays "12". For other types it is
  // read as JSON, and text that is not JSON, such as Ready, is passed on as a string.
  const std::optional<Json> parsed = *kind.type == typeid(std::string) ? std::nullopt : Json::Parse(text);
  const Json data = parsed.value_or(text);
  std::shared_ptr<void> value = kind.create();
  kind.read(Reader(data, reader, ""), value.get());
  return value;
}

// The arguments of a wire such as "Label:Group.Show(Ready, fromAtlas, UIElements, gift)", split at the commas
// that stand outside double quotes. A quoted piece is a text that may hold commas.
std::vector<std::string> SplitArguments(std::string_view text) {
  // Starts with one piece, so an empty text gives one empty piece, not none.
  std::vector<std::string> pieces(1);
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A quote after a backslash belongs to the text and does not open or close it.
    if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) quoted = !quoted;
    if (text[i] == ',' && !quoted) {
      pieces.emplace_back();
    } else {
      pieces.back() += text[i];
    }
  }
  for (std::string& piece : pieces) {
    piece = std::string(Trim(piece));
    // Only a piece quoted from end to end loses its quotes, and parsing it as JSON resolves the
    // escapes too. One that does not parse stays as it is.
    if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"') {
      if (const std::optional<Json> unquoted = Json::Parse(piece); unquoted && unquoted->IsString())
        piece = unquoted->String();
    }
  }
  return pieces;
}

// A method that takes as many arguments as the wire gives, each read as its parameter's type.
std::optional<WiredMethod> ChooseWithSeveral(const Reader& reader, const std::vector<BoundMethod>& methods,
                                             const std::vector<std::string>& pieces) {
  for (const BoundMethod& method : methods) {
    if (method.info->params.size() != pieces.size()) continue;
    // A piece that cannot be read as its parameter's type rules out only this overload. The first
    // one that reads every piece wins, so the order of the methods matters.
    try {
      WiredMethod wired{method.info};
      for (std::size_t i = 0; i < pieces.size(); ++i)
        wired.Fix(ReadArgument(reader, pieces[i], *method.info->params[i]));
      return wired;
    } catch (const ReadError&) {
    }
  }
  return std::nullopt;
}

WiredMethod ChooseMethod(const Reader& reader, const WireText& wire, const TypeInfo& type,
                         EventBase::Signature signature) {
  const std::vector<BoundMethod> methods = FindMethods({&type}, wire.method);
  if (methods.empty()) reader.Fail(wire.type + " has no method \"" + wire.method + "\"");

  // Without an argument of its own, a wire passes on as many of the event's as a method takes.
  for (std::size_t count = signature.size() + 1; !wire.argument && count-- > 0;) {
    // The count falls from the whole signature to zero, so the method that takes the most wins.
    // For an event with two arguments, overloads that take both are tried first, then those with
    // the first argument, then those with none.
    for (const BoundMethod& method : methods) {
      const auto same = [](const ValueKind* param, const std::type_info* given) {
        return *param->type == *given;
      };
      // The types have to be identical, as the event's pointers are passed on without conversion.
      if (std::ranges::equal(method.info->params, signature.first(count), same)) return {method.info};
    }
  }
  if (wire.argument) {
    const std::vector<std::string> pieces = SplitArguments(*wire.argument);
    if (pieces.size() > 1) {
      // When no overload takes all the pieces, the search goes on below with the text undivided.
      if (std::optional<WiredMethod> several = ChooseWithSeveral(reader, methods, pieces)) return *several;
    }
  }
  // One argument is the whole text between the brackets, commas and all.
  for (const BoundMethod& method : methods) {
    if (!wire.argument || method.info->params.size() != 1) continue;
    try {
      WiredMethod wired{method.info};
      wired.Fix(ReadArgument(reader, *wire.argument, *method.info->params[0]));
      return wired;
    } catch (const ReadError&) {
      // The last overload's error is let out because it says what is wrong with the value. If the
      // last one is skipped for its parameter count, the general message below is given instead.
      if (&method == &methods.back()) throw;
    }
  }
  reader.Fail(wire.type + "." + wire.method + " does not take these arguments");
}

Component& ResolveTarget(const Reader& reader, const WireText& wire) {
  // Without a named object the search starts at the component's own object and climbs to the
  // nearest one that has the type. A named object is the only one looked at.
  for (SceneObject* object = &ResolveObject(reader, wire.object.value_or(".")); object;
       object = object->Parent()) {
    if (Component* component = object->Get(wire.type)) return *component;
    if (wire.object) reader.Fail(object->Path() + " has no " + wire.type);
  }
  reader.Fail("there is no " + wire.type + " on this object or above it");
}

}  // namespace

SceneObject& ResolveObject(const Reader& reader, std::string_view path) {
  const ReadSource& source = reader.Source();
  if (!source.object || !source.roots) reader.Fail("only a component can name an object");
  if (path == ".") return *source.object;
  // At the top of the hierarchy ".." has no parent to give and falls through to the search by
  // name.
  if (path == ".." && source.object->Parent()) return *source.object->Parent();

  // Each scope is searched below itself before its own name is compared, and then its parent is.
  // The nearest match wins, so an object finds its own parts before others of the same name.
  for (SceneObject* scope = source.object; scope; scope = scope->Parent()) {
    if (SceneObject* found = scope->Find(path)) return *found;
    if (scope->name == path) return *scope;
  }
  // The roots are the last resort, for objects outside the component's own line of parents.
  if (SceneObject* found = FindNearest(*source.roots, path)) return *found;
  reader.Fail("there is no object \"" + std::string(path) + "\"");
}

Component& ResolveComponent(const Reader& reader, std::string_view wantedName, bool (*fits)(Component*)) {
  const std::string_view text = reader.Text();
  const std::size_t colon = text.find(':');
  // Without a colon the whole text is the object, and `wantedName` serves only the error message.
  const std::string_view typeName = colon == text.npos ? wantedName : text.substr(colon + 1);
  const SceneObject& object = ResolveObject(reader, text.substr(0, colon));
  for (const auto& component : object.Components()) {
    // The first component that fits is taken. A type written after the colon narrows the choice
    // but does not replace `fits`.
    if (fits(component.get()) && (colon == text.npos || component->Info().Is(typeName))) return *component;
  }
  reader.Fail(object.Path() + " has no " + std::string(typeName));
}

EventBase::Call ResolveWire(const Reader& reader, EventBase::Signature signature) {
  if (!reader.Source().asset) reader.Fail("only an asset can hold wires");
  const WireText wire(reader);
  const TypeInfo* type =
      wire.type == "Object" ? &TypeOf<SceneObject>() : TypeRegistry::FindComponent(wire.type);
  if (!type) reader.Fail("there is no component \"" + wire.type + "\"");
  const WiredMethod method = ChooseMethod(reader, wire, *type, signature);

  // A static method needs no target, so an object named in the wire is not even looked up.
  if (method.method->isStatic) return [method](const void* const* args) { method.Call({}, args); };
  if (wire.type == "Object") {
    const Ref<SceneObject> object = &ResolveObject(reader, wire.object.value_or("."));
    return [method, type, object](const void* const* args) {
      if (object) method.Call({type, object.Get()}, args);
    };
  }
  // The components are selected each time the event is raised, so those created after the wire was
  // read are reached too.
  if (wire.object == "*") {
    return [method, type](const void* const* args) {
      const auto isKind = [type](std::size_t, Component& sample) { return sample.Info().Is(type->name); };
      for (Component* component : Slot<World>().Select(isKind)) method.Call(Instance::Of(*component), args);
    };
  }
  const Ref<Component> component = &ResolveTarget(reader, wire);
  return [method, component](const void* const* args) {
    if (component) method.Call(Instance::Of(*component), args);
  };
}

}  // namespace platform
