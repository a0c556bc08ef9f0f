#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::optional<std::string> ReadFile(const std::string& path);
/// `length` bytes from `offset` on; none when the file cannot be read or ends before them.
std::optional<std::string> ReadFilePart(const std::string& path, std::size_t offset, std::size_t length);
bool FileExists(const std::string& path);

/// Replaces a file, creating its folder. Whatever happens meanwhile, the file is either the old one or
/// the whole new one. Only its owner can read it. On failure `error` says why.
[[nodiscard]] bool WriteFileSafely(const std::string& path, std::string_view bytes,
                                   std::string* error = nullptr);

/// The files below a folder, relative to it and sorted; none when it does not exist.
std::vector<std::string> ListFiles(const std::string& folder);

/// Whether a name stays below the folder that it is put after: not empty, not absolute, without "..".
bool IsSafeRelativePath(std::string_view name);

/// The user's folder for a program's data, by the XDG rules.
std::string UserDataFolder(std::string_view program);

}  // namespace platform
