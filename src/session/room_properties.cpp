/*
 * Keeps one table of room keys with the JSON type of each, and answers from it which keys the
 * lobby lists and whether a room's properties are well typed. ListedKeys and AllWellTyped both
 * walk kKnown, so a new row changes the listing and the type check together. Text and OwnVersion
 * do not consult the table.
 */
#include "session/room_properties.h"

#include <algorithm>
#include <array>

#include "core/settings/remote/rms_main.h"

namespace MultiplierSystem {
namespace {

enum class Kind { Text, Int, Bool, Number };

struct Known {
  const char* key;
  Kind kind;
};

constexpr std::array kKnown{Known{"map", Kind::Text},
                            Known{"C0", Kind::Int},
                            Known{"RoomGenerateTime", Kind::Text},
                            Known{"Version", Kind::Text},
                            Known{"SocialAutorized", Kind::Bool},
                            Known{"Level", Kind::Number},
                            Known{"RoomType", Kind::Int},
                            Known{"DisplayName", Kind::Text},
                            Known{"Password", Kind::Text},
                            Known{"Available", Kind::Bool}};

bool Fits(const platform::Json& value, Kind kind) {
  switch (kind) {
    case Kind::Text:
      return value.IsString();
    case Kind::Int:
      return value.IsInteger();
    case Kind::Bool:
      return value.IsBool();
    case Kind::Number:
      return value.IsNumber();
  }
  return false;
}

}  // namespace

const std::vector<std::string>& RoomProperty::ListedKeys() {
  // Built on the first call and kept for the run, so the returned reference stays valid.
  static const std::vector<std::string> kKeys = [] {
    std::vector<std::string> keys;
    for (const Known& known : kKnown) keys.emplace_back(known.key);
    return keys;
  }();
  return kKeys;
}

bool RoomProperty::AllWellTyped(const platform::Json& properties) {
  return std::ranges::all_of(kKnown, [&](const Known& known) {
    const platform::Json* value = properties.Find(known.key);
    // An absent key passes and only a present value of the wrong kind fails: {} is accepted,
    // {"C0": "1"} is not.
    return !value || Fits(*value, known.kind);
  });
}

std::string RoomProperty::Text(const platform::Json& properties, const std::string& key) {
  const platform::Json* value = properties.Find(key);
  return value && value->IsString() ? value->String() : std::string();
}

std::string RoomProperty::OwnVersion() {
  using RemoteSettingsStr::rms_Main;
  // Exist is asked first, so a missing setting gives "0".
  return std::to_string(rms_Main::Exist("mp_Version") ? rms_Main::GetInt("mp_Version") : 0);
}

}  // namespace MultiplierSystem
