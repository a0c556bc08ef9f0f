#include "session/install.h"

namespace session {

void Install() {}

}  // namespace session
