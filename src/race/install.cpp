#include "race/install.h"

namespace race {

void Install() {}

}  // namespace race
