/*
 * Checks JSON against what a basic value needs and converts it, and writes such values back. A
 * reader that finds the wrong shape calls `Fail`, which throws, so the code after a check can rely
 * on it. Narrow numbers are read through the wider overload and then tested for range, and vectors
 * read each component through the overload for its own type.
 */
#include "platform/scene/types/plain_values.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "platform/base/text.h"

namespace platform::detail {
namespace {

template <class Vector>
void ReadVector(const Reader& reader, Vector& vector) {
  // With one number every component is read from the same reader, so 2 gives a `Vec3` of 2, 2, 2.
  // A list must have the exact length.
  const bool uniform = reader.Data().IsNumber();
  if (!uniform && std::ssize(reader.Data().Items()) != Vector::length()) {
    reader.Fail("expected " + std::to_string(Vector::length()) + " numbers");
  }
  for (int i = 0; i < Vector::length(); ++i) {
    // The empty key adds nothing to the place, so a bad component is reported at the vector.
    // Components before it have already been overwritten by then.
    ReadPlain(uniform ? reader : Reader(reader.Data().Items()[i], reader, ""), vector[i]);
  }
}

template <class T>
void ReadParsed(const Reader& reader, T& value, const char* expected) {
  const std::optional<T> parsed = T::Parse(reader.Data().String());
  if (!parsed) reader.Fail(std::string("expected ") + expected);
  value = *parsed;
}

}  // namespace

void ReadPlain(const Reader& reader, bool& value) {
  if (!reader.Data().IsBool()) reader.Fail("expected true or false");
  value = reader.Data().Bool();
}

void ReadPlain(const Reader& reader, std::int64_t& value) {
  if (!reader.Data().IsInteger()) reader.Fail("expected a whole number");
  value = reader.Data().Integer();
}

void ReadPlain(const Reader& reader, int& value) {
  // Read at full width first, so that 3000000000 is refused instead of wrapping to a negative
  // number.
  std::int64_t wide = 0;
  ReadPlain(reader, wide);
  if (wide < INT_MIN || wide > INT_MAX) reader.Fail("the number is too large");
  value = static_cast<int>(wide);
}

void ReadPlain(const Reader& reader, double& value) {
  if (!reader.Data().IsNumber() || !std::isfinite(reader.Data().Number())) reader.Fail("expected a number");
  value = reader.Data().Number();
}

void ReadPlain(const Reader& reader, float& value) {
  double wide = 0;
  ReadPlain(reader, wide);
  // Has to come before the cast, which is undefined for a value out of range: 1e39 is a finite
  // double but exceeds the largest float, about 3.4e38.
  if (std::abs(wide) > FLT_MAX) reader.Fail("the number is too large");
  value = static_cast<float>(wide);
}

void ReadPlain(const Reader& reader, std::string& value) { value = reader.Text(); }
void ReadPlain(const Reader& reader, Json& value) { value = reader.Data(); }
void ReadPlain(const Reader& reader, Color& value) {
  ReadParsed(reader, value, "a colour such as \"#33AAFF\"");
}
void ReadPlain(const Reader& reader, DateTime& value) { ReadParsed(reader, value, "a date"); }
void ReadPlain(const Reader& reader, Vec2& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Vec3& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Vec4& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Vec2i& value) { ReadVector(reader, value); }
void ReadPlain(const Reader& reader, Vec3i& value) { ReadVector(reader, value); }

void ReadPlain(const Reader& reader, Quat& value) {
  if (reader.Data().Items().size() == 4) {
    Vec4 parts;
    ReadVector(reader, parts);
    // The data has w last while the constructor takes it first. Normalizing keeps the result a
    // pure rotation: 0, 0, 0, 2 becomes w = 1. Any other count is read as angles, so its error
    // asks for 3 numbers.
    value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
  } else {
    Vec3 angles;
    ReadVector(reader, angles);
    value = FromEuler(angles);
  }
}

int ReadEnum(const Reader& reader, std::span<const std::string_view> names) {
  const Json& data = reader.Data();
  // The position in `names` is the enumerator's number, and an empty name marks a gap. With "A", a
  // gap and "C", both "C" and 2 give 2, while 1 is refused. An unknown name yields the list's
  // size, which the range test below rejects.
  const std::int64_t index =
      data.IsInteger() ? data.Integer() : std::ranges::find(names, data.String()) - names.begin();
  if (index >= 0 && index < std::ssize(names) && !names[index].empty()) return static_cast<int>(index);

  std::vector<std::string> choices(names.begin(), names.end());
  std::erase(choices, "");
  reader.Fail("expected one of " + Join(choices, ", "));
}

Json WritePlain(const Color& value) { return "#" + value.Hex(); }
Json WritePlain(const DateTime& value) { return value.ToIso(); }
Json WritePlain(const Vec2& value) { return Json::Array{value.x, value.y}; }
Json WritePlain(const Vec3& value) { return Json::Array{value.x, value.y, value.z}; }
Json WritePlain(const Vec4& value) { return Json::Array{value.x, value.y, value.z, value.w}; }
Json WritePlain(const Vec2i& value) { return Json::Array{value.x, value.y}; }
Json WritePlain(const Vec3i& value) { return Json::Array{value.x, value.y, value.z}; }
// The same order as the four-number form that `ReadPlain` takes.
Json WritePlain(const Quat& value) { return Json::Array{value.x, value.y, value.z, value.w}; }

}  // namespace platform::detail
