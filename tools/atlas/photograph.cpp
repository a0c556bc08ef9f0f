/*
 * Turns a JSON description into a plan for one picture. The constructor reads the description into
 * a Setup, gathers the objects it names, strips them to what is drawn, wakes them, and collects
 * their solids before aiming a camera at them. That order matters: voxel models must be built
 * before solids are collected, and framing needs the solids. Fingerprint sums up the finished plan
 * without drawing it.
 */
#include "photograph.h"

#include "platform/render/camera.h"
#include "platform/render/digest.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets/expansion.h"
#include "platform/scene/assets/object_builder.h"
#include "platform/scene/types/type.h"
#include "platform/voxel/voxel_world.h"

namespace atlas {
namespace {

using namespace platform;

// What the description may say. A scene, an object and a model can be given together, and all of
// them then stand in the same picture.
struct Setup {
  static void Describe(Type<Setup>& type) {
    type.Field("size", &Setup::size)
        .Field("scene", &Setup::scene)
        .Field("object", &Setup::object)
        .Field("model", &Setup::model)
        .Field("sky", &Setup::sky)
        .Field("fieldOfView", &Setup::fieldOfView)
        .Field("position", &Setup::position)
        .Field("lookAt", &Setup::lookAt)
        .Field("angles", &Setup::angles)
        .Field("zoom", &Setup::zoom)
        .Field("layers", &Setup::layers);
  }

  Vec2i size{192};
  std::string scene;
  Json object;
  std::string model;
  std::optional<bool> sky;  ///< By default only a scene has one.
  std::optional<float> fieldOfView;
  std::optional<Vec3> position;  ///< Without it, the camera backs away until everything fits.
  std::optional<Vec3> lookAt;
  Vec3 angles{18, 205, 0};
  float zoom = 1;
  LayerMask layers = LayerMask::All();
};

/// A voxel model that the scene's model placer builds once the game runs.
struct PlacedModel {
  static void Describe(Type<PlacedModel>& type) {
    type.Field("Model", &PlacedModel::model).Field("Position", &PlacedModel::position);
  }

  std::string model;
  Vec3 position;
};

// Strips an object and its children down to the components listed here. The spawner's models are
// noted first, because the erasing below removes the spawner too. Their positions are taken as
// written, without the transform of the object that holds the spawner.
void KeepOnlyLooks(Json& object, std::vector<PlacedModel>& models, const Reader& description) {
  if (Json* components = object.Find("components")) {
    if (const Json* spawner = components->Find("ModelSpawner")) {
      for (const Json& entry : (*spawner)["ModelsList"].Items()) {
        std::string error;
        std::optional<PlacedModel> placed = FromJson<PlacedModel>(entry, &error);
        // `placed` is not checked again, so this counts on Fail not returning.
        if (!placed) description["scene"].Fail("a voxel model: " + error);
        models.push_back(*placed);
      }
    }
    std::erase_if(components->EditMembers(), [](const auto& component) {
      return component.first != kTypeName<MeshRenderer> && component.first != kTypeName<Environment> &&
             component.first != kTypeName<voxel::VoxelWorld>;
    });
  }
  if (Json* children = object.Find("children")) {
    for (Json& child : children->EditItems()) KeepOnlyLooks(child, models, description);
  }
}

Json::Array Subjects(const Setup& setup, const Reader& description, std::vector<PlacedModel>& models) {
  Json::Array objects;
  if (!setup.scene.empty()) {
    const Document* scene = Resources::Find(setup.scene);
    if (!scene) description["scene"].Fail("there is no such scene");
    objects = ExpandScene(*scene);
  }
  if (!setup.object.IsNull()) objects.push_back(ExpandTemplate(description["object"]));
  // A bare model is wrapped in an object with a MeshRenderer, so that it takes the same way
  // through KeepOnlyLooks and ObjectBuilder as the rest.
  if (!setup.model.empty()) {
    objects.emplace_back().Set("components", {}).Set(kTypeName<MeshRenderer>, {}).Set("model", setup.model);
  }
  for (Json& object : objects) KeepOnlyLooks(object, models, description);
  return objects;
}

/// Moves the camera, keeping its direction, to where the solids just fill the picture.
void FrameAll(Camera& camera, const std::vector<Solid>& solids, const Setup& setup) {
  constexpr float kFill = 0.9f;
  // The rotation must be set before this call. Undoing it on every point leaves the camera looking
  // along an axis, so that width, height and depth can be read off as x, y and z.
  const Quat rotation = camera.Object().Rotation();
  std::vector<Vec3> points;
  for (const Solid& solid : solids) {
    for (const MeshVertex& vertex : solid.mesh->Vertices()) {
      points.push_back(glm::inverse(rotation) * Vec3(solid.toWorld * Vec4(vertex.position, 1)));
    }
  }
  // Throws when there are no vertices at all; the constructor has already turned away an empty
  // list of solids.
  Bounds bounds{points.at(0), points.at(0)};
  for (const Vec3& point : points) bounds = bounds.Joined({point, point});
  const Vec3 center = setup.lookAt ? glm::inverse(rotation) * *setup.lookAt : bounds.Center();

  // How far from the middle a point may lie per unit of depth. For a square picture and a field of
  // view of 25 degrees this is tan(12.5°) * 0.9, about 0.2, so a point 1 unit off the centre needs
  // about 5 units of depth.
  const Vec2 slope =
      Vec2(setup.size) / Vec2(setup.size.y) * std::tan(glm::radians(camera.fieldOfView / 2)) * kFill;
  float distance = 0;
  for (const Vec3& point : points) {
    const Vec2 needed = glm::abs(Vec2(point - center)) / slope;
    // A point that lies beyond the centre already has that much extra depth, and one in front of
    // it lacks as much. The largest demand wins, so every point fits.
    distance = std::max(distance, std::max(needed.x, needed.y) - (point.z - center.z));
  }
  // A zoom of 2 halves the distance, which may push the outer parts out of the picture.
  camera.Object().SetPosition(rotation * (center - kForward * (distance / setup.zoom)));
}

View Aim(const Setup& setup, const std::vector<Solid>& solids) {
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.textureSize = setup.size;
  // A camera with a given position gets a wide view by default, one that frames its subject a
  // narrow one with less distortion.
  camera.fieldOfView = setup.fieldOfView.value_or(setup.position ? 55 : 25);
  camera.backdrop = setup.sky.value_or(!setup.scene.empty()) ? Backdrop::sky : Backdrop::none;
  // Set before the branches: FrameAll reads this rotation. With a position, lookAt turns the
  // camera away from these angles; without one, lookAt only replaces the centre of the framing.
  camera.Object().SetEuler(setup.angles);
  if (setup.position) {
    camera.Object().SetPosition(*setup.position);
    if (setup.lookAt) camera.Object().LookAt(*setup.lookAt);
  } else {
    FrameAll(camera, solids, setup);
  }

  View view = camera.CurrentView();
  view.target = nullptr;
  view.background = kClear;
  // The default sun is behind the player; an item is seen from its front.
  view.atmosphere.sunDirection = camera.Object().Rotation() * Vec3(-0.5f, 0.65f, -0.6f);
  // An environment among the objects replaces the whole atmosphere, including the sun direction
  // set just above.
  if (const Environment* environment = Environment::OfScene()) view.atmosphere = environment->atmosphere;
  return view;
}

// A voxel world shows what its models build: all at once here, and drawn at the end of the frame.
void BuildVoxels(App& app, const std::vector<PlacedModel>& models) {
  if (models.empty()) return;
  app.Step();
  voxel::VoxelWorld* world = voxel::VoxelWorld::Instance();
  // Without a voxel world the models are left out, with no error.
  if (!world) return;
  for (const PlacedModel& placed : models)
    world->BuildModel(Resources::Require<voxel::VoxelModel>(placed.model), placed.position, 0, 0, {});
  app.Step();
}

}  // namespace

Photograph::Photograph(const std::string& assetRoot, const std::string& resource)
    : app_({.assetRoots = {assetRoot}}) {
  const Document& document = *Resources::Find(resource);
  const ReadSource source{.file = document.file, .asset = true};
  const Reader description(document.json, source);
  const Setup setup = description.As<Setup>();
  // Framing divides by the height, so a size of zero must be stopped here.
  if (setup.size.x <= 0 || setup.size.y <= 0) description["size"].Fail("must be above zero");
  std::vector<PlacedModel> models;
  // Subjects also fills `models`, which BuildVoxels needs next.
  ObjectBuilder(document.file, Subjects(setup, description, models), nullptr).Wake();
  BuildVoxels(app_, models);

  plan_ = {.size = setup.size,
           .quality = {.resolution = 2, .samples = 4},
           .solids = MeshRenderer::CollectSolids()};
  // Solids on unwanted layers go before the camera is aimed, so they do not affect the framing
  // either.
  std::erase_if(plan_.solids, [&](const Solid& solid) { return !setup.layers.Contains(solid.layer); });
  if (plan_.solids.empty()) description.Fail("there is nothing to take a picture of");
  plan_.views = {Aim(setup, plan_.solids)};
}

std::uint64_t Photograph::Fingerprint() const {
  const View& view = plan_.views.front();
  Digest digest;
  // The matrix brings in whatever places the camera: position, angles, zoom and field of view.
  digest.Add(plan_.size).Add(view.WorldToClip()).Add(view.atmosphere).Add(view.sky);
  for (const Solid& solid : plan_.solids) digest.Add(solid.fingerprint);
  return digest.Result();
}

}  // namespace atlas
