#include "economy/install.h"

namespace economy {

void Install() {}

}  // namespace economy
