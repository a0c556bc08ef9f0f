/*
 * Converts between lists of fields and URL-encoded form bodies. Encoding escapes names and values
 * before joining them with '=' and '&'; decoding splits at those signs first and unescapes
 * afterwards, so escaped separators inside a value survive.
 */
#include "platform/http/url_form.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/base/text.h"

namespace platform {
namespace {

void AppendEncoded(std::string& out, std::string_view text) {
  for (const char c : text) {
    // isalnum is undefined for negative values, which a plain char may hold. A two-byte "é"
    // becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
}

// "a%2Bb+c" becomes "a+b c"; "100%" gives none.
std::optional<std::string> Decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else if (i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      return {};
    }
  }
  return out;
}

}  // namespace

std::string EncodeUrlForm(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Works even after an empty name and value, since the '=' is written regardless.
    if (!body.empty()) body += '&';
    AppendEncoded(body, name);
    body += '=';
    AppendEncoded(body, value);
  }
  return body;
}

void SetUrlForm(HttpRequest& request, const FormFields& fields) {
  request.method = HttpMethod::Post;
  // Adds the header without looking for an earlier one, so the request should not have a
  // Content-Type yet.
  request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  request.body = EncodeUrlForm(fields);
}

std::optional<FormFields> DecodeUrlForm(std::string_view body) {
  FormFields fields;
  // An empty body is a form of no fields, not a failure.
  if (body.empty()) return fields;
  for (const std::string& pair : Split(body, '&')) {
    // Splits at the first '=', so "a=b=c" has the value "b=c"; "a" alone has an empty value.
    const std::size_t equals = pair.find('=');
    const std::optional<std::string> name = Decoded(std::string_view(pair).substr(0, equals));
    const std::optional<std::string> value =
        Decoded(equals == pair.npos ? std::string_view() : std::string_view(pair).substr(equals + 1));
    if (!name || !value) return {};
    fields.emplace_back(*name, *value);
  }
  return fields;
}

}  // namespace platform
