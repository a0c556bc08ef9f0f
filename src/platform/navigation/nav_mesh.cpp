/*
 * Turns triangles into a Detour navigation mesh and answers point and path queries on it. Build
 * hands the corners to Bake, which rasterizes them with Recast and returns one block of tile data,
 * then gives that block to the mesh and ties a query to it. FromColliders gathers triangles and
 * passes them to Build. NearestPoint and FindPath first snap positions to polygons through the
 * shared filter, then work on polygon references, where 0 means nothing was found.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>

#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr unsigned short kWalkable = 1;  ///< The first area, which every query includes.
constexpr int kMaxPolys = 512;

template <class T, void (*Free)(T*)>
struct Freed {
  void operator()(T* value) const { Free(value); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Free>>;

// A bare pair without a destructor: whoever receives it must pass the data on to a mesh or release
// it with dtFree.
struct Built {
  unsigned char* data = nullptr;
  int size = 0;
};

// The steps of the library's own solo build: voxels, the walkable spans, regions, outlines, polygons.
std::optional<Built> Bake(std::span<const Vec3> corners, const NavMeshSettings& settings) {
  const int triangles = static_cast<int>(corners.size() / 3);
  if (triangles == 0) return std::nullopt;
  std::vector<float> vertices;
  vertices.reserve(corners.size() * 3);
  for (const Vec3& corner : corners) vertices.insert(vertices.end(), {corner.x, corner.y, corner.z});
  std::vector<int> indices(corners.size());
  for (std::size_t index = 0; index < indices.size(); ++index) indices[index] = static_cast<int>(index);

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.maxSlope;
  // Height and radius round up and climb rounds down, so sampling errs on the side of more
  // clearance. With the defaults, 1.8 / 0.2 gives 9 cells of height, 0.5 / 0.2 = 2.5 gives 2 cells
  // of climb, and 0.4 / 0.25 = 1.6 gives 2 cells of radius.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12 / config.cs);
  config.maxSimplificationError = 1.3f;
  // Areas count cells, so they shrink with the cell size: at 0.25 units, 64 cells are 4 square
  // units, and smaller isolated regions are dropped.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = config.cs * 6;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(vertices.data(), static_cast<int>(corners.size()), config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                     config.cs, config.ch))
    return std::nullopt;
  // Zero marks a triangle as not walkable; the next call raises only those within the slope limit
  // whose corners wind so that they face up.
  std::vector<unsigned char> areas(triangles, 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(),
                          static_cast<int>(corners.size()), indices.data(), triangles, areas.data());
  if (!rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(corners.size()), indices.data(),
                            areas.data(), triangles, *solid, config.walkableClimb))
    return std::nullopt;
  // This has to come before the ledge filter, whose verdict on a span it would otherwise override.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  // Erosion comes before the regions are built, so that they already keep the walker's radius from
  // walls and edges.
  if (!compact ||
      !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
      !rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
    return std::nullopt;
  const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    return std::nullopt;
  const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
  if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
      polygons->npolys == 0)
    return std::nullopt;
  const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                        config.detailSampleMaxError, *detail))
    return std::nullopt;
  // A polygon without a flag is skipped by the query filter, so without this loop no search would
  // find anything.
  for (int poly = 0; poly < polygons->npolys; ++poly) {
    if (polygons->areas[poly] == RC_WALKABLE_AREA) polygons->flags[poly] = kWalkable;
  }

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units, unlike their counterparts in the Recast config, which count
  // cells.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  Built built;
  // The call copies the meshes into one new block, so the buffers above can go when this returns.
  if (!dtCreateNavMeshData(&params, &built.data, &built.size)) return std::nullopt;
  return built;
}

}  // namespace

// The query points into the mesh, so it is declared after it and destroyed first.
struct NavMesh::Detail {
  Owned<dtNavMesh, dtFreeNavMesh> mesh{dtAllocNavMesh()};
  Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;
};

NavMesh::NavMesh(std::unique_ptr<Detail> detail) : detail_(std::move(detail)) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(std::span<const Vec3> corners, const NavMeshSettings& settings) {
  const std::optional<Built> built = Bake(corners, settings);
  if (!built) return nullptr;
  auto detail = std::make_unique<Detail>();
  // The flag hands the block to the mesh only when init succeeds. After a failure it is still ours
  // to free; after success it goes with the mesh, as in the return below.
  if (!detail->mesh || dtStatusFailed(detail->mesh->init(built->data, built->size, DT_TILE_FREE_DATA))) {
    dtFree(built->data);
    return nullptr;
  }
  if (!detail->query || dtStatusFailed(detail->query->init(detail->mesh.get(), 2048))) return nullptr;
  detail->filter.setIncludeFlags(kWalkable);
  std::unique_ptr<NavMesh> mesh(new NavMesh(std::move(detail)));
  mesh->searchHeight_ = settings.agentHeight;
  return mesh;
}

std::unique_ptr<NavMesh> NavMesh::FromColliders(const NavMeshSettings& settings) {
  std::vector<Vec3> corners;
  for (const Collider* collider : FindAll<Collider>()) {
    if (collider->isTrigger || collider->Roaming() || !collider->Running()) continue;
    for (const Face& face : collider->BuildVolume().Faces())
      corners.insert(corners.end(), {Vec3(face.a), Vec3(face.b), Vec3(face.c)});
  }
  return Build(corners, settings);
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius) const {
  const float extents[3] = {radius, radius, radius};
  dtPolyRef poly = 0;
  float nearest[3];
  // Finding nothing still counts as success, so the zero reference has to be tested as well.
  if (dtStatusFailed(detail_->query->findNearestPoly(&point.x, extents, &detail_->filter, &poly, nearest)) ||
      poly == 0)
    return std::nullopt;
  return Vec3(nearest[0], nearest[1], nearest[2]);
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const dtNavMeshQuery& query = *detail_->query;
  // Half sizes: the search reaches 2 units to each side and one agent height up and down.
  const float extents[3] = {2, searchHeight_, 2};
  dtPolyRef startPoly = 0;
  dtPolyRef endPoly = 0;
  float start[3];
  float end[3];
  query.findNearestPoly(&from.x, extents, &detail_->filter, &startPoly, start);
  query.findNearestPoly(&to.x, extents, &detail_->filter, &endPoly, end);
  if (startPoly == 0) return {};
  if (endPoly == 0) {
    // Far from the mesh: aim at it from above and below within a wider reach.
    const float wide[3] = {32, 32, 32};
    query.findNearestPoly(&to.x, wide, &detail_->filter, &endPoly, end);
    if (endPoly == 0) return {};
  }
  // A longer way is cut off at 512 polygons and then treated like an unreachable goal.
  dtPolyRef polys[kMaxPolys];
  int polyCount = 0;
  // A goal that cannot be reached is a success that ends nearest to it.
  if (dtStatusFailed(
          query.findPath(startPoly, endPoly, start, end, &detail_->filter, polys, &polyCount, kMaxPolys)) ||
      polyCount == 0)
    return {};
  float reached[3];
  rcVcopy(reached, end);
  // The last polygon differs from the goal's when the way is partial; the end is then pulled onto
  // that polygon, or the straight path would aim at a point outside it.
  if (polys[polyCount - 1] != endPoly) query.closestPointOnPoly(polys[polyCount - 1], end, reached, nullptr);
  float corners[kMaxPolys * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query.findStraightPath(start, reached, polys, polyCount, corners, nullptr, nullptr,
                                            &cornerCount, kMaxPolys)))
    return {};
  std::vector<Vec3> path;
  for (int corner = 0; corner < cornerCount; ++corner)
    path.emplace_back(corners[corner * 3], corners[corner * 3 + 1], corners[corner * 3 + 2]);
  return path;
}

}  // namespace platform
