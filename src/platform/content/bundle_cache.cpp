/*
 * Keeps downloaded bundles on disk, one folder for each name and one file for each version, and
 * fetches those that are not there. BundleDownload looks in the cache first and starts a transfer
 * only on a miss; its owner then calls Poll until it returns true. Finish checks the reply and
 * stores it, and Store removes the other versions.
 */
#include "platform/content/bundle_cache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"

namespace platform {
namespace {

constexpr std::string_view kExtension = ".bundle";

/// Empty when the game stores nothing.
std::string FolderOf(std::string_view name) {
  const std::string& data = App::Current().Options().dataFolder;
  return data.empty() ? std::string() : data + "/bundles/" + std::string(name);
}

}  // namespace

bool BundleCache::IsBundleName(std::string_view name) {
  // Dots are not allowed, so a name cannot contain ".." or look like a stored file.
  return name.size() <= 200 && IsSafeRelativePath(name) && !name.ends_with('/') &&
         std::ranges::all_of(name, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
         });
}

std::optional<Bundle> BundleCache::Read(std::string_view name, int version) {
  // A bad name and a game without a data folder both end as an empty folder, which reads as a
  // miss.
  const std::string folder = IsBundleName(name) ? FolderOf(name) : std::string();
  if (folder.empty()) return {};
  const std::optional<std::string> bytes =
      ReadFile(folder + "/" + std::to_string(version) + std::string(kExtension));
  // The bundle is checked again on each read, so a file damaged on disk counts as a miss and is
  // downloaded anew.
  return bytes ? Bundle::Read(*bytes) : std::nullopt;
}

bool BundleCache::Store(std::string_view name, int version, std::string_view bytes, std::string* error) {
  const auto refuse = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return false;
  };
  if (!IsBundleName(name)) return refuse("\"" + std::string(name) + "\" is not a bundle name");
  std::string problem;
  if (!Bundle::Read(bytes, &problem)) return refuse(problem);
  const std::string folder = FolderOf(name);
  if (folder.empty()) return refuse("this game keeps no data");
  const std::string kept = std::to_string(version) + std::string(kExtension);
  // The new file is written before the old ones are removed, so a failed write leaves the earlier
  // version in place.
  if (!WriteFileSafely(folder + "/" + kept, bytes, &problem)) return refuse(problem);
  for (const std::string& file : ListFiles(folder)) {
    std::error_code ignored;
    // A path with a slash lies in a subfolder and can belong to another bundle: for "a", the file
    // "b/3.bundle" is version 3 of "a/b".
    if (file != kept && file.ends_with(kExtension) && file.find('/') == file.npos)
      std::filesystem::remove(folder + "/" + file, ignored);
  }
  return true;
}

BundleDownload::BundleDownload(HttpTransport* transport, std::string url, std::string name, int version)
    : name_(std::move(name)), version_(version) {
  // Each branch either sets done_ or starts a transfer. Poll and Progress rely on this, since they
  // use transfer_ whenever done_ is false.
  if (!BundleCache::IsBundleName(name_)) {
    error_ = "\"" + name_ + "\" is not a bundle name";
    done_ = true;
  } else if ((bundle_ = BundleCache::Read(name_, version_))) {
    done_ = true;
  } else if (!transport) {
    error_ = "This game was assembled without a network";
    done_ = true;
  } else {
    // 64 << 20 is 64 MiB.
    transfer_ = transport->Start({.url = std::move(url), .silenceLimit = 20, .maxReplyBytes = 64 << 20});
  }
}

bool BundleDownload::Poll() {
  if (!done_ && transfer_->Poll()) {
    Finish(transfer_->Response());
    // Released only after Finish has used the response.
    transfer_.reset();
  }
  return done_;
}

float BundleDownload::Progress() const {
  // A failed download also reports 1; this test must come first because transfer_ is gone by then.
  if (done_) return 1;
  return std::clamp(transfer_->Progress(), 0.0f, 1.0f);
}

void BundleDownload::Finish(const HttpResponse& response) {
  done_ = true;
  if (!response.Ok()) {
    error_ = response.ErrorText();
    return;
  }
  std::string problem;
  bundle_ = Bundle::Read(response.body, &problem);
  if (!bundle_) {
    error_ = "The download of \"" + name_ + "\" is no bundle: " + problem;
    return;
  }
  // The bundle is good for this run even when it cannot be kept for the next.
  if (!FolderOf(name_).empty() && !BundleCache::Store(name_, version_, response.body, &problem))
    LogWarning("A bundle could not be kept: " + problem);
}

}  // namespace platform
