/*
 * Keeps the registry of fuzz targets and the record format that their inputs share.
 */
#include "fuzz_target.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

std::map<std::string, Target>& Targets() {
  // A local static is built on first use, so registrations from other files' static initialisers
  // work in whatever order they run.
  static std::map<std::string, Target> targets;
  return targets;
}

Registration::Registration(const char* name, Entry entry, Seeds seeds) {
  Targets()[name] = {std::move(entry), std::move(seeds)};
}

std::vector<std::string_view> Records(std::string_view input) {
  std::vector<std::string_view> records;
  while (input.size() >= 2) {
    // The casts prevent sign extension: bytes 0x2C 0x01 give 44 + 256 = 300.
    const std::size_t size = static_cast<std::uint8_t>(input[0]) | static_cast<std::uint8_t>(input[1]) << 8;
    input.remove_prefix(2);
    if (size > input.size()) break;
    // Records are views into the input, which must outlive them.
    records.push_back(input.substr(0, size));
    input.remove_prefix(size);
  }
  return records;
}

std::string JoinRecords(const std::vector<std::string>& records) {
  std::string joined;
  for (const std::string& record : records) {
    // Two length bytes can describe at most 65535 bytes per record.
    joined += static_cast<char>(record.size() & 0xff);
    joined += static_cast<char>(record.size() >> 8 & 0xff);
    joined += record;
  }
  return joined;
}

#ifdef VELTO_FUZZ_ENTRY
void WriteSeeds(const Seeds& seeds) {
  const char* folder = std::getenv("VELTO_FUZZ_SEEDS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& seed : seeds())
    std::ofstream(std::filesystem::path(folder) / ("seed-" + std::to_string(number++)), std::ios::binary)
        << seed;
}
#endif

}  // namespace fuzz
