#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/base/json.h"
#include "platform/scene/event.h"

namespace platform {

/// Takes usage events and error reports: the app's `Service<AnalyticsClient>()`.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  /// `activated` is called once the client takes reports, which may be at once.
  virtual void Activate(std::function<void()> activated) = 0;
  virtual void ReportEvent(const std::string& label, const std::map<std::string, std::string>& values) = 0;
  virtual void ReportError(const std::string& title, const std::string& text) = 0;
};

/// Sends nothing anywhere: it keeps the latest reports in `analytics.jsonl` in the data folder.
class LocalAnalytics : public AnalyticsClient {
 public:
  static constexpr std::size_t kKeptReports = 200;

  void Activate(std::function<void()> activated) override;
  void ReportEvent(const std::string& label, const std::map<std::string, std::string>& values) override;
  void ReportError(const std::string& title, const std::string& text) override;

  const std::deque<Json>& Reports() const { return reports_; }

 private:
  void Keep(Json report);

  std::string path_;
  std::deque<Json> reports_;
};

}  // namespace platform
