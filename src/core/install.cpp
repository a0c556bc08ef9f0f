#include "core/install.h"

namespace core {

void Install() {}

}  // namespace core
