/*
 * Checks that JSON survives parsing and dumping unchanged, and that malformed text is refused.
 */
#include "platform/base/json.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Json, KeepsOrderAndPrecision) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers must not pass through
  // one.
  const std::string text = R"({"z":9007199254740993,"a":[0.1,true,null,"é"]})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  EXPECT_EQ(Json(0.1f).Dump(), "0.1");
  EXPECT_TRUE(Json(nullptr).IsNull());
}

TEST(Json, ARepeatedKeyKeepsItsLastValueAndReadsBackTheSame) {
  const std::optional<Json> value = Json::Parse(R"({"a":[1],"b":2,"a":[3]})");
  // The repeated key also takes its later place, after "b".
  EXPECT_EQ(value->Dump(), R"({"b":2,"a":[3]})");
  EXPECT_EQ(value->Members().size(), 2u);
  EXPECT_EQ(*Json::Parse(value->Dump()), *value);
}

TEST(Json, SaysWhereATextIsBrokenAndSurvivesHostileOnes) {
  std::string error;
  EXPECT_FALSE(Json::Parse("{\n  \"a\": ,\n}", &error));
  EXPECT_THAT(error, testing::HasSubstr("line 2"));
  // Deep nesting must end in a refusal, not exhaust the stack.
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[')));
  EXPECT_EQ(Json("\xFF").Dump(), "\"\uFFFD\"");
}

}  // namespace
}  // namespace platform
