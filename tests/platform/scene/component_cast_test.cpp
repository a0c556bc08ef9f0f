/*
 * Asks As for each mix of three components and three target types, with dynamic_cast as the judge,
 * then checks that Get and FindAll find a component by an interface it implements.
 */
#include "platform/scene/component_cast.h"

#include "platform/scene/probe.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace platform {
namespace {

struct Loud {
  virtual ~Loud() = default;
  int volume = 7;
};

class Speaker : public Component {};
// Loud is no Component and comes second among the bases, so its address normally differs from the
// Component's, and a cast that kept the address would fail here.
class Shouter : public Speaker, public Loud {};

using ComponentCast = support::AppTest;

TEST_F(ComponentCast, AnswersLikeADynamicCastEveryTimeItIsAsked) {
  SceneObject& object = SceneObject::Create("a");
  Component* probe = &object.Add<Probe>();
  Component* speaker = &object.Add<Speaker>();
  Component* shouter = &object.Add<Shouter>();
  for (int time = 0; time < 2; ++time) {  // the second time from what the first worked out
    SCOPED_TRACE(time);
    for (Component* component : {probe, speaker, shouter}) {
      EXPECT_EQ(As<Speaker>(component), dynamic_cast<Speaker*>(component));
      EXPECT_EQ(As<const Shouter>(component), dynamic_cast<const Shouter*>(component));
      EXPECT_EQ(As<Loud>(component), dynamic_cast<Loud*>(component));
    }
  }
  EXPECT_EQ(As<Loud>(nullptr), nullptr);
  EXPECT_EQ(object.Get<Loud>()->volume, 7);  // an interface at an offset of its own
  // The shouter is a Speaker too, so this also pins that the one added first is returned.
  EXPECT_EQ(object.Get<Speaker>(), speaker);
  EXPECT_EQ(FindAll<Loud>(), std::vector<Loud*>{dynamic_cast<Loud*>(shouter)});
}

}  // namespace
}  // namespace platform
