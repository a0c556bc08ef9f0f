/*
 * Turns solids into world-space vertices and index lists, so that many solids can share a draw
 * call. `Add` appends a solid's vertices, then files those of its triangles that have the wanted
 * opacity into groups by facing. `MayFace` later tells, for a whole group, whether an eye could
 * see the front of any of it. Both rely on one numbering: twice the axis, plus one for the
 * negative direction.
 */
#include "platform/render/batch.h"

#include <algorithm>

#include "platform/render/lightmap_chart.h"

namespace platform {
namespace {

constexpr int kMixedGroup = Batch::kGroups - 1;

const Material& MaterialOf(const Solid& solid, const MeshVertex& vertex) {
  // A slot past the end takes the last material: slot 5 of 2 materials gives material 1. The list
  // must not be empty, since `size() - 1` would wrap.
  return solid.materials[std::min<std::size_t>(vertex.slot, solid.materials.size() - 1)];
}

Opacity OpacityOf(const Solid& solid, const Material& material) {
  // The vertex colour's alpha has no say here, although `Add` multiplies it into the pixel.
  return material.color.a * solid.tint.a < 1 ? Opacity::Translucent : Opacity::Opaque;
}

/// The grid lies in each face, with one set of lines level, and starts at a corner of the solid. It is
/// measured in world units but moves with the solid, so that a platform does not slide under its own grid.
Vec2 GridPlace(Vec3 fromCorner, Vec3 normal) {
  // For a face that is nearly level, the vector below shrinks towards zero and has no usable
  // direction.
  if (std::abs(normal.y) > 0.999f) return {fromCorner.x, fromCorner.z};
  const Vec3 level = Normalized(Vec3(normal.z, 0, -normal.x));
  return {glm::dot(fromCorner, level), glm::dot(fromCorner, glm::cross(normal, level))};
}

std::array<std::int8_t, 4> SignedBytes(Vec4 value) {
  // The conversion cuts towards zero, so 0.5 becomes 63, and -1 becomes -127.
  const glm::ivec4 bytes(glm::clamp(value, -1.0f, 1.0f) * 127.0f);
  return {std::int8_t(bytes.x), std::int8_t(bytes.y), std::int8_t(bytes.z), std::int8_t(bytes.w)};
}

std::array<std::uint16_t, 2> LightmapPlace(Vec2 place) {
  const glm::uvec2 scaled(glm::round(glm::clamp(place, 0.0f, 1.0f) * 65535.0f));
  return {std::uint16_t(scaled.x), std::uint16_t(scaled.y)};
}

int FacingGroup(Vec3 a, Vec3 b, Vec3 c) {
  for (int axis = 0; axis < 3; ++axis) {
    // The comparison is exact, so a face turned ever so slightly goes to the mixed group. For
    // corners (0,0,0), (0,1,0), (0,0,1), x is shared and the cross product is (1,0,0), which gives
    // group 0; the opposite winding gives 1.
    if (a[axis] == b[axis] && a[axis] == c[axis]) return axis * 2 + (glm::cross(b - a, c - a)[axis] < 0);
  }
  return kMixedGroup;
}

}  // namespace

bool HasFaces(const Solid& solid, Opacity opacity) {
  // Goes by the materials listed, not by the triangles, so one that no vertex uses still counts.
  return std::any_of(solid.materials.begin(), solid.materials.end(),
                     [&](const Material& material) { return OpacityOf(solid, material) == opacity; });
}

bool Batch::MayFace(int group, const Bounds& bounds, Vec3 eye) {
  if (group == kMixedGroup) return true;
  const int axis = group / 2;
  // `bounds` must enclose the whole batch. If it spans x from 2 to 5 and the eye is at x = 1,
  // every +x face is seen from behind, so group 0 is skipped and group 1 kept.
  return group % 2 == 0 ? eye[axis] > bounds.min[axis] : eye[axis] < bounds.max[axis];
}

void Batch::Add(const Solid& solid, Opacity opacity) {
  const glm::mat3 linear(solid.toWorld);
  const float determinant = glm::determinant(linear);
  // A solid squashed flat has no inverse, which the normals need.
  if (determinant == 0) return;
  // The inverse transpose keeps normals square to their faces when the scale is uneven.
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(linear));
  const Vec3 scale(glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2]));
  const std::vector<MeshVertex>& source = solid.mesh->Vertices();

  const std::optional<LightmapChart> chart =
      solid.lightmapPlace ? LightmapChart::Of(*solid.mesh, solid.toWorld) : std::nullopt;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const MeshVertex& vertex = source[i];
    const Material& material = MaterialOf(solid, vertex);
    const bool hasGrid = material.grid > 0;
    const Vec3 fromCorner = (vertex.position - solid.mesh->LocalBounds().min) * scale;
    vertices.push_back({
        solid.toWorld * Vec4(vertex.position, 1),
        hasGrid ? GridPlace(fromCorner, Normalized(vertex.normal / scale)) / material.grid : Vec2(),
        SignedBytes(Vec4(Normalized(turnNormal * vertex.normal), hasGrid ? material.gridStrength : 0)),
        ToPixel(vertex.color * material.color * solid.tint),
        material.emission,
    });
    BatchVertex& added = vertices.back();
    if (chart) {
      const Vec4 place = *solid.lightmapPlace;
      // `place` holds a scale, then an offset. With 0.5 and 0.25, spot 32 of a chart 64 wide lands
      // at 0.5 * 0.5 + 0.25 = 0.5.
      added.lightPlace =
          LightmapPlace(chart->places[i] / Vec2(chart->size) * Vec2(place) + Vec2(place.z, place.w));
      added.light = {0, 0, 0, 255};
    } else if (solid.probe) {
      const Color light = solid.probe->Irradiance(Normalized(turnNormal * vertex.normal));
      added.light = ToPixel({light.r * 0.5f, light.g * 0.5f, light.b * 0.5f, 128.0f / 255});
    }
  }

  const std::vector<std::uint32_t>& indices = solid.mesh->Indices();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    // The first corner's material decides for the whole triangle.
    if (OpacityOf(solid, MaterialOf(solid, source[indices[i]])) != opacity) continue;
    std::uint32_t a = first + indices[i], b = first + indices[i + 1];
    const std::uint32_t c = first + indices[i + 2];
    // Mirroring reverses the winding; the swap restores it, so that `FacingGroup` finds the right
    // direction.
    if (determinant < 0) std::swap(a, b);
    // Translucent triangles stay in one group to keep the order in which they were added, since
    // blending depends on it.
    const int group = opacity == Opacity::Translucent
                          ? kMixedGroup
                          : FacingGroup(vertices[a].position, vertices[b].position, vertices[c].position);
    groups[group].insert(groups[group].end(), {a, b, c});
  }
}

}  // namespace platform
