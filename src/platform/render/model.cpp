/*
 * Reads a model asset into one mesh and its list of materials. The data is first read into plain
 * source records, then each piece is placed and added to a single MeshBuilder, which joins them
 * all.
 */
#include "platform/render/model.h"

#include "platform/scene/types/type.h"

namespace platform {
namespace {

// Inheriting from both lets one piece serve as the shape to add and as the builder's paint.
struct ModelPiece : Shape, MeshBuilder::Paint {
  static void Describe(Type<ModelPiece>& type) {
    type.Field("shape", &Shape::kind)
        .Field("size", &Shape::size)
        .Field("bevel", &Shape::bevel)
        .Field("taper", &Shape::taper)
        .Field("segments", &Shape::segments)
        .Field("color", &ModelPiece::color)
        .Field("slot", &ModelPiece::slot)
        .Field("smooth", &ModelPiece::smooth)
        .Field("position", &ModelPiece::position)
        .Field("rotation", &ModelPiece::rotation)
        .Field("mirror", &ModelPiece::mirror);
  }

  Vec3 position;
  Quat rotation;
  bool mirror = false;  ///< Also appears on the other side of x = 0.
};

struct ModelSource {
  static void Describe(Type<ModelSource>& type) {
    type.Field("materials", &ModelSource::materials).Field("pieces", &ModelSource::pieces);
  }

  std::vector<Material> materials;
  std::vector<ModelPiece> pieces;
};

}  // namespace

VELTO_ASSET(Model);

void Model::Read(const Reader& reader) {
  ModelSource source = reader.As<ModelSource>();
  // At least one material is kept, so the default slot 0 is valid even when the asset lists none.
  materials = source.materials.empty() ? std::vector<Material>(1) : std::move(source.materials);

  MeshBuilder builder;
  for (const ModelPiece& piece : source.pieces) {
    if (piece.slot < 0 || piece.slot >= std::ssize(materials)) {
      reader["pieces"].Fail("there is no material for slot " + std::to_string(piece.slot));
    }
    builder.paint = piece;
    const Mat4 placement = Compose(piece.position, piece.rotation, Vec3(1));
    builder.AddShape(piece, placement);
    // The mirror applies after the placement, so a piece at x = 2 appears again at x = -2.
    // AddShape sees the negative determinant and corrects the winding.
    if (piece.mirror) builder.AddShape(piece, Compose(Vec3(), Quat(), {-1, 1, 1}) * placement);
  }
  mesh = builder.Build();
}

}  // namespace platform
