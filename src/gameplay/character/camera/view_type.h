/*
 * Names the views; ViewChange also selects them by integer, so their order matters.
 */
#pragma once

namespace CharacterModule {

enum class ViewType { FirstPerson, ThirdPerson, Remote };

}  // namespace CharacterModule
