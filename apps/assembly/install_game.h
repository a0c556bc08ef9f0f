#pragma once

namespace velto {

/// Joins the libraries of the game in the current app. Call it once, before the first scene loads.
void InstallGame();

}  // namespace velto
