/*
 * Wraps POSIX calls and `std::filesystem` for whole files, parts of files and folder listings.
 * `OpenFile` owns one descriptor and closes it when it goes out of scope, so no descriptor
 * outlives the function that opened it. `WriteFileSafely` uses it twice: for the new content, then
 * for the folder that holds the file.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/base/text.h"

namespace platform {
namespace {

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  // After a failed open the descriptor is -1, `read` fails on it and the result is none.
  std::optional<std::string> ReadAll() const {
    std::string bytes;
    // Room for the whole file at once: growing by doubling would hold up to three times its size.
    if (struct stat status; fstat(descriptor_, &status) == 0 && status.st_size > 0)
      bytes.reserve(status.st_size);
    char buffer[1 << 16];
    // 0 marks the end of the file; a read interrupted by a signal is repeated.
    for (ssize_t count; (count = read(descriptor_, buffer, sizeof buffer)) != 0;) {
      if (count < 0 && errno != EINTR) return {};
      if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
  }

  std::optional<std::string> ReadPart(std::size_t offset, std::size_t length) const {
    std::string bytes(length, '\0');
    for (std::size_t done = 0; done < length;) {
      const ssize_t count =
          pread(descriptor_, bytes.data() + done, length - done, static_cast<off_t>(offset + done));
      // 0 means that the file ended too early: 10 bytes from offset 95 of a 100-byte file bring 5,
      // then 0, and so none.
      if (count == 0 || (count < 0 && errno != EINTR)) return {};
      if (count > 0) done += count;
    }
    return bytes;
  }

  bool WriteAll(std::string_view bytes) const {
    // Returning here keeps the `errno` of the failed open, which `WriteFileSafely` reports.
    if (descriptor_ < 0) return false;
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return Sync();
  }

  bool Sync() const { return fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::optional<std::string> ReadFilePart(const std::string& path, std::size_t offset, std::size_t length) {
  return OpenFile(path, O_RDONLY).ReadPart(offset, length);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string* error) {
  // A bare name such as "notes.txt" has no parent folder until it is made absolute.
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  // Next to the target, so that `rename` stays within one file system and swaps the files in one
  // step.
  const std::string temporary = path + ".tmp";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // `WriteAll` syncs before the rename; otherwise a crash could leave the final name on incomplete
  // content.
  if (file.WriteAll(bytes) && rename(temporary.c_str(), path.c_str()) == 0) {
    // The new name is an entry in the folder, which needs a sync of its own to survive a power
    // loss.
    OpenFile(folder, O_RDONLY).Sync();
    return true;
  }
  // The message is made before `unlink`, which may change `errno`.
  if (error) *error = "cannot write " + path + ": " + std::generic_category().message(errno);
  unlink(temporary.c_str());
  return false;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

bool IsSafeRelativePath(std::string_view name) {
  // Any ".." in the text is refused, even in "a..b". A zero byte would cut the name short in C
  // calls such as `open`.
  return !name.empty() && name[0] != '/' && !Contains(name, "..") && name.find('\0') == name.npos;
}

std::string UserDataFolder(std::string_view program) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // A relative or empty `XDG_DATA_HOME` is passed over in favour of the home folder.
  const std::string base = data && *data == '/' ? data : std::string(home ? home : ".") + "/.local/share";
  return base + "/" + std::string(program);
}

}  // namespace platform
