#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz_target.h"
#include "platform/base/build_info.h"

namespace fuzz {
namespace {

// Each fuzz target takes its seeds and every input that once failed it, in the ordinary build.
TEST(FuzzTargets, TakeTheirSeedsAndEveryInputThatOnceFailed) {
  ASSERT_FALSE(Targets().empty());
  for (const auto& [name, target] : Targets()) {
    SCOPED_TRACE(name);
    for (const std::string& seed : target.seeds()) target.entry(seed);
    const std::filesystem::path found =
        std::filesystem::path(platform::SourceFolder()) / "tests/fuzz/found" / name;
    if (!std::filesystem::is_directory(found)) continue;
    for (const auto& file : std::filesystem::directory_iterator(found)) {
      SCOPED_TRACE(file.path().filename().string());
      std::stringstream bytes;
      bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
      target.entry(bytes.str());
    }
  }
}

}  // namespace
}  // namespace fuzz
