/*
 * Bakes a map's light into lightmap pages and light probes. Both entry points start an App of
 * their own and load the map through LoadScene, which keeps only what stands still. DescribeMap
 * merely digests what was loaded, so that a caller can tell whether a bake is due. BakeMap hands
 * the scene to a Baker, packs one chart per suitable solid onto pages, lets a few threads fill the
 * texels, and bakes the probes afterwards. Patterns and hashes are fixed, with no random numbers,
 * so equal input gives equal rays.
 */
#include "map_baker.h"

#include <cstdio>
#include <numbers>
#include <set>
#include <thread>

#include "platform/render/batch.h"
#include "platform/render/digest.h"
#include "platform/render/environment.h"
#include "platform/render/light_probe_group.h"
#include "platform/render/lightmap_chart.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets/expansion.h"
#include "platform/scene/assets/object_builder.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "ray_caster.h"

namespace bake {
namespace {

using namespace platform;

constexpr int kPageSide = 1024;
constexpr int kSunRays = 16;
constexpr float kSunRadius = 0.07f;  // Of the cone of sun rays, in radians: what softens the shadows.
constexpr int kSkyRays = 48;
constexpr float kSkyReach = 24;  // Beyond this, what stands in the way of the sky no longer shades.
constexpr int kProbeRays = 96;
constexpr float kFarAway = 1e5f;
// Without the lift, rounding could make a ray hit the very face it starts from.
constexpr float kLift = 0.02f;  // Rays start this far off their surface.

/// Components that never move their object. Below anything else, a renderer counts as moving.
const std::set<std::string, std::less<>> kStill{"MeshRenderer",
                                                "BoxCollider",
                                                "MeshCollider",
                                                "Environment",
                                                "GameplayElement",
                                                "TransmitData",
                                                "SpawnPoint",
                                                "MapDataInfo",
                                                "LootManager",
                                                "ChangeLightmap",
                                                "StaticBatcher",
                                                "LightProbeGroup",
                                                "PatformDependedRenderer"};
const std::set<std::string, std::less<>> kKept{"MeshRenderer", "Environment", "LightProbeGroup"};

// `moving` is passed by value, so it reaches an object's descendants but not its siblings. A
// single component outside kStill is enough to set it, and then the renderers of the object and of
// everything below it are dropped.
void KeepStillLooks(Json& object, bool moving) {
  if (Json* components = object.Find("components")) {
    // This loop has to finish before the erasing, which removes the very components that tell
    // whether the object moves.
    for (const auto& [name, fields] : components->Members()) moving = moving || !kStill.contains(name);
    std::erase_if(components->EditMembers(), [&](const auto& component) {
      return !kKept.contains(component.first) || (moving && component.first == "MeshRenderer");
    });
  }
  if (Json* children = object.Find("children")) {
    for (Json& child : children->EditItems()) KeepStillLooks(child, moving);
  }
}

Json::Array StillObjects(const std::string& map) {
  const Document* scene = Resources::Find(map);
  if (!scene) throw std::runtime_error("there is no map \"" + map + "\"");
  Json::Array objects = ExpandScene(*scene);
  for (Json& object : objects) KeepStillLooks(object, false);
  return objects;
}

/// Directions spread evenly over the sphere, the same for every run.
std::vector<Vec3> SpreadDirections(int count) {
  std::vector<Vec3> directions;
  // The golden angle, about 2.4 radians. Successive points turned by it never line up, which
  // spreads them without visible rows.
  const float turn = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
  for (int i = 0; i < count; ++i) {
    // Equal steps in height cut a sphere into bands of equal area, so each direction stands for
    // the same share. For 96 directions y runs from about 0.99 to -0.99.
    const float y = 1 - (i + 0.5f) * 2 / count, ring = std::sqrt(1 - y * y);
    directions.emplace_back(std::cos(turn * i) * ring, y, std::sin(turn * i) * ring);
  }
  return directions;
}

/// The same spread, over the half around `normal`, denser towards it as light falls.
std::vector<Vec2> CosinePattern(int count) {
  std::vector<Vec2> pattern;
  const float turn = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
  // Pairs of radius and angle on a unit disc. The square root gives equal areas equal numbers of
  // points, and raising the disc onto the half sphere, as Around does, makes them dense near the
  // axis in proportion to the cosine.
  for (int i = 0; i < count; ++i) pattern.emplace_back(std::sqrt((i + 0.5f) / count), turn * i);
  return pattern;
}

// Turns a pair of radius and angle into a direction around `axis`, which must have length 1.
// Radius 0 gives the axis itself, radius 1 a direction at right angles to it.
Vec3 Around(Vec3 axis, Vec2 polar, float spin) {
  // The cross product of nearly parallel vectors is close to zero and cannot be normalized, so a
  // steep axis is crossed with another vector.
  const Vec3 side = Normalized(std::abs(axis.y) < 0.9f ? glm::cross(axis, kUp) : glm::cross(axis, kRight));
  const Vec3 other = glm::cross(axis, side);
  const float radius = polar.x, angle = polar.y + spin;
  return Normalized(axis * std::sqrt(std::max(0.0f, 1 - radius * radius)) +
                    (side * std::cos(angle) + other * std::sin(angle)) * radius);
}

// A number from 0 up to but not including 1 that depends on the texel alone. It turns the ray
// pattern differently for each texel, which trades visible bands for fine noise that Smoothed can
// even out.
float Hash(Vec2i texel) {
  std::uint32_t h = std::uint32_t(texel.x) * 73856093u ^ std::uint32_t(texel.y) * 19349663u;
  h = (h ^ h >> 13) * 0x5bd1e995u;
  // The upper 24 bits are kept because a float holds that many exactly.
  return float(h >> 8) / float(1 << 24);
}

struct Scene {
  std::vector<Solid> solids;
  Atmosphere atmosphere;
  std::optional<ProbeGrid> grid;
};

// A solid's chart and its place on a page. `solid` points into the Baker's scene, so the Baker
// must outlive it.
struct Chart {
  const Solid* solid;
  LightmapChart chart;
  int page = 0;
  Vec2i origin;
};

// Holds what the rays need. Texel and Probe change no member, which lets the worker threads share
// one Baker without a lock.
class Baker {
 public:
  Baker(Scene scene, std::vector<Vec3> corners)
      : scene_(std::move(scene)),
        caster_(std::move(corners)),
        toSun_(Normalized(scene_.atmosphere.sunDirection)),
        sky_(CosinePattern(kSkyRays)),
        sun_(CosinePattern(kSunRays)) {}

  // Gives the open share of the sun in x and of the sky in y, each from 0 to 1.
  Vec2 Texel(Vec3 at, Vec3 normal, Vec2i texel) const {
    const float spin = Hash(texel) * 2 * std::numbers::pi_v<float>;
    const Vec3 from = at + normal * kLift;
    int sunSeen = 0, skySeen = 0;
    // A face turned away from the sun gets none, and no rays are spent on it.
    if (glm::dot(normal, toSun_) > 0) {
      for (const Vec2& polar : sun_) {
        sunSeen += !caster_.Blocked(from, Around(toSun_, polar * kSunRadius, spin), kFarAway);
      }
    }
    // The pattern is already denser towards the normal, so each ray counts the same: 36 open rays
    // of 48 give 0.75.
    for (const Vec2& polar : sky_) skySeen += !caster_.Blocked(from, Around(normal, polar, spin), kSkyReach);
    return {float(sunSeen) / kSunRays, float(skySeen) / kSkyRays};
  }

  SphericalHarmonics Probe(Vec3 at, bool& inside) const {
    const Atmosphere& air = scene_.atmosphere;
    SphericalHarmonics light;
    int blocked = 0;
    static const std::vector<Vec3> directions = SpreadDirections(kProbeRays);
    for (const Vec3& direction : directions) {
      const bool shut = caster_.Blocked(at, direction, kSkyReach);
      blocked += shut;
      const float up = direction.y * 0.5f + 0.5f;
      const Color open{glm::mix(air.ambientGround.r, air.ambientSky.r, up),
                       glm::mix(air.ambientGround.g, air.ambientSky.g, up),
                       glm::mix(air.ambientGround.b, air.ambientSky.b, up)};
      // A blocked direction still gives 0.3 of the open colour, so a closed room is dim instead of
      // black.
      const Color seen = shut ? Color{open.r * 0.3f, open.g * 0.3f, open.b * 0.3f} : open;
      // Each ray stands for an equal part of the sphere's 4π, about 0.13 for 96 rays.
      light.AddSample(direction, seen, 4 * std::numbers::pi_v<float> / kProbeRays);
    }
    if (!caster_.Blocked(at, toSun_, kFarAway)) light.AddSample(toSun_, air.sun, std::numbers::pi_v<float>);
    // With 96 rays the limit is 86.4, so 87 blocked rays mark the probe as inside something.
    inside = blocked > kProbeRays * 0.9f;
    return light;
  }

  const Scene& Seen() const { return scene_; }

 private:
  // Members are initialized in this order, and toSun_ reads scene_, so scene_ must stay ahead of
  // it.
  Scene scene_;
  RayCaster caster_;
  Vec3 toSun_;
  std::vector<Vec2> sky_;
  std::vector<Vec2> sun_;
};

/// Rows of charts, tallest first, on as many pages as they need.
std::vector<Chart> PackCharts(std::vector<Chart> charts, int& pages) {
  // A stable sort keeps charts of equal height in their given order, so the layout does not depend
  // on the sorting algorithm.
  std::stable_sort(charts.begin(), charts.end(),
                   [](const Chart& a, const Chart& b) { return a.chart.size.y > b.chart.size.y; });
  pages = charts.empty() ? 0 : 1;
  Vec2i at{0, 0};
  int row = 0;
  for (Chart& chart : charts) {
    const Vec2i size = chart.chart.size;
    if (size.x > kPageSide || size.y > kPageSide) throw std::runtime_error("a chart does not fit a lightmap");
    // Moves down by the height of the finished row and starts the next row at height 0. A chart
    // 100 wide at x 1000 would end at 1100, past 1024, so it wraps.
    if (at.x + size.x > kPageSide) at = {0, at.y + std::exchange(row, 0)};
    // Checked after the wrap, since only then is the row known. Later charts in a row are no
    // taller than its first, so this only happens at the start of a row. Earlier pages are not
    // filled up afterwards.
    if (at.y + size.y > kPageSide) {
      ++pages;
      at = {0, 0};
      row = 0;
    }
    chart.page = pages - 1;
    chart.origin = at;
    at.x += size.x;
    row = std::max(row, size.y);
  }
  return charts;
}

/// Evens out the noise of the rays over a face, which keeps its edges where they are.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& open, Vec2i size) {
  // Written to a copy, because each texel needs its neighbours' values from before the smoothing.
  std::vector<Vec2> smooth(open.size());
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Vec2 sum(0);
      float weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          // Past the edge the nearest texel is counted again, so the weights always add up to 16.
          const Vec2i at = glm::clamp(Vec2i(x + dx, y + dy), Vec2i(0), size - 1);
          // Gives the texel itself 4, the ones beside, above and below it 2, and the corners 1.
          const float share = (dx == 0 ? 2.0f : 1.0f) * (dy == 0 ? 2.0f : 1.0f);
          sum += open[at.y * size.x + at.x] * share;
          weight += share;
        }
      }
      smooth[y * size.x + x] = sum / weight;
    }
  }
  return smooth;
}

/// Writes into `pixels` of a page `width` texels wide; charts never share a texel, so workers can share
/// pages.
void BakeChart(const Baker& baker, const Chart& chart, std::vector<std::uint8_t>& pixels, int width) {
  for (const LightmapChart::Face& face : chart.chart.faces) {
    const Vec2 inner = Vec2(face.size - LightmapChart::kBorder);
    std::vector<Vec2> open(std::size_t(face.size.x) * face.size.y);
    for (int y = 0; y < face.size.y; ++y) {
      for (int x = 0; x < face.size.x; ++x) {
        // Border texels take the light of the nearest place on the face.
        const Vec2 place = glm::clamp(Vec2(x, y) + 0.5f, Vec2(LightmapChart::kBorder) + 0.05f, inner - 0.05f);
        const Vec3 at = face.corner + place.x * face.across + place.y * face.down;
        // The hash takes the texel's position on the page, so faces of one chart do not repeat
        // each other's noise.
        open[y * face.size.x + x] = baker.Texel(at, face.normal, chart.origin + face.origin + Vec2i(x, y));
      }
    }
    open = Smoothed(open, face.size);
    for (int y = 0; y < face.size.y; ++y) {
      for (int x = 0; x < face.size.x; ++x) {
        const Vec2i texel = chart.origin + face.origin + Vec2i(x, y);
        const Vec2 seen = open[y * face.size.x + x];
        const std::size_t index = (std::size_t(texel.y) * width + texel.x) * 4;
        // Red holds the sun and green the sky. Both are averages of shares from 0 to 1, so the
        // rounded value fits a byte.
        pixels[index] = std::uint8_t(std::lround(seen.x * 255));
        pixels[index + 1] = std::uint8_t(std::lround(seen.y * 255));
        pixels[index + 2] = 0;
        pixels[index + 3] = 255;
      }
    }
  }
}

std::vector<SphericalHarmonics> BakeProbes(const Baker& baker, const ProbeGrid& grid) {
  std::vector<SphericalHarmonics> probes(grid.Size());
  std::vector<bool> inside(grid.Size());
  // `i` runs with x fastest, then y, then z. The steps to the neighbours further down rely on this
  // order.
  for (int z = 0, i = 0; z < grid.counts.z; ++z) {
    for (int y = 0; y < grid.counts.y; ++y) {
      for (int x = 0; x < grid.counts.x; ++x, ++i) {
        bool shut = false;
        probes[i] = baker.Probe(grid.At({x, y, z}), shut);
        inside[i] = shut;
      }
    }
  }
  // A probe inside a solid would darken what passes near it: it takes its open neighbours' light.
  const std::vector<SphericalHarmonics> baked = probes;
  for (int i = 0; i < grid.Size(); ++i) {
    if (!inside[i]) continue;
    SphericalHarmonics sum;
    int found = 0;
    for (const int step : {1, -1, grid.counts.x, -grid.counts.x, grid.counts.x * grid.counts.y,
                           -grid.counts.x * grid.counts.y}) {
      const int other = i + step;
      if (other < 0 || other >= grid.Size() || inside[other]) continue;
      // Reads from the copy, so a probe that was filled in does not pass its borrowed light on.
      sum += baked[other];
      ++found;
    }
    // A probe that finds no open neighbour keeps its own light.
    if (found > 0) probes[i] = sum * (1.0f / found);
  }
  return probes;
}

Scene LoadScene(const std::string& map) {
  ObjectBuilder(map, StillObjects(map), nullptr).Wake();
  Scene scene{.solids = MeshRenderer::CollectSolids()};
  // Solids without opaque faces neither cast shade nor get a chart, nor do they count in the
  // fingerprint.
  std::erase_if(scene.solids, [](const Solid& solid) { return !HasFaces(solid, Opacity::Opaque); });
  if (const Environment* environment = Environment::OfScene()) scene.atmosphere = environment->atmosphere;
  if (const LightProbeGroup* group = Singleton<LightProbeGroup>()) scene.grid = group->Grid();
  return scene;
}

// Writes out three world-space corners per triangle, the form in which RayCaster takes them.
std::vector<Vec3> Corners(const std::vector<Solid>& solids) {
  std::vector<Vec3> corners;
  for (const Solid& solid : solids) {
    const std::vector<MeshVertex>& vertices = solid.mesh->Vertices();
    for (const std::uint32_t index : solid.mesh->Indices()) {
      corners.push_back(solid.toWorld * Vec4(vertices[index].position, 1));
    }
  }
  return corners;
}

}  // namespace

MapLighting DescribeMap(const std::string& assetRoot, const std::string& map) {
  App app({.assetRoots = {assetRoot}});
  const Scene scene = LoadScene(map);
  // A map without a light probe group asks for no baked light, and the default result says so.
  if (!scene.grid) return {};
  Digest digest;
  digest.Add(scene.atmosphere).Add(scene.grid->origin).Add(scene.grid->counts).Add(scene.grid->spacing);
  // The ray settings go in too, so that changing one of these bakes every map anew.
  digest.Add(Vec3i(kSunRays, kSkyRays, kProbeRays)).Add(Vec2(kSunRadius, kSkyReach));
  for (const Solid& solid : scene.solids) digest.Add(solid.fingerprint).Add(solid.layer);
  return {true, RendererKeyText(digest.Result())};
}

BakedMap BakeMap(const std::string& assetRoot, const std::string& map, const std::string& folder) {
  App app({.assetRoots = {assetRoot}});
  Scene scene = LoadScene(map);
  // Throws when the map has no probe group, so callers ask DescribeMap first. The grid and the
  // corners are both taken before the scene is moved into the Baker.
  const ProbeGrid grid = scene.grid.value();
  std::vector<Vec3> corners = Corners(scene.solids);
  const Baker baker(std::move(scene), std::move(corners));

  std::vector<Chart> charts;
  for (const Solid& solid : baker.Seen().solids) {
    // A solid that yields no chart gets no lightmap, but its triangles are in the ray caster and
    // still cast shade.
    if (std::optional<LightmapChart> chart = LightmapChart::Of(*solid.mesh, solid.toWorld))
      charts.push_back({&solid, std::move(*chart)});
  }
  int pages = 0;
  charts = PackCharts(std::move(charts), pages);

  BakedMap baked;
  baked.lightmaps.assign(pages, Texture(Vec2i(kPageSide)));
  if (pages > 0) {
    int lowest = 0;
    for (const Chart& chart : charts) {
      if (chart.page == pages - 1) lowest = std::max(lowest, chart.origin.y + chart.chart.size.y);
    }
    // The last page is cut to its lowest chart, rounded up to a multiple of 4: 301 rows become
    // 304.
    baked.lightmaps.back() = Texture({kPageSide, (lowest + 3) / 4 * 4});
  }
  std::vector<std::vector<std::uint8_t>*> pixels;
  for (Texture& page : baked.lightmaps) {
    pixels.push_back(&page.EditPixels());
    // Texels outside all charts start as fully lit by sun and sky, so filtering across a chart's
    // edge does not pull in darkness.
    for (std::size_t i = 0; i < pixels.back()->size(); i += 4)
      (*pixels.back())[i] = (*pixels.back())[i + 1] = (*pixels.back())[i + 3] = 255;
  }
  // hardware_concurrency may return 0 when the number is unknown; there is still one worker then.
  const unsigned workers = std::max(1u, std::min(3u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned worker = 0; worker < workers; ++worker) {
    threads.emplace_back([&, worker] {
      // With three workers the first takes charts 0, 3, 6 and so on. No chart is taken twice, and
      // as the tallest come first, the big ones are spread among the workers.
      for (std::size_t i = worker; i < charts.size(); i += workers) {
        BakeChart(baker, charts[i], *pixels[charts[i].page], kPageSide);
      }
    });
  }
  // The threads hold references to local variables, so they must end before this function goes on
  // to return.
  for (std::thread& thread : threads) thread.join();

  LightingScenarioData& scenario = baked.scenario;
  for (int page = 0; page < pages; ++page)
    scenario.lightmaps.push_back(folder + "/" + std::to_string(page) + ".png");
  for (const Chart& chart : charts) {
    // Uses the page's real size, as the last page may be shorter. On a full page, a chart of 256
    // by 128 at (512, 0) gets scale (0.25, 0.125) and offset (0.5, 0).
    const Vec2 page(baked.lightmaps[chart.page].Size());
    const Vec2 scale = Vec2(chart.chart.size) / page, offset = Vec2(chart.origin) / page;
    scenario.rendererInfos.push_back({RendererKeyText(LightmapKey(*chart.solid->mesh, chart.solid->toWorld)),
                                      chart.page, Vec4(scale, offset)});
  }
  for (const SphericalHarmonics& probe : BakeProbes(baker, grid)) {
    scenario.lightProbes.push_back({{probe.coefficients.begin(), probe.coefficients.end()}});
  }
  return baked;
}

}  // namespace bake
