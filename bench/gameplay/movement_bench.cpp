/*
 * Times whole simulation steps while a character runs over a generated hilly mesh, and gives the
 * mean time of a frame. The benchmark builds the ground and the player before the clock starts,
 * then turns the player and steps the app in one timed loop. A check on height keeps a run that
 * lost the ground from being reported.
 */
#include <chrono>
#include <cmath>

#include "figure.h"
#include "gameplay/character/input/character_input_controller.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/types/type.h"

namespace {

using platform::Vec3;

/// Rolling ground of 51,200 triangles.
std::vector<Vec3> Hills() {
  // Neighbouring cells take a shared corner from this one function, so their edges meet exactly.
  const auto at = [](int x, int z) { return Vec3(x, std::sin(x * 0.3f) * std::cos(z * 0.2f), z); };
  std::vector<Vec3> corners;
  for (int x = -80; x < 80; ++x) {
    for (int z = -80; z < 80; ++z) {
      corners.insert(corners.end(),
                     {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
    }
  }
  return corners;
}

/// Whole frames of a game whose player runs in circles and never leaves the ground, which is the dear case.
void CharacterStep(benchmark::State& state) {
  constexpr int kFrames = 6000;
  platform::App app;
  platform::SceneObject::Create("Hills").Add<platform::MeshCollider>().SetTriangles(Hills());
  platform::SceneObject& body = platform::Template::Load("character/Body").Instantiate(Vec3(-20, 5, 0), {});
  auto& input = *body.Get<CharacterModule::CharacterInputController>();
  input.variables[CharacterModule::VariableType::MoovingDirection] = platform::kForward;
  app.Step();

  for ([[maybe_unused]] auto repetition : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      // The input stays forward while the heading grows by one each frame, which bends the run
      // into circles.
      body.SetEuler({0, static_cast<float>(frame), 0});
      app.Step();
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    // The height is a sine times a cosine, so the ground stays between -1 and 1; below -2 the body
    // is under it.
    if (body.Position().y < -2) return state.SkipWithError("the runner fell through the ground");
    bench::Report(state, {.name = "Character step", .unit = "µs", .under = 20}, spent.count() / kFrames);
  }
}
BENCHMARK(CharacterStep)->Iterations(1)->Repetitions(5);

}  // namespace
