#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/http/memory_http.h"
#include "support/app_test.h"

namespace core {

/// An app test whose backend is a table of answers, one per request type, that a test can change.
/// `GetTime` tells the app's clock at first; a type without an answer is refused with 404.
class BackendTest : public support::AppTest {
 protected:
  using Answer = std::function<platform::HttpResponse(const platform::Json& body)>;

  explicit BackendTest(std::string dataFolder = {});

  /// A reply of the backend: the byte-order mark and the text.
  static platform::HttpResponse Text(std::string_view text);
  /// Starts the game clock, which asks for the time, and waits for its answer.
  void StartClock();
  /// Connects the current app to this backend; an app test's restart needs it again.
  void Connect();

  /// The request types asked for so far, in order, with their bodies.
  std::vector<std::pair<std::string, platform::Json>> requests;
  std::map<std::string, Answer, std::less<>> answers;
  std::shared_ptr<platform::MemoryHttp> http;
};

}  // namespace core
