#pragma once

#include "platform/scene/assets/resources.h"

/// Turns the short form in which objects are written (templates, parameters, overrides, "each" and "grid";
/// see docs/ASSETS.md) into plain trees of objects.
namespace platform {

Json::Array ExpandScene(const Document& scene);

/// The one object that a template's file, or an object written in place, stands for.
Json ExpandTemplate(const Reader& object);

}  // namespace platform
