#pragma once

#include <string>

#include "platform/realtime/relay/relay.h"
#include "server/address_budgets.h"
#include "server/web/web_listener.h"

namespace server {

struct ServerOptions {
  std::string bind = "127.0.0.1";
  int port = 47800;  ///< HTTP on TCP, rooms on UDP.
  std::string dataFolder;
  platform::realtime::RelayLimits relay;
  WebLimits web;
  StorageShares storage;
};

}  // namespace server
