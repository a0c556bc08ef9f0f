#pragma once

#include "server/server_options.h"

/// Ends the program after --help, --version or a mistake.
server::ServerOptions ReadCommandLine(int argc, char** argv);
