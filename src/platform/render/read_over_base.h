#pragma once

#include "platform/scene/types/type.h"

namespace platform {

/// Reads a record that is given as a resource name, or as fields on top of the resource named by "base".
template <class T>
void ReadOverBase(const Reader& reader, T& value) {
  const auto load = [](const Reader& name) {
    const std::shared_ptr<T> resource = Resources::Load<T>(name.Text());
    if (!resource) name.Fail("there is no resource \"" + name.Text() + "\"");
    return *resource;
  };
  if (reader.Data().IsString()) {
    value = load(reader);
    return;
  }
  value = reader.Data().Find("base") ? load(reader["base"]) : T();
  Json fields = reader.Data();
  if (fields.IsObject()) fields.Erase("base");
  ReadFields(Reader(fields, reader, std::string(kTypeName<T>)), {&TypeOf<T>(), &value});
}

}  // namespace platform
