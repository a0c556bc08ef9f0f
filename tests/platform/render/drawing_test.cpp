#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/image_formats.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/plan_scene.h"
#include "platform/render/prepared_texture.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/assets/resources.h"
#include "support/app_test.h"

namespace platform {
namespace {

class Drawing : public support::AppTest {
 protected:
  Drawing() { Screen::SetSize({64, 64}); }

  SceneObject& Block(Vec3 position, Color color) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPosition(position);
    block.Add<MeshRenderer>().SetMaterial(0, {.color = color, .emission = 1});
    return block;
  }

  Texture Picture(std::vector<Quad> quads = {}) {
    PicturePlan plan = PlanScene();
    plan.drawLists = {{std::move(quads)}};
    return renderer.Picture(plan);
  }

  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlack{0, 0, 0};
  Camera& camera = *Spawn(R"({"components": {"Camera": {"backdrop": "color"}}})").Get<Camera>();
  OffscreenRenderer renderer;
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndNearerOnesHideThem) {
  SceneObject& far = Block({2, 2, 6}, kRed);
  const Vec3 place = camera.WorldToScreen(far.Position());
  EXPECT_GT(place.x, 45);
  EXPECT_GT(place.y, 45);
  const Vec2i pixel(place.x, 64 - place.y);
  EXPECT_EQ(Picture().At(pixel), kRed);
  EXPECT_EQ(Picture().At({32, 32}), kBlack);

  SceneObject& near = Block({1, 1, 3}, kGreen);
  near.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Picture().At(pixel), kGreen);
  near.Get<MeshRenderer>()->SetTint(Color().WithAlpha(0.5f));
  EXPECT_NEAR(Picture().At(pixel).r, 0.5f, 0.01f);
  near.layer = 3;
  camera.layers = LayerMask::All().Without(3);
  EXPECT_EQ(Picture().At(pixel), kRed);

  EXPECT_TRUE(camera.Sees(far.Get<MeshRenderer>()->WorldBounds()));
  far.SetPosition({0, 0, -6});
  EXPECT_FALSE(camera.Sees(far.Get<MeshRenderer>()->WorldBounds()));
  EXPECT_EQ(Picture().At(pixel), kBlack);
}

TEST_F(Drawing, AChangeRebuildsOnlyItsOwnCellAndWhatMovesNone) {
  std::vector<SceneObject*> blocks;
  for (int i = 0; i < 1024; ++i) blocks.push_back(&Block(Vec3(i % 32 - 16, -3, 32 + (i >> 5)), kRed));
  for (int i = 0; i < 100; ++i) Block(Vec3(i, 0, -50), kRed);
  EXPECT_EQ(renderer.Draw(PlanScene()).batchesBuilt, 4);
  const Renderer::Cost still = renderer.Draw(PlanScene());
  EXPECT_EQ(still.batchesBuilt, 0);
  EXPECT_LE(still.drawCalls, 16);
  EXPECT_LE(still.triangles, 1024 * 8);

  blocks[5]->Destroy();
  Step();
  EXPECT_EQ(renderer.Draw(PlanScene()).batchesBuilt, 1);
  for (int picture = 0; picture < 3; ++picture) {
    blocks[6]->SetPosition(blocks[6]->Position() + kUp);
    EXPECT_EQ(renderer.Draw(PlanScene()).batchesBuilt, picture == 0 ? 1 : 0);
  }
}

TEST_F(Drawing, QuadsAreRoundedClippedAndShowAPreviewUpright) {
  const Rect screen{{0, 0}, {64, 64}};
  Texture picture = Picture({{.rect = screen,
                              .top = kRed,
                              .bottom = kRed,
                              .radius = 20,
                              .outline = 4,
                              .clip = Rect{{0, 10}, {64, 54}}}});
  EXPECT_EQ(picture.At({32, 1}), kRed);
  for (const Vec2i& empty : {Vec2i(1, 1), Vec2i(32, 32), Vec2i(32, 62)}) EXPECT_EQ(picture.At(empty), kBlack);

  camera.textureSize = {32, 32};
  camera.backdrop = Backdrop::none;
  Block({0, 1, 3}, kGreen);
  picture = Picture({{.rect = screen, .top = kRed, .bottom = kRed},
                     {.rect = screen, .texture = camera.Target(), .region = {{0, 0}, {32, 32}}}});
  EXPECT_EQ(picture.At({32, 12}), kGreen);
  EXPECT_EQ(picture.At({32, 52}), kRed);
  EXPECT_EQ(DecodePng(EncodePng(picture))->Pixels(), picture.Pixels());
}

TEST_F(Drawing, AnAtlasIsDrawnFromItsPreparedTextureOrBlankWhenThatIsDamaged) {
  Texture white({64, 64});
  for (std::size_t i = 0; i < white.Pixels().size(); ++i) white.EditPixels()[i] = 255;
  const std::string prepared = PrepareTexture(white);
  Resources::Mount("Good.atlas", R"({"size": [64, 64], "sprites": {"all": [0, 0, 64, 64]}})");
  Resources::Mount("Good.texture", prepared);
  Resources::Mount("Cut.atlas", R"({"size": [64, 64], "sprites": {"all": [0, 0, 64, 64]}})");
  Resources::Mount("Cut.texture", prepared.substr(0, prepared.size() / 2));

  const Rect screen{{0, 0}, {64, 64}};
  for (const std::string atlas : {"Good", "Cut"}) {
    const Sprite sprite = SpriteAtlas::Load(atlas)->Find("all");
    const Texture picture = Picture({{.rect = screen, .texture = sprite.texture, .region = sprite.region}});
    EXPECT_EQ(picture.At({32, 32}), atlas == "Good" ? Color(1, 1, 1) : kBlack) << atlas;
  }
  EXPECT_EQ(TakeErrors(), "Cut.texture: cut short\n");
}

using DrawingAssets = support::AppTest;

TEST_F(DrawingAssets, AModelFillsOnlyTheSlotsThatAreNotSet) {
  const MeshRenderer& renderer = *Spawn(R"({"components": {"MeshRenderer": {"material": "#FF0000", "model": {
    "materials": ["#00FF00", "#0000FF"], "pieces": [{"position": [2, 0, 0], "slot": 1, "mirror": true}]}}}})")
                                      .Get<MeshRenderer>();
  EXPECT_EQ(renderer.Materials().at(0).color.Hex(), "FF0000FF");
  EXPECT_EQ(renderer.Materials().at(1).color.Hex(), "0000FFFF");
  EXPECT_EQ(renderer.WorldBounds().Size(), Vec3(5, 1, 1));

  EXPECT_THAT([&] { Spawn(R"({"components": {"MeshRenderer": {"model": {"pieces": [{"slot": 2}]}}}})"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no material for slot 2")));
}

TEST_F(DrawingAssets, TheBuildPacksTheIconsReadyToDraw) {
  const Sprite plus = SpriteAtlas::Load("UIElements")->Find("plus");
  const std::string bytes = Resources::ReadBytes(plus.texture->PreparedFile()).value_or("");
  const std::optional<PreparedLayout> layout = ReadPreparedLayout(bytes, nullptr);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->sizes.front(), plus.texture->Size());
  EXPECT_EQ(layout->sizes.size(), std::size_t{kPreparedLevels});
  EXPECT_EQ(layout->FileSize(), bytes.size());
  const auto alphaAt = [&](Vec2 place) {
    const Vec2i pixel(plus.region.min + place * plus.region.size);
    return static_cast<std::uint8_t>(
        bytes[kPreparedHeaderSize + 4 * (pixel.y * layout->sizes[0].x + pixel.x) + 3]);
  };
  EXPECT_EQ(alphaAt({0.5f, 0.5f}), 255);
  EXPECT_EQ(alphaAt({0.25f, 0.25f}), 0);

  EXPECT_FALSE(SpriteAtlas::Load("UIElements")->Find("nothing"));
  EXPECT_FALSE(SpriteAtlas::Load("Nothing"));
  EXPECT_THROW(plus.texture->Pixels(), std::logic_error);
}

TEST(PreparedTexture, HoldsThePremultipliedPictureAndItsHalvedLevels) {
  Texture picture({3, 2});
  const std::vector<Pixel> pixels = {{200, 100, 50, 255}, {255, 255, 255, 0}, {100, 100, 100, 128},
                                     {200, 100, 50, 255}, {0, 0, 0, 255},     {10, 20, 30, 255}};
  for (std::size_t i = 0; i < pixels.size(); ++i)
    std::copy_n(pixels[i].begin(), 4, &picture.EditPixels()[4 * i]);

  const std::string bytes = PrepareTexture(picture);
  std::string error;
  const std::optional<PreparedLayout> layout = ReadPreparedLayout(bytes, &error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->sizes, (std::vector<Vec2i>{{3, 2}, {1, 1}, {1, 1}}));
  EXPECT_EQ(layout->FileSize(), bytes.size());
  const auto at = [&](int level, int index) {
    return static_cast<std::uint8_t>(bytes.at(layout->offsets[level] + index));
  };
  EXPECT_EQ(at(0, 4), 0);   // a clear pixel keeps no colour
  EXPECT_EQ(at(0, 8), 50);  // 100 at half alpha
  EXPECT_EQ(at(0, 11), 128);
  EXPECT_EQ(at(1, 0), (200 + 0 + 200 + 0 + 2) / 4);  // the first two columns of both rows
  EXPECT_EQ(at(1, 3), (255 + 0 + 255 + 255 + 2) / 4);
  EXPECT_EQ(at(2, 3), at(1, 3));

  std::string huge = bytes;
  huge[5] = '\x7f';  // wider than any texture
  for (const std::string& damaged : {bytes.substr(0, 12), "PNG" + bytes.substr(3), huge, std::string()}) {
    EXPECT_FALSE(ReadPreparedLayout(damaged, &error)) << damaged.size();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace platform
