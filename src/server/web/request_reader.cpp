/*
 * Builds one HTTP request from bytes that arrive in chunks of any size. Feed gathers the head
 * until its blank line, has it parsed line by line, and then fills the body up to the announced
 * length. The state moves from Reading to Complete or Failed and stays there, and further bytes
 * are ignored. End is for when the sender stops, and turns an unfinished request into a failure.
 */
#include "server/web/request_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/base/text.h"
#include "server/request_error.h"

namespace server {
namespace {

using namespace std::string_view_literals;

constexpr int kHeadTooLarge = 431, kLengthRequired = 411;

bool IsToken(std::string_view text) {
  // The sv suffix keeps the whole set: as a plain C string it would end at the \0 and lose the
  // colon.
  return !text.empty() && text.find_first_of(" \t\r\n\0:"sv) == std::string_view::npos;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The path with its %-escapes decoded, and the query as it came; empty when an escape is broken.
std::optional<std::string> DecodedTarget(std::string_view target) {
  const std::size_t query = std::min(target.find('?'), target.size());
  std::string decoded;
  for (std::size_t i = 0; i < query; ++i) {
    if (target[i] != '%') {
      decoded += target[i];
      continue;
    }
    // Both digits must lie before the query, so "/a%2" and "/a%2?b" are broken.
    const int high = i + 2 < query ? HexDigit(target[i + 1]) : -1,
              low = high >= 0 ? HexDigit(target[i + 2]) : -1;
    if (low < 0) return {};
    // "%41" gives 4 * 16 + 1 = 65, the letter A.
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded + std::string(target.substr(query));
}

}  // namespace

RequestReader::Progress RequestReader::Feed(std::string_view bytes) {
  while (progress_ == Progress::Reading && !bytes.empty()) {
    if (!headRead_) {
      // Only what can still belong to the head is kept, so that it never passes the limit.
      const std::size_t room = kMaxHeaderBytes + 1 - head_.size();
      const std::size_t taken = std::min(room, bytes.size());
      const std::size_t before = head_.size();
      head_.append(bytes.substr(0, taken));
      // The blank line may be split between two chunks, so the search starts three bytes back:
      // with 100 bytes held before, at 97.
      const std::size_t end = head_.find("\r\n\r\n", before >= 3 ? before - 3 : 0);
      if (end == std::string::npos) {
        if (head_.size() > kMaxHeaderBytes) return Fail(kHeadTooLarge, "the request's head is too large");
        return progress_;
      }
      // Drops only this chunk's share of the head. With 10 bytes held before and the end found at
      // 18, 12 bytes go and the rest is body.
      bytes.remove_prefix(end + 4 - before);
      // Keeps the last line's own line break, as ReadHead expects one after every line.
      head_.resize(end + 2);
      if (ReadHead() != Progress::Reading) return progress_;
      continue;
    }
    // Takes no more than the announced length; anything after it is left out of the request.
    const std::size_t taken = std::min(bodyBytes_ - request_.body.size(), bytes.size());
    request_.body.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (request_.body.size() == bodyBytes_) progress_ = Progress::Complete;
  }
  return progress_;
}

RequestReader::Progress RequestReader::End() {
  if (progress_ != Progress::Reading) return progress_;
  return Fail(RequestError::kMalformed, headRead_ ? "the body is cut short" : "the request is cut short");
}

bool RequestReader::TakeContinueRequest() {
  // Answers yes at most once for each Expect header, and not when the body has already arrived in
  // full.
  const bool asked = continueAsked_ && progress_ == Progress::Reading;
  continueAsked_ = false;
  return asked;
}

RequestReader::Progress RequestReader::Fail(int status, std::string reason) {
  failure_ = {status, std::move(reason)};
  return progress_ = Progress::Failed;
}

RequestReader::Progress RequestReader::ReadHead() {
  headRead_ = true;
  std::string_view head = head_;
  bool first = true;
  while (!head.empty()) {
    const std::size_t end = head.find("\r\n");
    const std::string_view line = head.substr(0, end);
    head.remove_prefix(end + 2);
    if ((first ? ReadRequestLine(line) : ReadHeader(line)) != Progress::Reading) return progress_;
    first = false;
  }
  head_.clear();
  head_.shrink_to_fit();
  return StartBody();
}

RequestReader::Progress RequestReader::ReadRequestLine(std::string_view line) {
  const std::size_t space = line.find(' '), last = line.rfind(' ');
  // Needs two different spaces. The target is all that lies between the first and the last, so it
  // may itself hold spaces.
  if (space == std::string_view::npos || space == last)
    return Fail(RequestError::kMalformed, "no request line");
  method_ = line.substr(0, space);
  const std::string_view target = line.substr(space + 1, last - space - 1);
  const std::string_view version = line.substr(last + 1);
  // Eight characters leave room for a single digit after "HTTP/1.", as in HTTP/1.1.
  if (!IsToken(method_) || version.size() != 8 || !version.starts_with("HTTP/1."))
    return Fail(RequestError::kMalformed, "no request line");
  const auto decoded = target.starts_with('/') ? DecodedTarget(target) : std::nullopt;
  // Checked after decoding, since an escape such as %0A could bring a line break into the path.
  if (!decoded || decoded->find_first_of("\r\n"sv) != std::string::npos)
    return Fail(RequestError::kMalformed, "the path is not one this server can have");
  request_.url = *decoded;
  // Any other method passes as Get for now; StartBody refuses it by its text.
  request_.method = method_ == "POST" ? platform::HttpMethod::Post : platform::HttpMethod::Get;
  return progress_;
}

RequestReader::Progress RequestReader::ReadHeader(std::string_view line) {
  const std::size_t colon = line.find(':');
  const std::string_view name = line.substr(0, colon);
  if (colon == std::string_view::npos || !IsToken(name))
    return Fail(RequestError::kMalformed, "a header is broken");
  const std::string value(platform::Trim(line.substr(colon + 1)));
  const std::string lower = platform::ToLower(name);
  if (lower == "content-length") {
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bodyBytes_);
    // The number must fill the whole value: "12a" stops at the a and is refused, as is a number
    // too large for the field.
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
      return Fail(RequestError::kMalformed, "the body's length is not a number");
  } else if (lower == "transfer-encoding") {
    return Fail(kLengthRequired, "a body must come with its length");
  } else if (lower == "expect") {
    continueAsked_ = platform::ToLower(value) == "100-continue";
  }
  request_.headers.emplace_back(std::string(name), value);
  return progress_;
}

RequestReader::Progress RequestReader::StartBody() {
  if (method_ != "GET" && method_ != "POST") return Fail(RequestError::kWrongMethod, "use GET or POST");
  // Refuses by the announced length, before any of the body is kept.
  if (bodyBytes_ > maxBodyBytes_) return Fail(RequestError::kTooLarge, "the body is too large");
  // Feed completes a body only when more bytes come, so a request without one has to be completed
  // here.
  if (bodyBytes_ == 0) progress_ = Progress::Complete;
  return progress_;
}

}  // namespace server
