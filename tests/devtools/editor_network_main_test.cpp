/*
 * Checks cutting texts into pieces, sending and fetching them over HTTP, and the form encoding
 * that carries them. The upload and fetch tests run a real server on a second thread: the saver
 * route records each decoded form, and the geter route returns a fixed text. Run starts a task,
 * polls it to its end on the test's thread and hands back what the callback received. The tests
 * then compare that answer with the recorded forms, so a request is checked from both ends.
 */
#include "devtools/content/editor_network_main.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <thread>

#include "platform/base/text.h"
#include "platform/http/url_form.h"
#include "platform/http/web_http.h"

namespace Utility::EditorNetworking {
namespace {

using Group = EditorNetworkMain::SendingGroup;

TEST(SplitStringTest, CutsIntoPiecesOfCharactersNeverInsideOne) {
  struct Case {
    std::string text;
    int interval;
    std::vector<std::string> pieces;
  };
  // The interval counts characters, not bytes: "жёлтый" at 4 gives "жёлт" and "ый", although each
  // letter takes two bytes in UTF-8. An empty text still gives one empty piece.
  const Case cases[] = {
      {"", 3, {""}},
      {"abc", 3, {"abc"}},
      {"abcd", 3, {"abc", "d"}},
      {"abcdef", 3, {"abc", "def"}},
      {"жёлтый", 4, {"жёлт", "ый"}},
      {"a😀bc", 2, {"a😀", "bc"}},
  };
  for (const Case& each : cases)
    EXPECT_EQ(Group::split_string(each.text, each.interval), each.pieces) << each.text;

  // 2001 characters make pieces of 1000, 1000 and 1, and the two bytes of the last letter stay
  // together.
  const Group group("K", std::string(2000, 'x') + "ж");
  EXPECT_EQ(group.data.size(), 3U);
  EXPECT_EQ(group.data.back(), "ж");
}

/// A content service on loopback, over real sockets.
class ContentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Post(
        "/server/content_data/saver", [this](const httplib::Request& request, httplib::Response& reply) {
          // The handler runs on a server thread, so the list is locked while it grows.
          const std::scoped_lock lock(mutex);
          // A body that does not decode is kept as the pair "?", "?", so it still counts as a
          // piece and fails the comparison of forms.
          forms.push_back(platform::DecodeUrlForm(request.body).value_or(platform::FormFields{{"?", "?"}}));
          // The form is already in the list here, so the size is this piece's number counted from
          // 1.
          reply.status = forms.size() == failingPiece ? 500 : 200;
        });
    server.Get("/server/content_data/geter", [](const httplib::Request&, httplib::Response& reply) {
      reply.set_content("stored ж", "text/plain");
    });
    // Each connection ends after one reply, so no idle one keeps the server busy when the test
    // stops it.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known to Host() and can take
    // connections at once.
    port = server.bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    // Stopping makes the listening call return. Only then can the join finish, and a thread
    // destroyed without a join would end the program.
    server.stop();
    serving.join();
  }

  std::string Host() const { return "http://127.0.0.1:" + std::to_string(port); }

  /// The answer the callback gave, or none when the task ended without one.
  static std::optional<std::pair<bool, std::string>> Run(
      const std::function<std::unique_ptr<ContentTask>(EditorNetworkMain::ResponseAction)>& start) {
    // Empty until the callback runs, which keeps "answered with failure" apart from "not answered
    // at all".
    std::optional<std::pair<bool, std::string>> answer;
    const std::unique_ptr<ContentTask> task =
        start([&answer](bool success, const std::string& text) { answer.emplace(success, text); });
    while (!task->Poll()) usleep(200);
    if (!answer) {
      EXPECT_FALSE(task->Error().empty());
    }
    return answer;
  }

  httplib::Server server;
  std::thread serving;
  int port = 0;
  std::mutex mutex;
  std::vector<platform::FormFields> forms;
  std::size_t failingPiece = 0;  ///< Counted from 1; 0: none fails.
  std::unique_ptr<platform::HttpTransport> http = platform::MakeWebHttp();
};

TEST_F(ContentServiceTest, UploadsATextInPiecesOneAfterAnother) {
  EditorNetworkMain content(*http, Host());
  // 2500 characters in all. The final "&" would split the form if it were sent unescaped.
  const std::string text = std::string(1000, 'a') + std::string(1000, 'b') + std::string(499, 'c') + "&";
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("K", text, done); }),
            std::pair(true, std::string()));

  ASSERT_EQ(forms.size(), 3U);
  EXPECT_EQ(forms[0], (platform::FormFields{{"K:0", std::string(1000, 'a')}}));
  EXPECT_EQ(forms[1], (platform::FormFields{{"K:1", std::string(1000, 'b')}}));
  EXPECT_EQ(forms[2], (platform::FormFields{{"K:2", std::string(499, 'c') + "&"}}));

  forms.clear();
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("E", "", done); }),
            std::pair(true, std::string()));
  // An empty text is still sent, as one piece with number 0.
  EXPECT_EQ(forms, (std::vector<platform::FormFields>{{{"E:0", ""}}}));
}

TEST_F(ContentServiceTest, OneRefusedPieceFailsTheUploadAfterAllWereTried) {
  EditorNetworkMain content(*http, Host());
  // The second piece gets status 500, yet the third must still arrive.
  failingPiece = 2;
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("K", std::string(2500, 'x'), done); }),
            std::pair(false, std::string()));
  EXPECT_EQ(forms.size(), 3U);
}

TEST_F(ContentServiceTest, FetchesAndTellsWhatWentWrong) {
  EditorNetworkMain content(*http, Host());
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("K", done); }),
            std::pair(true, std::string("stored ж")));
  // A reply with an error status still reaches the callback, with the status name as its text.
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("K", done, Host() + "/elsewhere"); }),
            std::pair(false, std::string("NotFound")));
  // Nothing is expected to listen on port 1, so no reply comes: the callback stays silent and Run
  // checks that the task holds an error.
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("K", done, "http://127.0.0.1:1/x"); }),
            std::nullopt);
  EXPECT_EQ(Run([&](auto done) { return content.SendRequest("K", "x", done, "http://127.0.0.1:1/x"); }),
            std::nullopt);
}

TEST(UrlFormTest, EncodesAndDecodesEveryByte) {
  const platform::FormFields fields{{"a b:0", "x&y=z+ж%"}, {"", ""}};
  // A space becomes "+", so a real "+" has to be escaped. The letter ж is escaped byte by byte as
  // D0 B6, and the empty pair still leaves its "=".
  EXPECT_EQ(platform::EncodeUrlForm(fields), "a+b%3A0=x%26y%3Dz%2B%D0%B6%25&=");
  EXPECT_EQ(platform::DecodeUrlForm(platform::EncodeUrlForm(fields)), fields);
  // An escape cut short, or one without hex digits, refuses the whole form.
  EXPECT_EQ(platform::DecodeUrlForm("a=%4"), std::nullopt);
  EXPECT_EQ(platform::DecodeUrlForm("a=%zz"), std::nullopt);
}

}  // namespace
}  // namespace Utility::EditorNetworking
