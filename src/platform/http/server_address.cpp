/*
 * Turns what a player or a setting gives as the server into a web address, a host and a room port,
 * or into nothing when the text does not fit.
 */
#include "platform/http/server_address.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace platform {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
  while (text.ends_with('/')) text.remove_suffix(1);
  const bool hasScheme = text.starts_with("http://") || text.starts_with("https://");
  const std::string_view rest = hasScheme ? text.substr(text.find("//") + 2) : text;
  const std::vector<std::string> pieces = Split(hasScheme ? rest.substr(0, rest.find('/')) : rest, ':');

  const std::string& host = pieces[0];
  const int port = pieces.size() == 1 ? kDefaultPort : ParseInt(pieces[1]).value_or(0);
  if (pieces.size() > 2 || host.empty() || host.find_first_of("/@?# ") != host.npos) return {};
  if (port < 1 || port > 65535) return {};
  return ServerAddress{hasScheme ? std::string(text) : "http://" + host + ":" + std::to_string(port), host,
                       port};
}

bool ServerAddress::IsLoopback() const {
  // The check for digits and dots keeps a name such as "127.example" from counting.
  return host == "localhost" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

}  // namespace platform
