/*
 * Keeps reports as JSON, one to a line, in memory and in a file that Keep rewrites for each
 * report. Until Activate has found a data folder there is no path, and reports stay in memory
 * only.
 */
#include "platform/services/analytics_client.h"

#include <fstream>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace platform {

void LocalAnalytics::Activate(std::function<void()> activated) {
  const std::string& folder = App::Current().Options().dataFolder;
  // A set path also means that the old reports are loaded, so activating again does not add them
  // twice.
  if (!folder.empty() && path_.empty()) {
    path_ = folder + "/analytics.jsonl";
    for (const std::string& line : Split(ReadFile(path_).value_or(""), '\n')) {
      // A line that does not parse, such as one cut short, is skipped.
      if (std::optional<Json> report = Json::Parse(line)) reports_.push_back(std::move(*report));
    }
  }
  activated();
}

void LocalAnalytics::ReportEvent(const std::string& label, const std::map<std::string, std::string>& values) {
  Keep(Json::Object{{"event", label}, {"values", ToJson(values)}});
}

void LocalAnalytics::ReportError(const std::string& title, const std::string& text) {
  Keep(Json::Object{{"error", title}, {"text", text}});
}

void LocalAnalytics::Keep(Json report) {
  report.Set("time", App::Current().DeviceClock().Now().ToIso());
  reports_.push_back(std::move(report));
  while (reports_.size() > kKeptReports) reports_.pop_front();
  if (path_.empty()) return;
  // Not written safely: a lost report does no harm, and waiting for the disk would cost a frame.
  std::ofstream file(path_);
  for (const Json& kept : reports_) file << kept.Dump() << '\n';
}

}  // namespace platform
