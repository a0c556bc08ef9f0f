#include "server/server_options.h"
