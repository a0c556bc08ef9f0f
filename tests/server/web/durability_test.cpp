/*
 * Runs the server as a process of its own and checks that a save survives a kill and a failed
 * write. Every save carries a number, so the one found afterwards shows which upload was kept.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/http/web_http.h"
#include "support/api_calls.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace server {
namespace {

std::string NumberedSave(int number) {
  return support::MarkedSave(std::to_string(number) + std::string(20'000, 'x'));
}

platform::HttpRequest UploadTo(const support::ServerProcess& server, int number) {
  return support::ApiCall("SendUserInfo", "ann", {{"Name", "Ann"}, {"data", NumberedSave(number)}},
                          server.Url());
}

std::string SaveHeldBy(const support::ServerProcess& server) {
  return support::ReplyJson(support::Fetch(support::ApiCall("GetUserInfo", "ann", {}, server.Url())))["Data"]
      .String();
}

TEST(ServerDurability, AKillDuringAnUploadLeavesTheConfirmedSaveOrTheNewOne) {
  const support::TempFolder data;
  for (int round = 0; round < 8; ++round) {
    support::ServerProcess server(data.Path());
    // In round 3, save 6 is confirmed and save 7 is under way when the kill comes.
    ASSERT_TRUE(support::Fetch(UploadTo(server, 2 * round)).Ok());
    const auto upload = platform::MakeWebHttp()->Start(UploadTo(server, 2 * round + 1));
    upload->Poll();
    // Waits 0, 100, 400 and so on up to 4900 microseconds, so that the kills fall at different
    // moments of the upload.
    usleep(round * round * 100);
    server.Kill();
    while (!upload->Poll()) usleep(200);

    const std::string held = SaveHeldBy(support::ServerProcess(data.Path()));
    // The new save is right in either case, since the reply may be lost after the write. The old
    // one is right only if the upload was not confirmed.
    EXPECT_TRUE(held == NumberedSave(2 * round + 1) ||
                (!upload->Response().Ok() && held == NumberedSave(2 * round)))
        << "round " << round;
  }
}

TEST(ServerDurability, AFullDiskFailsTheUploadKeepsTheOldSaveAndPasses) {
  const support::TempFolder data;
  const support::ServerProcess server(data.Path());
  ASSERT_TRUE(support::Fetch(UploadTo(server, 1)).Ok());

  rlimit roomy{};
  ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, nullptr, &roomy), 0);
  // A soft limit of 0 stops files from growing, much as a full disk would. The hard limit stays,
  // so that the soft one can be raised again without privileges. Exceeding the limit also raises
  // SIGXFSZ, which ends a process that does not handle it.
  const rlimit full{0, roomy.rlim_max};
  ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, &full, nullptr), 0);
  EXPECT_EQ(support::Fetch(UploadTo(server, 2)).status, 500);
  EXPECT_TRUE(SaveHeldBy(server) == NumberedSave(1));

  ASSERT_EQ(prlimit(server.Id(), RLIMIT_FSIZE, &roomy, nullptr), 0);
  EXPECT_TRUE(support::Fetch(UploadTo(server, 3)).Ok());
  EXPECT_TRUE(SaveHeldBy(server) == NumberedSave(3));
}

}  // namespace
}  // namespace server
