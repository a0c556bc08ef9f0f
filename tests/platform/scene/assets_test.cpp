#include "platform/scene/assets/template.h"
#include "platform/scene/assets/theme.h"
#include "platform/scene/probe.h"
#include "support/app_test.h"

namespace platform {
namespace {

using Assets = support::AppTest;

TEST_F(Assets, TemplatesTakeParametersOverridesAndCopies) {
  Resources::Mount("Lamp.json", R"({"params": {"size": null, "id": 0},
      "children": [{"name": "Bulb${id}", "components": {"Probe": {"size": "$size", "tint": "@accent:0"}}}]})");
  SceneObject& root = Spawn(R"({"children": [
      {"template": "Lamp", "overrides": {"Bulb0": {"components": {"Probe": {"mood": "auto"}}}}},
      {"template": "Lamp", "with": {"size": 3, "id": "$index"}, "position": [0, 5, 0],
       "grid": {"step": 2, "rows": ["#.", "##"]}}]})");

  const std::vector<Probe*> bulbs = root.GetAllBelow<Probe>();
  ASSERT_EQ(bulbs.size(), 4);
  EXPECT_EQ(bulbs[0]->size, 1);
  EXPECT_EQ(bulbs[0]->mood, ProbeMood::auto_);
  EXPECT_EQ(bulbs[0]->tint, ThemeColor("accent").WithAlpha(0));
  EXPECT_EQ(bulbs[3]->size, 3);
  EXPECT_EQ(root.Find("Lamp/Bulb2")->Position(), Vec3(-1, 5, 1));
}

TEST_F(Assets, WiresPassOnTheEventsArgumentOrTheirOwn) {
  SceneObject& a = Spawn(R"json({"name": "a", "children": [{"name": "b", "components": {"Probe": {}}}],
      "components": {"Probe": {"onFlag": ["b:Probe.Flag", "Probe.Flag(true)", "*:Probe.Note(x: 1.5)", "b:Object.SetActive"]}}})json");
  TakeTrace();
  a.Get<Probe>()->onFlag.Invoke(false);
  EXPECT_EQ(TakeTrace(), "b.no a.yes a.x: 1.5 b.x: 1.5 b.disable ");

  // Several arguments go to the overload that takes as many; a text that it cannot read stays one argument.
  SceneObject& c = Spawn(R"json({"name": "c", "components": {"Probe": {"onFlag":
      ["Probe.Note(twice, 2)", "Probe.Note(\"one, two\", 1)", "Probe.Note(x, y)", "Probe.Note(\"q\")"]}}})json");
  TakeTrace();
  c.Get<Probe>()->onFlag.Invoke(true);
  EXPECT_EQ(TakeTrace(), "c.twice c.twice c.one, two c.x, y c.\"q\" ");
}

TEST_F(Assets, ACopyIsBuiltFromDataWithTheLiveValues) {
  Resources::Mount("Tag.json", R"({"components": {"Probe": {"size": 4}}})");
  SceneObject& a = Spawn(R"json({"name": "a", "children": [{"name": "b", "components": {"Probe": {}}},
      {"name": "c", "components": {"Probe": {}}}],
      "components": {"Probe": {"peer": "b", "onFlag": ["b:Probe.Flag"]}}})json");
  a.Get<Probe>()->size = 7;
  a.Find("b")->SetLocalPosition({1, 2, 3});
  a.Find("c")->Destroy();
  Template::Load("Tag").Instantiate(&a).Get<Probe>()->size = 9;
  SceneObject::Create("made", &a);
  SceneObject& holder = SceneObject::Create("holder");
  holder.SetLocalPosition({0, 10, 0});

  SceneObject& copy = Clone(a, &holder);
  SceneObject* b = copy.Find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(copy.Get<Probe>()->size, 7);
  EXPECT_EQ(b->Position(), Vec3(1, 12, 3));
  EXPECT_EQ(copy.Get<Probe>()->peer.Get(), b->Get<Probe>());
  ASSERT_EQ(copy.Children().size(), 2);  // b and the tag; c was gone and "made" has no data
  EXPECT_EQ(copy.Children()[1]->Get<Probe>()->size, 9);
  TakeTrace();
  copy.Get<Probe>()->onFlag.Invoke(true);
  EXPECT_EQ(TakeTrace(), "b.yes ");

  EXPECT_THROW(Clone(holder), ReadError);
}

TEST_F(Assets, AMistakeIsReportedWithItsFileAndPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Prob": {}}})", "Prob: there is no such component"},
      {R"({"name": "a", "components": {"Probe": {"sise": 1}}})", "a: Probe.sise: Probe has no such field"},
      {R"({"components": {"Probe": {"mood": "sad"}}})", "Probe.mood: expected one of calm, auto"},
      {R"({"components": {"Probe": {"onFlag": ["Probe.Nope"]}}})", "onFlag[0]: Probe has no method \"Nope\""},
      {R"({"components": {"Probe": {"onFlag": "Probe.Note"}}})", "does not take these arguments"},
      {R"({"components": {"Probe": {"tint": "@nope"}}})", "Probe.tint: the theme has no \"nope\""},
      {R"({"children": [{"layer": "Nope"}]})", "layer: unknown layer"},
      {R"({"children": [{"template": "../Layers"}]})", "children[0].template: there is no template"},
      {R"({"children": [{"template": "SELF"}]})", "does a template use itself?"},
      {"{\n\"children\": [,]}", "line 2"}};
  int number = 0;
  for (const auto& [json, problem] : cases) {
    const std::string name = "Broken" + std::to_string(++number);
    std::string text = json;
    if (const std::size_t self = text.find("SELF"); self != text.npos) text.replace(self, 4, name);
    Resources::Mount(name + ".json", text);
    EXPECT_THAT(
        [&] { Template::Load(name).Instantiate(); },
        testing::ThrowsMessage<ReadError>(AllOf(testing::StartsWith(name), testing::HasSubstr(problem))));
  }
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Assets, ARemoteMethodTakesOnlyArgumentsOfItsTypes) {
  Probe& probe = SceneObject::Create("a").Add<Probe>();
  const BoundMethod greet = FindMethods(Instance::Of(probe), "Greet").at(0);
  TakeTrace();
  for (const Json::Array& args : std::vector<Json::Array>{{}, {"2"}, {2.5}, {2, 3}, {Json()}}) {
    EXPECT_THROW(greet.CallWithData(args, {}), ReadError);
  }
  greet.CallWithData({2}, {.id = 7});
  EXPECT_EQ(TakeTrace(), "a.2from7 ");
}

}  // namespace
}  // namespace platform
