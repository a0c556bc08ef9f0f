#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A fuzz target reads untrusted bytes through the same entry point in two builds. Built alone with
/// VELTO_FUZZ_ENTRY, it is a coverage-guided fuzzer; otherwise it registers itself, and the regression test
/// feeds it its seeds and every input in tests/fuzz/found/NAME/ that once failed.
namespace fuzz {

using Entry = std::function<void(std::string_view input)>;
using Seeds = std::function<std::vector<std::string>()>;

struct Target {
  Entry entry;
  Seeds seeds;
};

std::map<std::string, Target>& Targets();

struct Registration {
  Registration(const char* name, Entry entry, Seeds seeds);
};

/// Cuts the input into records, each a two-byte little-endian length followed by that many bytes. A record
/// that is cut short ends the input.
std::vector<std::string_view> Records(std::string_view input);
/// The inverse: what `Records` reads back as `records`.
std::string JoinRecords(const std::vector<std::string>& records);

}  // namespace fuzz

#ifdef VELTO_FUZZ_ENTRY
#define VELTO_FUZZ_TARGET(name, entry, seeds)                                         \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    entry(std::string_view(reinterpret_cast<const char*>(data), size));               \
    return 0;                                                                         \
  }                                                                                   \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                                \
    fuzz::WriteSeeds(seeds);                                                          \
    return 0;                                                                         \
  }
namespace fuzz {
/// Writes the seeds into the folder that VELTO_FUZZ_SEEDS names, when it is set.
void WriteSeeds(const Seeds& seeds);
}  // namespace fuzz
#else
#define VELTO_FUZZ_TARGET(name, entry, seeds) \
  static const fuzz::Registration registration_##name(#name, entry, seeds);
#endif
