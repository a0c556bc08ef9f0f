#include "devtools/install.h"

namespace devtools {

void Install() {}

}  // namespace devtools
