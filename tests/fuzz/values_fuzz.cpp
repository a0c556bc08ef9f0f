// The two forms in which values arrive from elsewhere: JSON text (preferences, replies, records) and the
// packed form of messages. What is read must write back as the same value.

#include <cstdlib>

#include "fuzz_target.h"
#include "platform/realtime/protocol/message.h"
#include "platform/realtime/protocol/packed_json.h"

namespace fuzz::values {

using namespace platform;
using namespace platform::realtime;

void Read(std::string_view input) {
  if (std::optional<Json> value = Json::Parse(input)) {
    std::optional<Json> again = Json::Parse(value->Dump());
    if (!again || !(*again == *value)) std::abort();
  }
  if (std::optional<Json::Array> values = UnpackAll(input)) {
    std::string packed;
    for (const Json& value : *values) AppendPacked(packed, value);
    std::optional<Json::Array> again = UnpackAll(packed);
    if (!again || !(Json(*again) == Json(*values))) std::abort();
  }
  Unpack(input, Side::Client);
  Unpack(input, Side::Relay);
}

std::vector<std::string> Seeds() {
  const Json value = Json::Object{{"volume", 0.5},
                                  {"name", "Ann \u00e9"},
                                  {"list", Json::Array{1, -2, true}},
                                  {"nested", Json::Object{{"a", nullptr}}},
                                  {"big", 1e300}};
  std::string packed;
  AppendPacked(packed, value);
  return {value.Dump(), value.Dump(true), packed,
          Pack({Op::Call, {0, 10001, "Jump", Json::Array{2.5, true}, 1.25}}),
          Pack({Op::Hello, {kProtocolVersion, 0.5}})};
}

}  // namespace fuzz::values

VELTO_FUZZ_TARGET(values, fuzz::values::Read, fuzz::values::Seeds)
