#include "platform/render/baked_lighting.h"

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/lightmap_chart.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/plan_scene.h"
#include "support/app_test.h"

namespace platform {
namespace {

Mat4 Placed(Vec3 position, Vec3 euler, Vec3 scale) { return Compose(position, FromEuler(euler), scale); }

TEST(LightmapChart, EveryFaceHasARectangleOfItsOwnOnWhichItsCornersLie) {
  MeshBuilder builder;
  builder.AddShape({.kind = ShapeKind::box});
  const std::shared_ptr<const Mesh> box = builder.Build();
  for (const Mat4& place :
       {Placed({0, 0, 0}, {}, {4, 1, 2}), Placed({5, -2, 9}, {0, 30, 10}, {-3, 0.5f, 60})}) {
    const LightmapChart chart = LightmapChart::Of(*box, place).value();
    ASSERT_EQ(chart.faces.size(), 6);
    for (std::size_t a = 0; a < chart.faces.size(); ++a) {
      const LightmapChart::Face& face = chart.faces[a];
      EXPECT_LE(std::max(face.size.x, face.size.y), LightmapChart::kLongestFace + 2 * LightmapChart::kBorder);
      EXPECT_TRUE(glm::all(glm::lessThanEqual(face.origin + face.size, chart.size)));
      for (std::size_t b = a + 1; b < chart.faces.size(); ++b) {
        const LightmapChart::Face& other = chart.faces[b];
        const bool apart = glm::any(glm::lessThanEqual(face.origin + face.size, other.origin)) ||
                           glm::any(glm::lessThanEqual(other.origin + other.size, face.origin));
        EXPECT_TRUE(apart) << a << " overlaps " << b;
      }
    }
    // The baker finds each corner's world place from its texel: the two must agree.
    const std::vector<MeshVertex>& vertices = box->Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vec3 world = place * Vec4(vertices[i].position, 1);
      const auto onIt = [&](const LightmapChart::Face& face) {
        const Vec2 at = chart.places[i] - Vec2(face.origin);
        return glm::distance(face.corner + at.x * face.across + at.y * face.down, world) < 1e-3f;
      };
      EXPECT_TRUE(std::ranges::any_of(chart.faces, onIt)) << "corner " << i;
    }
  }
  builder.paint.smooth = true;
  builder.AddShape({.kind = ShapeKind::sphere, .segments = 8});
  EXPECT_FALSE(LightmapChart::Of(*builder.Build(), Mat4()));
}

TEST(SphericalHarmonics, AnEvenSkyAndASunGiveTheLightThatASurfaceFacingThemSees) {
  SphericalHarmonics sky;
  constexpr int kSamples = 2000;
  const float turn = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
  for (int i = 0; i < kSamples; ++i) {
    const float y = 1 - (i + 0.5f) * 2 / kSamples, ring = std::sqrt(1 - y * y);
    sky.AddSample({std::cos(turn * i) * ring, y, std::sin(turn * i) * ring}, {0.5f, 0.25f, 1},
                  4 * std::numbers::pi_v<float> / kSamples);
  }
  for (const Vec3& normal : {kUp, -kUp, kRight, Normalized(Vec3(1, 2, 3))}) {
    const Color light = sky.Irradiance(normal);
    EXPECT_NEAR(light.r, 0.5f, 0.01f);
    EXPECT_NEAR(light.b, 1, 0.01f);
  }
  SphericalHarmonics sun;
  sun.AddSample(kUp, {1, 1, 1}, std::numbers::pi_v<float>);
  EXPECT_NEAR(sun.Irradiance(kUp).r, 1, 0.15f);
  EXPECT_NEAR(sun.Irradiance(Normalized(Vec3(1, 1, 0))).r, std::sqrt(0.5f), 0.15f);
  EXPECT_LT(sun.Irradiance(-kUp).r, 0.1f);
}

TEST(BakedLighting, ProbesMustMatchTheGridAndBlendBetweenNeighbours) {
  const App app;
  BakedLighting& lighting = BakedLighting::Current();
  SphericalHarmonics dark, bright;
  bright.AddSample(kUp, {1, 1, 1}, 4 * std::numbers::pi_v<float>);
  EXPECT_FALSE(lighting.SetProbes({dark, bright}));
  lighting.SetProbeGrid(ProbeGrid{.origin = {0, 0, 0}, .counts = {2, 1, 1}, .spacing = 4});
  EXPECT_FALSE(lighting.SetProbes({dark}));
  EXPECT_FALSE(lighting.ProbeAt({}));
  ASSERT_TRUE(lighting.SetProbes({dark, bright}));
  const auto brightness = [&](Vec3 at) { return lighting.ProbeAt(at)->coefficients[0]; };
  EXPECT_FLOAT_EQ(brightness({1, 0, 0}), bright.coefficients[0] * 0.25f);
  EXPECT_FLOAT_EQ(brightness({9, 5, -3}), bright.coefficients[0]);  // Held to the grid.
  EXPECT_FLOAT_EQ(brightness({-9, 0, 0}), 0);
}

class BakedDrawing : public support::AppTest {
 protected:
  BakedDrawing() {
    Screen::SetSize({32, 32});
    Spawn(R"({"position": [0, 6, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}})");
    floor.SetLocalScale({8, 1, 8});
    floor.Add<MeshRenderer>().SetMaterial(0, {.color = {0.8f, 0.8f, 0.8f}});
    Step();
  }

  float Middle() { return renderer.Picture(PlanScene()).At({16, 16}).g; }

  void Shade(std::uint8_t sun, std::uint8_t sky) {
    Texture page({4, 4});
    std::vector<std::uint8_t>& pixels = page.EditPixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
      pixels[i] = sun, pixels[i + 1] = sky, pixels[i + 3] = 255;
    BakedLighting::Current().SetLightmaps({{.color = std::make_shared<const Texture>(page)}});
  }

  SceneObject& floor = SceneObject::Create("Floor");
  OffscreenRenderer renderer;
};

TEST_F(BakedDrawing, ALightmapShadesWhatHasAPlaceInItAndNothingElse) {
  const float plain = Middle();
  Shade(255, 255);
  EXPECT_NEAR(Middle(), plain, 0.02f);  // Without a place in it, the floor is drawn as before.
  floor.Get<MeshRenderer>()->SetLightmap(0, {1, 1, 0, 0});
  EXPECT_NEAR(Middle(), plain, 0.03f);
  Shade(0, 255);
  const float shaded = Middle();
  EXPECT_LT(shaded, plain - 0.1f);
  Shade(0, 0);
  EXPECT_LT(Middle(), shaded - 0.05f);
  floor.Get<MeshRenderer>()->SetLightmap(1, {1, 1, 0, 0});  // No such lightmap: drawn as before.
  EXPECT_NEAR(Middle(), plain, 0.02f);
}

}  // namespace
}  // namespace platform
