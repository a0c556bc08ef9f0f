#include "gameplay/install.h"

namespace gameplay {

void Install() {}

}  // namespace gameplay
