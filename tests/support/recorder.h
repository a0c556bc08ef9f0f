#pragma once

#include <string>

#include "platform/scene/component.h"

namespace support {

/// A target for wires that notes what it is told. Its methods are static, so no object needs one.
class Recorder : public platform::Component {
 public:
  static void Describe(platform::Type<Recorder>& type);
  static void Note(const std::string& what);
  static std::string Take();  ///< The notes since the last call, each followed by a blank.
};

}  // namespace support
