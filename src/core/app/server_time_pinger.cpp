/*
 * Keeps the game's time by asking the server for it and adding frame time to the first valid
 * answer. OnCreate sends the first request, and OnUpdate repeats it at a pace that depends on
 * whether the server is in reach. The static readers go through the single instance and fall back
 * to the device's clock without one. The date of the last save is held in memory and mirrored in
 * the preferences.
 */
#include "core/app/server_time_pinger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Helpers {
namespace {

using CustomDebugger::Debugger;
using platform::DateTime;

constexpr const char* kLastUpdatePreference = "DateLastUpdate";

struct HeldLastUpdate {
  std::optional<ServerTimePinger::DateUpdate> record;
};

}  // namespace

VELTO_COMPONENT(ServerTimePinger);

void ServerTimePinger::DateUpdate::Describe(platform::Type<DateUpdate>& type) {
  type.Field("dateTime", &DateUpdate::dateTime);
}

void ServerTimePinger::Describe(platform::Type<ServerTimePinger>& type) {
  type.Field("onLoadingFinsih", &ServerTimePinger::onLoadingFinsih)
      .Field("retrySeconds", &ServerTimePinger::retrySeconds)
      .Field("checkSeconds", &ServerTimePinger::checkSeconds);
}

ServerTimePinger* ServerTimePinger::Instance() { return platform::Singleton<ServerTimePinger>(); }

DateTime ServerTimePinger::GetDateTime() {
  const ServerTimePinger* self = Instance();
  if (!self || !self->currentServerTime_) return platform::App::Current().DeviceClock().Now();
  return self->currentServerTime_->AddSeconds(self->localTimer_);
}

bool ServerTimePinger::ServerConnectionReached() {
  // Having no answer yet counts as out of reach.
  return Instance() && Instance()->currentServerTime_ &&
         platform::Slot<platform::Device>().networkReachable &&
         HttpNetworking::hnet_Main::ServerAnswered().value_or(false);
}

std::optional<ServerTimePinger::DateUpdate> ServerTimePinger::LastUpdate() {
  auto& record = platform::Slot<HeldLastUpdate>().record;
  // The preferences are read only while nothing is held, so later calls see the copy in memory.
  if (!record) record = platform::Preferences::GetRecord<DateUpdate>(kLastUpdatePreference);
  return record;
}

void ServerTimePinger::UpdateLastDate() {
  const DateUpdate now{GetDateTime()};
  platform::Slot<HeldLastUpdate>().record = now;
  platform::Preferences::SetRecord(kLastUpdatePreference, now);
  platform::Preferences::Flush();
}

// Hours are not wrapped into days: 93784 s gives 26 hours, 3 minutes and 4 seconds.
std::string ServerTimePinger::GenerateDisplayTime(TimeSpan span) {
  const double seconds = std::trunc(span.seconds);
  return platform::Format(
      "{0:00}:{1:00}:{2:00}",
      {std::trunc(seconds / 3600), std::trunc(std::fmod(seconds, 3600) / 60), std::fmod(seconds, 60)});
}

std::string ServerTimePinger::GenerateDisplayTime(double totalSeconds) {
  const double whole = std::trunc(totalSeconds);
  // Rounding can yield 100 hundredths, which must carry over: 7.999 becomes 7 and 100, shown as
  // "08:00" instead of "07:100".
  const int hundredths = platform::RoundToInt((totalSeconds - whole) * 100);
  const int carry = hundredths / 100;
  return platform::Format("{0:00}:{1:00}", {whole + carry, hundredths % 100});
}

std::string ServerTimePinger::FormatTime(float seconds, bool ms) {
  const int whole = platform::RoundToInt(std::trunc(seconds));
  // Cut off, not rounded, so the milliseconds never reach 1000 and need no carry.
  const int milliseconds = platform::RoundToInt(std::trunc((seconds - std::trunc(seconds)) * 1000));
  return platform::Format(ms ? "{0:00}:{1:00}:{2:000}" : "{0:00}:{1:00}",
                          {whole / 60, whole % 60, milliseconds});
}

void ServerTimePinger::OnCreate() {
  Object().KeepAcrossScenes();
  GetTime();
}

void ServerTimePinger::GetTime() {
  Debugger::Log("<ServerTimePinger> [GetTime]");
  // Holds OnUpdate back from asking again until GetTimeResponse clears it; the interval itself
  // counts from the request, not from the reply.
  asking_ = true;
  sinceAsked_ = 0;
  HttpNetworking::hnet_Main::Send(HttpNetworking::RequestTypes::GetTime,
                                  [self = platform::Ref(this)](const std::optional<std::string>& reply) {
                                    if (self) self->GetTimeResponse(reply);
                                  });
}

// The clock keeps the first time that the server told: a later answer only says that it can be reached.
void ServerTimePinger::GetTimeResponse(const std::optional<std::string>& reply) {
  Debugger::Log("<ServerTimePinger> [GetTimeResponse] " + reply.value_or(""));
  asking_ = false;
  if (reply && !currentServerTime_ && !platform::Contains(*reply, "error")) {
    if (const std::optional<DateTime> time = DateTime::Parse(platform::WithoutByteOrderMark(*reply))) {
      currentServerTime_ = time;
      // The timer has run since creation, so it restarts to count from the server's time. A lead
      // measured against its old value would add seconds from before the answer on return, so that
      // goes too.
      localTimer_ = 0;
      leadAtPause_.reset();
    } else {
      platform::LogError("<ServerTimePinger> [GetTimeResponse] The reply is not a date.");
    }
  }
  // A failed or unreadable reply also ends the loading step, so start-up does not hang without a
  // server.
  if (!std::exchange(answeredOnce_, true)) onLoadingFinsih.Invoke();
}

void ServerTimePinger::OnUpdate() {
  localTimer_ += platform::Time::Delta();
  sinceAsked_ += platform::Time::Delta();
  if (!asking_ && sinceAsked_ >= (ServerConnectionReached() ? checkSeconds : retrySeconds)) GetTime();
}

void ServerTimePinger::OnPause(bool paused) {
  // Frames may or may not run in the background, so the return makes up only what they did not count.
  const double lead = platform::App::Current().DeviceClock().Seconds() - localTimer_;
  if (paused) {
    leadAtPause_ = lead;
    // Only the copy in memory moves to the time of the pause; nothing is written to the
    // preferences here.
    if (auto& record = platform::Slot<HeldLastUpdate>().record) record->dateTime = GetDateTime();
  } else {
    // Paused at device second 100 with the timer at 40, the lead is 60. Back at 160 with no frames
    // run, it is 120, so 60 s are added; had frames counted 10 of them, only 50 would be. Without
    // a recorded pause nothing is added, and the timer never steps back.
    localTimer_ += std::max(0.0, lead - leadAtPause_.value_or(lead));
  }
  GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kAplicationPaused, {paused});
}

}  // namespace Helpers
