/*
 * Checks the service's web endpoints: the clock, saves, served content, uploaded logs and texts
 * stored piece by piece. Some requests go through a listener and the HTTP client, and others
 * straight to Handle(), which skips the sockets where they add nothing. Files are written to or
 * read from the fixture's folder, to compare what is on disk with what the endpoints say.
 */
#include "platform/http/url_form.h"
#include "server/service_fixture.h"
#include "server/web/web_listener.h"

namespace server {
namespace {

/// Over real sockets, so that the HTTP client is tried as well.
class WebTest : public ServiceFixture {
 protected:
  platform::HttpResponse Send(platform::HttpRequest request) {
    request.url = "http://127.0.0.1:" + std::to_string(listener.Port()) + request.url;
    return support::Fetch(request);
  }

  /// As the game sends it: with a first section that has no headers.
  static platform::HttpRequest LogUpload(const std::string& log) {
    return {.method = platform::HttpMethod::Post,
            .url = "/logcats/index.php",
            .headers = {{"Content-Type", "multipart/form-data; boundary=---8d"}},
            .body =
                "\r\n-----8d\r\n/a/path.txt\r\n-----8d\r\nContent-Disposition: form-data; name=\"file\"; "
                "filename=\"../escape.txt\"\r\nContent-Type: .txt\r\n\r\n" +
                log + "\r\n-----8d--\r\n"};
  }

  WebListener listener{*service, "127.0.0.1", 0};
};

TEST_F(WebTest, CarriesRequestsAndKeepsItsPortToItself) {
  EXPECT_EQ(Send({.url = "/api/GetTime"}).body, "1/4/2027 12:00:00 PM");
  // The save holds a line like a form boundary, a letter of two UTF-8 bytes and 200,000 more
  // characters, and must come back byte for byte.
  const std::string save = support::MarkedSave("--velto-form \xD0\x96" + std::string(200'000, 'x'));
  EXPECT_TRUE(Send(support::ApiCall("SendUserInfo", "ann", {{"Name", "Ann"}, {"data", save}})).Ok());
  EXPECT_EQ(support::ReplyJson(Send(support::ApiCall("GetUserInfo", "ann")))["Data"].String(), save);

  // A port already in use makes the constructor throw.
  EXPECT_THROW(WebListener(*service, "127.0.0.1", listener.Port()), std::runtime_error);
  // Given the data folder alone, the service must fail to start.
  EXPECT_ANY_THROW(WebService({folder / "data"}, clock));
}

TEST_F(WebTest, ServesContentAndNothingOutsideIt) {
  // The length is passed because a plain literal would end at the zero byte.
  Write("built/android/maps/desert", std::string("a\0b", 3));
  Write("built/LB_Versions.txt", "built");
  // Content in the data folder comes before the built file of the same name.
  Write("data/content/LB_Versions.txt", "newer");
  EXPECT_EQ(Send({.url = "/Tarnwick/android/maps/desert"}).body, std::string("a\0b", 3));
  EXPECT_EQ(Send({.url = "/Tarnwick/LB_Versions.txt"}).body, "newer");
  // "newer" has five bytes, one more than the client will take here.
  EXPECT_EQ(Send({.url = "/Tarnwick/LB_Versions.txt", .maxReplyBytes = 4}).ErrorText(),
            "The reply is too large");
  EXPECT_EQ(Send({.url = "/Tarnwick/android"}).status, 404);
  // Decodes to "../backend.sqlite", which is refused as a bad request and not merely as missing.
  EXPECT_EQ(Send({.url = "/Tarnwick/%2e%2e%2fbackend.sqlite"}).status, 400);
}

TEST_F(WebTest, KeepsTheLatestLogsUnderItsOwnNames) {
  // The log holds a blank line like the one that ends a section's headers; only the first such
  // line may split them.
  EXPECT_TRUE(Send(LogUpload("one\r\n\r\ntwo")).Ok());
  EXPECT_EQ(platform::ReadFile(folder / "data/logs/20270104-120000-000001.txt"), "one\r\n\r\ntwo");
  // A log of the full size is refused here.
  EXPECT_FALSE(Send(LogUpload(std::string(LogHost::kMaxBytes, 'x'))).Ok());

  // One log is stored already, so these make one too many and the oldest goes. The first name left
  // ends in 000002, so the refused log used up no number.
  for (std::size_t i = 0; i < LogHost::kMaxFiles; ++i) service->Handle(LogUpload("more"));
  const std::vector<std::string> kept = platform::ListFiles(folder / "data/logs");
  EXPECT_EQ(kept.size(), LogHost::kMaxFiles);
  EXPECT_EQ(kept.at(0), "20270104-120000-000002.txt");
}

TEST_F(WebTest, KeepsContentTextsPieceByPieceAndRefusesWhatDoesNotFollow) {
  // A field's name is the key and the piece's index, and its value is the text: "notes:0" starts
  // the text "notes".
  const auto piece = [this](const std::string& field, const std::string& text) {
    platform::HttpRequest request{.url = "/server/content_data/saver"};
    platform::SetUrlForm(request, {{field, text}});
    return service->Handle(request).status;
  };
  const auto fetch = [this](const std::string& query) {
    return service->Handle({.url = "/server/content_data/geter" + query});
  };
  ASSERT_EQ(piece("notes:0", "ab"), 200);
  ASSERT_EQ(piece("notes:1", "c&d"), 200);
  EXPECT_EQ(fetch("?key=notes").body, "abc&d");

  const struct {
    std::string field;
    int status;
  } refused[] = {
      {"notes:3", 400},  // a piece skipped
      {"other:1", 400},  // no upload under way
      {"notes", 400},    // no index
      {"../up:0", 400},  // a key that would leave the folder
      {":0", 400},       // no key
      {"notes:-1", 400},
  };
  // Pieces 0 and 1 of "notes" are stored, so 2 would be next and 3 leaves a gap.
  for (const auto& each : refused) EXPECT_EQ(piece(each.field, "x"), each.status) << each.field;
  EXPECT_EQ(piece("notes:2", std::string(ContentData::kMaxTextBytes, 'x')), 413);
  EXPECT_EQ(fetch("?key=notes").body, "abc&d");  // Nothing refused was kept.

  ASSERT_EQ(piece("long:0", std::string(ContentData::kMaxTextBytes - 100, 'x')), 200);
  // 200 bytes on top of the bound less 100 would go 100 over, and the stored piece must stay as it
  // was.
  EXPECT_EQ(piece("long:1", std::string(200, 'y')), 413);  // The text would outgrow its bound.
  EXPECT_EQ(fetch("?key=long").body.size(), ContentData::kMaxTextBytes - 100);

  ASSERT_EQ(piece("notes:0", "new"), 200);  // A new upload starts the text again.
  EXPECT_EQ(fetch("?key=notes").body, "new");
  EXPECT_EQ(fetch("?key=missing").status, 404);
  EXPECT_EQ(fetch("").status, 400);
  EXPECT_EQ(fetch("?key=..%2Fbackend.sqlite").status, 400);
  EXPECT_EQ(
      service->Handle({.method = platform::HttpMethod::Post, .url = "/server/content_data/geter"}).status,
      405);

  Restart();  // What was stored stays; an upload under way does not.
  EXPECT_EQ(fetch("?key=notes").body, "new");
  // Piece 1 would have followed the "new" stored as piece 0, so the restart is what makes it
  // refused.
  EXPECT_EQ(piece("notes:1", "more"), 400);
}

}  // namespace
}  // namespace server
