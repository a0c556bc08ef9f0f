#pragma once

#include <span>

#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "platform/scene/types/reader.h"

/// The JSON forms of the base layer's values.
namespace platform::detail {

void ReadPlain(const Reader& reader, bool& value);
void ReadPlain(const Reader& reader, int& value);
void ReadPlain(const Reader& reader, std::int64_t& value);
void ReadPlain(const Reader& reader, float& value);
void ReadPlain(const Reader& reader, double& value);
void ReadPlain(const Reader& reader, std::string& value);
void ReadPlain(const Reader& reader, Json& value);
void ReadPlain(const Reader& reader, Color& value);
void ReadPlain(const Reader& reader, DateTime& value);
// Vectors are lists of numbers; one number stands for all of them.
void ReadPlain(const Reader& reader, Vec2& value);
void ReadPlain(const Reader& reader, Vec3& value);
void ReadPlain(const Reader& reader, Vec4& value);
void ReadPlain(const Reader& reader, Vec2i& value);
void ReadPlain(const Reader& reader, Vec3i& value);
void ReadPlain(const Reader& reader, Quat& value);  ///< Three Euler angles, or x, y, z and w.
int ReadEnum(const Reader& reader, std::span<const std::string_view> names);  ///< By name or number.

inline Json WritePlain(const Json& value) { return value; }
Json WritePlain(const Color& value);
Json WritePlain(const DateTime& value);
Json WritePlain(const Vec2& value);
Json WritePlain(const Vec3& value);
Json WritePlain(const Vec4& value);
Json WritePlain(const Vec2i& value);
Json WritePlain(const Vec3i& value);
Json WritePlain(const Quat& value);

}  // namespace platform::detail
