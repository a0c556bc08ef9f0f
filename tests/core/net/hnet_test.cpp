/*
 * Checks the request queue: order, missing table rows, and what reaches the log. Sends go through
 * the static client to the stubbed backend, which lists each type with its body. Replies come back
 * only while frames run, so every test waits or steps before it looks.
 */
#include "core/analytics/am_stratum.h"
#include "core/log/debugger.h"
#include "core/net/backend_stub.h"
#include "core/net/http/hnet_main.h"
#include "platform/scene/assets/resources.h"
#include "platform/services/secret_id.h"

namespace HttpNetworking {
namespace {

class BackendClient : public core::BackendTest {
 protected:
  std::vector<std::string> Types() const {
    std::vector<std::string> types;
    for (const auto& [type, body] : requests) types.push_back(type);
    return types;
  }
};

TEST_F(BackendClient, SendsOneRequestAtATimeInTheirOrder) {
  // The queue's messages are checked at the end and are written only when logging is enabled.
  CustomDebugger::Debugger::SetEnable(true);
  // Each reply takes half a second. Sent side by side, both requests would be listed by 0.8
  // seconds; sent in turn, the second shows up only during the next wait.
  http->delay = 0.5;
  std::vector<std::string> replies;
  answers["GetSettings"] = [](const platform::Json&) { return Text("settings"); };
  hnet_Main::Send(RequestTypes::GetTime,
                  [&replies](const Reply& reply) { replies.push_back(reply ? "time" : "none"); });
  hnet_Main::Send(RequestTypes::GetSettings, [&replies](const Reply& reply) { replies.push_back(*reply); });
  Wait(0.8);
  EXPECT_EQ(Types(), std::vector<std::string>{"GetTime"}) << "the second waits for the first's reply";
  Wait(1);
  EXPECT_EQ(Types(), (std::vector<std::string>{"GetTime", "GetSettings"}));
  // The callback gets the reply as it came, with the byte-order mark still in front.
  EXPECT_EQ(replies, (std::vector<std::string>{"time", std::string(platform::kByteOrderMark) + "settings"}));

  // The entries of requests already sent carry the next ones.
  hnet_Main::Send(RequestTypes::GetTime);
  std::vector<std::string> queued;
  for (const auto& [level, text] : app->Log().Lines())
    if (text.find("add to queue") != text.npos) {
      // Cuts each message from "Type " to the end of its line, leaving out the decoration and the
      // stack frames.
      const std::size_t from = text.find("Type ");
      queued.push_back(text.substr(from, text.find('\n', from) - from));
    }
  // A first request of a type makes a new entry. The second GetTime finds the one left by the
  // first and is queued as "old".
  EXPECT_EQ(queued, (std::vector<std::string>{"Type GetTime add to queue as new class",
                                              "Type GetSettings add to queue as new class",
                                              "Type GetTime add to queue as old class"}));
}

TEST_F(BackendClient, ATypeWithoutARowIsReportedAndSkipped) {
  // The mounted table has a row for GetTime alone, which leaves Session without one.
  platform::Resources::Mount("HttpNetworking/ParametersAsset.json", R"({"RequestsList": [
      {"RequestType": "GetTime", "RequestMethod": "Get", "RequestPath": "/api/GetTime"}]})");
  bool answered = false;
  hnet_Main::Send(RequestTypes::Session, [&answered](const Reply&) { answered = true; });
  hnet_Main::Send(RequestTypes::GetTime);
  Step(4);
  // The skipped request's callback is never called, so a caller can't count on an answer. The
  // queue isn't blocked, though: GetTime still goes out.
  EXPECT_FALSE(answered);
  EXPECT_EQ(Types(), std::vector<std::string>{"GetTime"});
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Can't Find Request Info For Type Session"));
  // The failure is also queued for analytics, with the type in its label. The check comes first
  // because back() needs an entry.
  ASSERT_FALSE(AppQuellicStratum::am_Stratum::Queue().empty());
  EXPECT_THAT(AppQuellicStratum::am_Stratum::Queue().back().Label, testing::HasSubstr("Session"));
}

TEST_F(BackendClient, TheLogNeverHoldsTheDeviceId) {
  answers["GetUserInfo"] = [](const platform::Json&) { return Text("error code 1"); };
  hnet_Main::Send(RequestTypes::GetUserInfo);
  Step(3);
  ASSERT_EQ(requests.size(), 1u);
  const std::string& id = requests[0].second["deviceID"].String();
  // Makes sure that the id was really sent; otherwise its absence from the log would prove
  // nothing.
  ASSERT_EQ(id, platform::DeviceId());
  for (const auto& [level, text] : app->Log().Lines())
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(id)));
}

}  // namespace
}  // namespace HttpNetworking
