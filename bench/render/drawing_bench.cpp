/*
 * Measures how many pictures a second the offscreen renderer gives while blocks of a three-floor
 * scene move. Setup builds the blocks and a camera; each iteration then lowers 30 blocks, steps
 * the app and draws a fresh plan of the scene.
 */
#include "figure.h"
#include "platform/base/clock.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/plan_scene.h"
#include "platform/scene/scene_object.h"

namespace bench {
namespace {

using namespace platform;

/// The worst that a map does: floors of single blocks, seen from above, of which some are always falling.
void FallingBlocks(benchmark::State& state) {
  constexpr int kSide = 40, kFloors = 3;
  App app;
  std::vector<SceneObject*> blocks;
  for (int i = 0; i < kSide * kSide * kFloors; ++i) {
    // Index 1641 gives cell (-19, -4, 1): column 1 less 20, one floor down at four cells a floor,
    // row 1.
    const Vec3i cell(i % kSide - kSide / 2, -i / (kSide * kSide) * 4, i / kSide % kSide);
    SceneObject& block = *blocks.emplace_back(&SceneObject::Create("Block"));
    block.SetPosition(Vec3(cell) * 2.1f);
    block.SetLocalScale({2, 0.5f, 2});
    block.Add<MeshRenderer>().SetMaterial(0, {.grid = 1});
  }
  SceneObject& eye = SceneObject::Create("Eye").Add<Camera>().Object();
  eye.SetPosition({0, 3, 0});
  eye.SetEuler({15, 0, 0});

  OffscreenRenderer renderer;
  // One picture is drawn before the clock starts, so the cost of the first is left out.
  renderer.Draw(PlanScene());
  const double start = SystemClock().Seconds();
  while (state.KeepRunning()) {
    for (int i = 0; i < 30; ++i) {
      // 37 shares no factor with 4,800, so the 30 picks of one step are 30 different blocks.
      SceneObject& block = *blocks[(Time::Frame() + i) * 37 % blocks.size()];
      block.SetPosition(block.Position() - kUp * 0.2f);
    }
    app.Step();
    renderer.Draw(PlanScene());
  }
  Report(state, {.name = "Pictures of 4,800 falling blocks, 1280x720", .unit = "a second", .atLeast = 60},
         static_cast<double>(state.iterations()) / (SystemClock().Seconds() - start));
}
BENCHMARK(FallingBlocks)->Iterations(60)->Repetitions(5);

}  // namespace
}  // namespace bench
