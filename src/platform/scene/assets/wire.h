#pragma once

#include <string_view>

#include "platform/scene/event.h"

/// How assets name objects, components and methods; see docs/ASSETS.md.
namespace platform {

SceneObject& ResolveObject(const Reader& reader, std::string_view path);

/// The reader's "Object" or "Object:Type".
Component& ResolveComponent(const Reader& reader, std::string_view wantedName, bool (*fits)(Component*));

/// The call that the reader's "Object:Type.Method(argument)" stands for.
EventBase::Call ResolveWire(const Reader& reader, EventBase::Signature signature);

}  // namespace platform
