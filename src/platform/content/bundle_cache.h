#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/bundle.h"
#include "platform/http/http_transport.h"

namespace platform {

/// The bundles downloaded before, by name and version, in bundles/ of the data folder. Only a whole,
/// undamaged bundle enters it, and the newest version stored of a bundle replaces the others.
class BundleCache {
 public:
  /// Whether `name` can name a bundle: a relative path of letters, digits, '_', '-' and '/'.
  static bool IsBundleName(std::string_view name);

  /// None when that version is not there, or its copy there is damaged.
  static std::optional<Bundle> Read(std::string_view name, int version);
  /// Keeps bytes that `Bundle::Read` accepts. False, with the reason in `error`, when it keeps nothing.
  static bool Store(std::string_view name, int version, std::string_view bytes, std::string* error = nullptr);
};

/// A bundle from the cache, or else downloaded into it. Destroying it cancels the download.
class BundleDownload {
 public:
  BundleDownload(HttpTransport* transport, std::string url, std::string name, int version);

  /// Moves it on without blocking; call it every frame. True once it has ended either way.
  bool Poll();
  float Progress() const;  ///< From 0 to 1.
  /// The bundle once it ended well; none before or after a failure.
  const std::optional<Bundle>& Result() const { return bundle_; }
  const std::string& Error() const { return error_; }  ///< Empty unless it failed.

 private:
  void Finish(const HttpResponse& response);

  std::string name_;
  int version_;
  std::unique_ptr<HttpTransfer> transfer_;
  std::optional<Bundle> bundle_;
  std::string error_;
  bool done_ = false;
};

}  // namespace platform
