/*
 * Handles values through their run-time descriptions. Lookups by name start at the most derived
 * type and move up through `Instance::Base`, which adjusts the address along with the type. Calls
 * pass their arguments as an array of pointers in parameter order, which each method's `call`
 * function turns back into typed ones.
 */
#include "platform/scene/types/type_info.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace platform {
namespace {

bool ReadThroughSetter(Instance instance, std::string_view name, const Reader& reader) {
  for (; instance.type; instance = instance.Base()) {
    const auto setter = std::ranges::find(instance.type->setters, name, &MethodInfo::name);
    if (setter == instance.type->setters.end()) continue;
    // The value is complete before the setter runs, so data that does not fit never reaches it.
    const std::shared_ptr<void> value = setter->params[0]->create();
    setter->params[0]->read(reader, value.get());
    const void* argument = value.get();
    BoundMethod{&*setter, instance.address}.Call(&argument);
    return true;
  }
  return false;
}

}  // namespace

// Casting to `void*` gives the start of the whole object, which can differ from the `Component`
// part when there are several bases.
Instance Instance::Of(Component& component) { return {&component.Info(), dynamic_cast<void*>(&component)}; }

std::optional<Instance> Instance::Field(std::string_view name) const {
  if (!type) return {};
  const auto field = std::ranges::find(type->fields, name, &FieldInfo::name);
  if (field == type->fields.end()) return Base().Field(name);
  const ValueKind* fieldKind = field->kind;
  return Instance{fieldKind->record ? &fieldKind->record() : nullptr, field->address(field->pointer, address),
                  fieldKind};
}

void BoundMethod::CallWithData(const Json::Array& args, const Sender& sender) const {
  const ReadSource source{.file = info->name};
  // The sender is not part of the data: a method taking an int and a `Sender` expects one
  // argument.
  const std::size_t expected = info->params.size() - (info->TakesSender() ? 1 : 0);
  if (args.size() != expected)
    Reader(Json(), source).Fail("expected " + std::to_string(expected) + " arguments");

  std::vector<std::shared_ptr<void>> values;
  std::vector<const void*> pointers;
  for (std::size_t i = 0; i < expected; ++i) {
    pointers.push_back(values.emplace_back(info->params[i]->create()).get());
    info->params[i]->read(Reader(args[i], source), values.back().get());
  }
  // Added for every method, as `call` reads only as many pointers as there are parameters.
  pointers.push_back(&sender);
  Call(pointers.data());
}

std::vector<BoundMethod> FindMethods(Instance instance, std::string_view name) {
  std::vector<BoundMethod> found;
  for (; instance.type; instance = instance.Base()) {
    for (const MethodInfo& method : instance.type->methods) {
      if (method.name == name) found.push_back({&method, instance.address});
    }
  }
  return found;
}

std::optional<Value> CallByName(Component& component, std::string_view name, const Args& args) {
  for (const BoundMethod& method : FindMethods(Instance::Of(component), name)) {
    if (method.info->params.size() != args.size()) continue;
    std::vector<const void*> pointers;
    for (std::size_t i = 0; i < args.size(); ++i) pointers.push_back(method.info->params[i]->unbox(args[i]));
    // A null pointer means that an argument has another type, so the search goes on to the next
    // overload.
    if (std::ranges::count(pointers, nullptr) == 0) return method.Call(pointers.data());
  }
  return std::nullopt;
}

void ReadFields(const Reader& reader, Instance instance) {
  const bool asset = reader.Source().asset;
  reader.ForEachMember([&](const std::string& name, const Reader& member) {
    // In an asset a null is passed on and can clear a reference, while in plain data the field
    // keeps its value.
    if (member.Data().IsNull() && !asset) return;
    // Fields win over setters, even a base's field over a derived type's setter.
    if (const std::optional<Instance> field = instance.Field(name)) {
      field->kind->read(member, field->address);
    } else if (!ReadThroughSetter(instance, name, member) && asset) {
      member.Fail(std::string(instance.type->name) + " has no such field");
    }
  });
}

Json WriteFields(Instance instance) {
  if (!instance.type) return Json::Object();
  // The base's fields go in first, and the recursion ends at a null type with an empty object.
  Json record = WriteFields(instance.Base());
  for (const FieldInfo& field : instance.type->fields) {
    if (field.kind->write)
      record.Set(field.name, field.kind->write(field.address(field.pointer, instance.address)));
  }
  return record;
}

}  // namespace platform
