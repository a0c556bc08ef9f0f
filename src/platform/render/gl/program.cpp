/*
 * Builds a GL program from two shader sources and sets its uniforms by name. Only linking is
 * checked, since a shader that failed to compile cannot link; the compilers' messages are kept for
 * the exception.
 */
#include "platform/render/gl/program.h"

#include <stdexcept>

namespace platform::gl {
namespace {

/// Returns what the compiler had to say.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
  // The version must come before all else, so it is added here, and a caller can still put a
  // `#define` at the head of its source.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
  return message;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name_(glCreateProgram()) {
  std::string messages = AttachShader(name_, GL_VERTEX_SHADER, vertexSource);
  messages += AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[1024] = "";
  glGetProgramInfoLog(name_, sizeof message, nullptr, message);
  // The destructor does not run when a constructor throws.
  glDeleteProgram(name_);
  throw std::runtime_error("The graphics driver refused a shader: " + messages + message);
}

Program::~Program() { glDeleteProgram(name_); }

void Program::Set(const char* uniform, Vec3 value) const {
  // An unknown name gives location -1, which GL silently ignores.
  glUniform3fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace platform::gl
