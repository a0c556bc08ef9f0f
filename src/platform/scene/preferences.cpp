/*
 * Keeps key-value pairs in memory and saves them to a JSON file and its twin, under a lock on the
 * data folder. Set and Delete only change memory and mark it as unsaved; Flush asks for a write,
 * which EndFrame carries out and tries again after a failure. Reads let a callback judge the
 * stored value, so that a refused one can be replaced by what the twin held at the start.
 */
#include "platform/scene/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/files.h"
#include "platform/scene/types/type.h"

namespace platform {
namespace {

constexpr const char* kTwinSuffix = ".copy";
constexpr double kWriteRetrySeconds = 2;

// The first free number is taken, so earlier damaged copies stay: with "score.damaged-1" present,
// the next is "score.damaged-2".
std::string FreeDamagedName(const std::string& name, const std::function<bool(const std::string&)>& taken) {
  for (int number = 1;; ++number) {
    std::string candidate = name + ".damaged-" + std::to_string(number);
    if (!taken(candidate)) return candidate;
  }
}

template <class T>
T GetPreference(std::string_view key, T value) {
  Preferences::Read(key, [&](const Json& stored) {
    const std::optional<T> read = FromJson<T>(stored);
    if (read) value = *read;
    return read.has_value();
  });
  return value;
}

}  // namespace

Preferences::Preferences() {
  const std::string& folder = App::Current().Options().dataFolder;
  // Without a folder `path_` stays empty, and Write then clears `changed_` without touching the
  // disk.
  if (folder.empty()) return;
  Lock(folder);
  path_ = folder + "/preferences.json";
  const std::optional<Json> stored = Load(path_);
  lastGood_ = Load(path_ + kTwinSuffix).value_or(Json::Object());
  values_ = stored.value_or(lastGood_);
  // Values taken over from the twin are marked for writing, so the next EndFrame restores the main
  // file.
  changed_ = flushWanted_ = !stored && !values_.Members().empty();
}

Preferences::~Preferences() {
  // Written while the lock is still held, and without regard to Flush or the retry time.
  if (changed_) Write();
  if (lock_ >= 0) close(lock_);
}

void Preferences::Lock(const std::string& folder) {
  std::filesystem::create_directories(folder);
  lock_ = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0)
    throw std::system_error(errno, std::generic_category(), "cannot use the data folder " + folder);
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
  // The destructor does not run when the constructor throws, so the descriptor is closed here.
  close(lock_);
  throw std::runtime_error("another game is using the data folder " + folder +
                           "; give this one its own with --data-dir");
}

std::optional<Json> Preferences::Load(const std::string& path) {
  if (!FileExists(path)) return {};
  std::optional<Json> stored = Json::Parse(ReadFile(path).value_or(""));
  if (stored && stored->IsObject()) return stored;
  const std::string aside = FreeDamagedName(path, FileExists);
  std::filesystem::rename(path, aside);
  LogError(path + " cannot be read; it is kept as " + aside);
  return {};
}

void Preferences::Read(std::string_view key, const std::function<bool(const Json&)>& accept) {
  Preferences& self = Slot<Preferences>();
  const Json* stored = self.values_.Find(key);
  if (!stored || accept(*stored)) return;

  const std::string aside = FreeDamagedName(std::string(key), Has);
  LogError("the preference \"" + std::string(key) + "\" cannot be read; it is kept as \"" + aside + "\"");
  // The refused value is copied before its key is replaced or erased below.
  Set(aside, *stored);
  const Json* good = self.lastGood_.Find(key);
  good&& accept(*good) ? Set(key, *good) : Delete(key);
  Flush();
}

bool Preferences::Has(std::string_view key) { return Slot<Preferences>().values_.Find(key) != nullptr; }
int Preferences::GetInt(std::string_view key, int fallback) { return GetPreference(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return GetPreference(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string fallback) {
  return GetPreference(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Json value) {
  Preferences& self = Slot<Preferences>();
  if (Has(key) && self.values_[key] == value) return;
  self.values_.Set(key, std::move(value));
  self.changed_ = true;
}

void Preferences::Delete(std::string_view key) {
  Preferences& self = Slot<Preferences>();
  self.changed_ |= Has(key);
  self.values_.Erase(key);
}

void Preferences::Flush() { Slot<Preferences>().flushWanted_ = true; }
bool Preferences::Unsaved() { return Slot<Preferences>().changed_; }

void Preferences::EndFrame() {
  if (flushWanted_ && changed_ && Time::Now() >= retryTime_) Write();
  // After a failed write both flags stay set, so the retry needs no further Flush.
  flushWanted_ = flushWanted_ && changed_;
}

void Preferences::Write() {
  const std::string text = values_.Dump(true);
  std::string error;
  // The twin is written only once the main file has succeeded, so a failure of the first leaves
  // the twin as it was. If the twin fails, both are written again.
  changed_ = !path_.empty() &&
             !(WriteFileSafely(path_, text, &error) && WriteFileSafely(path_ + kTwinSuffix, text, &error));
  if (!changed_) return;
  LogError("progress is not saved yet: " + error);
  retryTime_ = Time::Now() + kWriteRetrySeconds;
}

}  // namespace platform
