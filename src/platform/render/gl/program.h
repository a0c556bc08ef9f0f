#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/gl/gl_object.h"

namespace platform::gl {

/// A linked pair of shaders.
class Program {
 public:
  /// The sources come without a version line. Throws with the compiler's message.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  Program(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(name_); }

  // For the program in use.
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Color& value) const { Set(uniform, Vec3(value.r, value.g, value.b)); }
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint name_;
};

}  // namespace platform::gl
