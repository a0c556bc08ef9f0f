#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A set of data files that the game downloads instead of shipping. It holds data only: JSON documents,
/// pictures and sounds, never anything that runs. Its bytes carry their own length and hash, so that a cut
/// or damaged copy is refused whole.
struct Bundle {
  enum class Kind { Assets, Scenes };

  struct Entry {
    std::string name;  ///< A relative path inside the bundle, such as "models/Isle.json".
    std::string bytes;
  };

  Kind kind = Kind::Assets;
  std::vector<Entry> entries;

  /// The entry whose file name, without folders and extension, is `object`; none when there is none.
  const Entry* Find(std::string_view object) const;

  /// The bundle's bytes. Throws `std::invalid_argument` on an entry that `Read` would refuse.
  std::string Pack() const;
  /// None, with the reason in `error`, for bytes that are not a whole, undamaged bundle; also for an entry
  /// whose name is not a relative path, is repeated, or names a kind of file that a bundle cannot hold.
  static std::optional<Bundle> Read(std::string_view bytes, std::string* error = nullptr);

  /// Whether a bundle may hold a file of that name.
  static bool IsDataName(std::string_view name);
};

}  // namespace platform
