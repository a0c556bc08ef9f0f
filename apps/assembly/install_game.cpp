/*
 * Runs the install step of each library in a fixed order, core first and devtools last, on the
 * current app.
 */
#include "assembly/install_game.h"

#include "core/install.h"
#include "devtools/install.h"
#include "economy/install.h"
#include "engagement/install.h"
#include "gameplay/install.h"
#include "race/install.h"
#include "session/install.h"

namespace velto {

void InstallGame() {
  core::Install();
  session::Install();
  gameplay::Install();
  race::Install();
  economy::Install();
  engagement::Install();
  devtools::Install();
}

}  // namespace velto
