// velto-atlas ASSETS OUTPUT: packs each folder below ASSETS/icons into a sprite atlas; see docs/DRAWING.md.

#include <cstdio>
#include <filesystem>

#include "packing.h"
#include "photograph.h"
#include "platform/base/files.h"
#include "platform/render/digest.h"
#include "platform/render/image_formats.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/prepared_texture.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;
using platform::Texture;

// An SVG picture whose longer side is shorter than this is drawn again at this size.
constexpr int kSmallestSvgSide = 128;
/// Changes with the form of what is written, so that atlases made in an older form are made again.
constexpr std::string_view kOutputForm = "prepared texture, index with its size";

/// Turns the files below assets/icons into atlases.
class AtlasMaker {
 public:
  AtlasMaker(std::string assets, std::string output)
      : assets_(std::move(assets)), output_(std::move(output)) {}

  void MakeAll() {
    std::map<std::string, std::vector<fs::path>> atlases;
    for (const fs::path file : platform::ListFiles(assets_ + "/icons")) {
      // Paths are relative to the icons folder, and the folder of a file names its atlas:
      // "ui/close.svg" goes into "ui".
      if (file.extension() == ".svg" || file.extension() == ".json")
        atlases[file.parent_path()].push_back(file);
    }
    for (const auto& [name, files] : atlases) Make(name, files);
    // What is left of atlases that are gone, or of an older form of output, goes.
    for (const fs::path file : platform::ListFiles(output_)) {
      const bool written = file.extension() == ".texture" || file.extension() == ".atlas" ||
                           file.extension() == ".fingerprint";
      // Whatever this tool does not write is removed too, so the output folder must hold nothing
      // else. "ui.texture" stays as long as the atlas "ui" is still made. The extension is taken
      // off a copy, since `replace_extension` changes the path in place.
      if (!written || !atlases.contains(fs::path(file).replace_extension()))
        fs::remove(output_ + "/" + file.string());
    }
  }

 private:
  void Make(const std::string& name, const std::vector<fs::path>& files) {
    const std::string stem = output_ + "/" + name;
    const std::string fingerprint = Fingerprint(files);
    // A missing fingerprint file reads as no value, which equals no fingerprint, so the atlas is
    // made.
    if (platform::ReadFile(stem + ".fingerprint") == fingerprint) return;

    std::map<std::string, Texture> pictures;
    for (const fs::path& file : files) {
      // Pictures are known by their name without extension, so "close.svg" and "close.json" in one
      // folder clash.
      if (!pictures.emplace(file.stem(), Draw(file)).second) Fail(file, "the atlas has that name twice");
    }
    const PackedAtlas packed = Pack(pictures);
    Write(stem + ".texture", platform::PrepareTexture(packed.texture));
    Write(stem + ".atlas", packed.index.Dump());
    // Written last: if the tool stops before this, the old or absent fingerprint does not match
    // the changed files and the next run makes the atlas again.
    Write(stem + ".fingerprint", fingerprint);
  }

  std::string Fingerprint(const std::vector<fs::path>& files) const {
    platform::Digest digest;
    digest.Add(std::hash<std::string_view>()(kOutputForm));
    for (const fs::path& file : files) {
      // The name counts as well as the content, so renaming a picture also renews the atlas.
      digest.Add(std::hash<std::string>()(file.string() + Source(file)));
      // For a JSON picture the text of the file is not enough; the fingerprint of its photograph
      // is added.
      if (file.extension() == ".json") digest.Add(SetUp(file).Fingerprint());
    }
    return std::to_string(digest.Result());
  }

  Texture Draw(const fs::path& file) {
    if (file.extension() == ".json") {
      // Made for the first JSON picture and then reused, so a run that draws none goes without a
      // renderer.
      if (!renderer_) renderer_.emplace();
      return renderer_->Picture(SetUp(file).Plan());
    }
    const std::string svg = Source(file);
    // Drawn first without a given size, to learn how large the picture is by itself.
    std::optional<Texture> picture = platform::DrawSvg(svg, {});
    if (!picture) Fail(file, "not an SVG picture");
    const bool small = std::max(picture->Size().x, picture->Size().y) < kSmallestSvgSide;
    // Drawn anew from the SVG instead of enlarging its pixels, which would blur it. A picture of
    // 24 by 24 is drawn for 128.
    return small ? platform::DrawSvg(svg, platform::Vec2i(kSmallestSvgSide)).value() : *picture;
  }

  // Takes the path by value because it is changed here: "ui/hat.json" becomes "ui/hat".
  Photograph SetUp(fs::path file) const { return {assets_, file.replace_extension()}; }
  std::string Path(const fs::path& file) const { return assets_ + "/icons/" + file.string(); }
  std::string Source(const fs::path& file) const { return platform::ReadFile(Path(file)).value_or(""); }

  [[noreturn]] void Fail(const fs::path& file, const std::string& problem) const {
    throw std::runtime_error(Path(file) + ": " + problem);
  }

  static void Write(const std::string& path, std::string_view bytes) {
    // An atlas name can contain folders, which may not exist yet below the output.
    fs::create_directories(fs::path(path).parent_path());
    std::string error;
    if (!platform::WriteFileSafely(path, bytes, &error)) throw std::runtime_error(path + ": " + error);
  }

  std::string assets_;
  std::string output_;
  std::optional<platform::OffscreenRenderer> renderer_;
};

}  // namespace
}  // namespace atlas

// The `try` spans the whole function, so a failure anywhere in the work ends as one message and
// exit code 1, which a calling build can notice.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: velto-atlas ASSETS OUTPUT");
  atlas::AtlasMaker(argv[1], argv[2]).MakeAll();
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
