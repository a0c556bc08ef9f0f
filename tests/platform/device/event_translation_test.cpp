/*
 * Sends hand-built SDL events through the translation and checks what a game then reads from
 * Input. Send pushes the translated event, if there is one, and steps a frame, so every event gets
 * a frame of its own. Touches and held keys carry over between calls, so their order within a test
 * matters.
 */
#include "platform/device/event_translation.h"

#include <SDL2/SDL_events.h>

#include "support/app_test.h"

namespace platform {
namespace {

class DesktopEvents : public support::AppTest {
 protected:
  void Send(const SDL_Event& event) {
    if (const std::optional<InputEvent> input = TranslateEvent(event, Vec2(2))) Input::Push(*input);
    Step();
  }
};

TEST_F(DesktopEvents, TheMouseIsAFingerUntilItIsCaptured) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
  ASSERT_EQ(Input::Touches().size(), 2u);
  // The mouse point is doubled by the scale given in Send, to 20 and 40, and y is counted from the
  // bottom of a view 720 high: 720 - 40 = 680. The finger comes in fractions of the view, so 0.25
  // down gives 720 - 180 = 540.
  EXPECT_EQ(Input::Touches()[0].position, Vec2(20, 680));
  EXPECT_EQ(Input::Touches()[1].position, Vec2(640, 540));

  Input::SetPointerCaptured(true);
  Send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .xrel = 3, .yrel = 4}});
  // Movement is not doubled as positions are, but its y is flipped too.
  EXPECT_EQ(Input::MouseDelta(), Vec2(3, -4));
  Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
  // The one touch left is the real finger: a press while captured adds none.
  EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(DesktopEvents, ATouchIsNotAlsoAMouse) {
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
  // SDL gives this id to mouse events that it makes up from a touch. Taken as well, they would
  // count one finger twice.
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
  Send({.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .state = SDL_BUTTON_LMASK, .x = 9}});
  EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(DesktopEvents, KeysGoByTheirPlaceWhateverTheLayout) {
  // The scancode tells the place of the key and the keysym its letter, so a Z typed at the place
  // of W counts as W.
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_W, SDLK_z}}});
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_KP_ENTER}}});
  EXPECT_TRUE(Input::KeyHeld(Key::W));
  EXPECT_TRUE(Input::KeyPressed(Key::Enter));
}

}  // namespace
}  // namespace platform
