#include "engagement/install.h"

namespace engagement {

void Install() {}

}  // namespace engagement
