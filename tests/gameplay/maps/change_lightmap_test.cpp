/*
 * Applies baked lighting scenarios through ChangeLightmap and reads the result back from the
 * global BakedLighting state and from the renderers. Small pictures mounted in memory stand for
 * the lightmaps in the first two tests, which cover the choice of maps, the placement of renderers
 * and the rule of one instance. The last test loads the real courses and compares the number of
 * lit renderers with the number recorded in the scenario. Since lighting and log outlive a single
 * load, results have to be read before the next load or clear.
 */
#include "gameplay/maps/change_lightmap.h"

#include "gameplay/maps/static_batcher.h"
#include "platform/render/baked_lighting.h"
#include "platform/render/image_formats.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace Lighting {
namespace {

using platform::BakedLighting;
using platform::MeshRenderer;

class Scenario : public support::AppTest {
 protected:
  // Every picture is 4 x 4, which makes the size of a stack of them easy to predict.
  Scenario() {
    for (const char* name : {"a.png", "b.png", "dir.png", "mask.png"})
      platform::Resources::Mount(std::string("light/") + name,
                                 platform::EncodePng(platform::Texture({4, 4})));
  }

  // Joins the warnings held in the log without removing them, so a caller that checks several
  // loads must clear the log in between.
  std::string Warnings() const {
    std::string warnings;
    for (const auto& [level, text] : app->Log().Lines()) {
      if (level == platform::LogLevel::Warning) warnings += text + "\n";
    }
    return warnings;
  }
};

TEST_F(Scenario, ColourMapsComeAloneInModeZeroAndShadowMasksOnlyWhereGiven) {
  struct Case {
    int mode;
    std::vector<bool> directions;
    std::vector<bool> masks;
  };
  // Both cases supply two direction maps but one shadow mask. Mode 0 therefore has to ignore
  // directions that are present, and in both modes the second record has to cope with a mask list
  // that is too short.
  for (const Case& test : {Case{0, {false, false}, {true, false}}, Case{1, {true, true}, {true, false}}}) {
    ChangeLightmap& change = Spawn(R"({"name": "Scenario"})").Add<ChangeLightmap>();
    change.lightingScenariosData = {.lightmaps = {"light/a.png", "light/b.png"},
                                    .lightmapsDir = {"light/dir.png", "light/dir.png"},
                                    .lightmapsShadow = {"light/mask.png"},
                                    .lightmapsMode = test.mode};
    // The component is added in code and filled by hand, so the load is called directly instead of
    // waiting for loadOnAwake.
    change.Load();
    const std::vector<BakedLighting::Lightmap>& records = BakedLighting::Current().Lightmaps();
    ASSERT_EQ(records.size(), 2);
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_TRUE(records[i].color);
      EXPECT_EQ(bool(records[i].direction), test.directions[i]) << test.mode << " " << i;
      EXPECT_EQ(bool(records[i].shadowMask), test.masks[i]) << test.mode << " " << i;
    }
    // The two 4 x 4 colour maps lie one above the other: width 4, height 4 + 4 = 8.
    EXPECT_EQ(BakedLighting::Current().Stack()->Size(), platform::Vec2i(4, 8));
  }
  // No probes in the scene: the scenario's are refused with a warning, and the rest is applied.
  EXPECT_THAT(Warnings(), testing::HasSubstr(
                              "Warning, error when trying to load lightprobes for scenario LightMapData_1"));
}

TEST_F(Scenario, RenderersGetTheirPlaceUnlessStaticallyBatchedAndASecondComponentGoesAway) {
  // Pad starts two levels down, under Group, so that the parent check after the frame can tell
  // whether the batcher moved it.
  platform::SceneObject& batch = Spawn(R"({"name": "Still", "components": {"StaticBatcher": {}},
      "children": [{"name": "Group", "children": [{"name": "Pad", "components": {"MeshRenderer": {}}}]}]})");
  platform::SceneObject& loose =
      Spawn(R"({"name": "Loose", "position": [3, 0, 0], "components": {"MeshRenderer": {}}})");
  Step();
  MeshRenderer& pad = *batch.Find("Pad")->Get<MeshRenderer>();
  EXPECT_EQ(pad.Object().Parent(), &batch);  // The batcher flattened what was below it.
  // A number above zero marks a renderer as batched; without it the skipping below would not be
  // put to the test.
  ASSERT_GT(pad.StaticBatch(), 0);

  // Both renderers are given the same scale of 0.5 and offset of 0.25, so a difference in the
  // outcome can come only from the batching.
  const auto info = [](const MeshRenderer& renderer, int index) {
    return platform::RendererInfo{
        platform::RendererKeyText(renderer.LightmapKey()), index, {0.5f, 0.5f, 0.25f, 0}};
  };
  ChangeLightmap& first = Spawn(R"({"name": "First"})").Add<ChangeLightmap>();
  first.verbose = true;
  first.lightingScenariosData = {
      .rendererInfos = {info(pad, 0), info(*loose.Get<MeshRenderer>(), 0), {"0000000000000000", 0, {}}},
      .lightmaps = {"light/a.png"}};
  first.Load();
  EXPECT_EQ(pad.LightmapIndex(), 0);
  // The batched renderer takes the lightmap index but keeps the neutral scale of 1 and offset of
  // 0.
  EXPECT_EQ(pad.LightmapScaleOffset(), platform::Vec4(1, 1, 0, 0));
  EXPECT_EQ(loose.Get<MeshRenderer>()->LightmapScaleOffset(), platform::Vec4(0.5f, 0.5f, 0.25f, 0));
  EXPECT_TRUE(std::ranges::any_of(app->Log().Lines(), [](const auto& line) {
    return line.text == "Object Pad is part of static batch, skipping lightmap offset and scale.";
  }));
  EXPECT_EQ(ChangeLightmap::Instance(), &first);

  // A second one with loadOnAwake applies its scenario once, and leaves.
  Spawn(R"({"name": "Second", "components": {"ChangeLightmap": {
      "loadOnAwake": true, "lightingScenariosData": {"lightmaps": ["light/a.png", "light/b.png"]}}}})");
  // Read before the next frame: two records instead of the first scenario's one show that the load
  // happened while the object was being spawned.
  EXPECT_EQ(BakedLighting::Current().Lightmaps().size(), 2);
  Step();
  // The surplus component is gone after one frame, and the instance is still the first one,
  // although the lighting now comes from the second.
  EXPECT_EQ(platform::FindAll<ChangeLightmap>(true).size(), 1);
  EXPECT_EQ(ChangeLightmap::Instance(), &first);
}

TEST_F(Scenario, EveryShippedCourseFindsEachRendererOfItsBakedScenario) {
  for (const std::string course :
       {"FirstCourse", "SkyLift", "LongFall", "SteppingStones", "Terraces", "Ferries", "SurfLine",
        "Switchback", "Loop", "TheLeap", "Slalom", "Shuttles"}) {
    platform::Scenes::Load(course);
    Step(2);
    const ChangeLightmap* change = ChangeLightmap::Instance();
    ASSERT_TRUE(change) << course;
    const std::vector<platform::RendererInfo>& infos = change->lightingScenariosData.rendererInfos;
    // Guards the comparison of counts below, which an empty scenario with no lit renderers would
    // also satisfy.
    EXPECT_GT(infos.size(), 10) << course;
    const auto lit =
        std::ranges::count_if(platform::FindAll<MeshRenderer>(true),
                              [](const MeshRenderer* renderer) { return renderer->LightmapIndex() >= 0; });
    // A smaller count means that a recorded renderer was not found or shares its key; a larger one
    // means that a renderer is lit without a record.
    EXPECT_EQ(lit, std::ssize(infos)) << course;
    EXPECT_TRUE(BakedLighting::Current().ProbeAt({}));
    EXPECT_EQ(Warnings(), "") << course;
    // Without this a warning from one course would be blamed on the courses after it.
    app->Log().Clear();
  }
}

}  // namespace
}  // namespace Lighting
