/*
 * Keeps JSON values in a variant and leaves the syntax to the nlohmann library. `Parse` feeds the
 * library's events to a `JsonBuilder`, which builds the tree directly; `Dump` copies the tree into
 * a library document and prints that. Reading accessors fall back on shared empty values, while
 * editing ones replace a value of the wrong kind. Objects are vectors of pairs, so a lookup is a
 * linear search and the order of members counts in comparisons.
 */
#include "platform/base/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <unordered_map>

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events.
class JsonBuilder : public nlohmann::json_sax<Document> {
 public:
  Json root;
  std::string error;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // The parser reports whole numbers without a minus as unsigned. Those above `INT64_MAX`, such
    // as 9223372036854775808, become doubles and may lose their last digits.
    return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<std::int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The null is a placeholder: the member's value arrives with a later event, and `Add` puts it
    // into the last member.
    open_.back().EditMembers().emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Document::exception& failure) override {
    const std::string_view what = failure.what();
    // Drops the library's bracketed exception name and keeps the readable part with the position.
    error = what.substr(what.find("] ") + 2);
    return false;
  }

 private:
  static constexpr std::size_t kMaxDepth = 100;

  // Puts a finished value where it belongs: at the root when no container is open, otherwise into
  // the innermost open one.
  bool Add(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().EditItems().push_back(std::move(value));
    } else {
      open_.back().EditMembers().back().second = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    open_.push_back(std::move(container));
    if (open_.size() > kMaxDepth) error = "nested too deeply";
    return error.empty();
  }
  bool Close() {
    Json container = std::move(open_.back());
    // The container leaves the stack before `Add` runs, so that `Add` sees its parent, or an empty
    // stack for the root.
    open_.pop_back();
    // A repeated key takes the place of the earlier one, so that reading agrees with writing.
    if (container.IsObject()) Json::KeepLastOfEachKey(container.EditMembers());
    return Add(std::move(container));
  }

  // The containers begun but not yet closed, outermost first. Each moves into its parent only when
  // it closes.
  std::vector<Json> open_;
};

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.Bool();
  // Must come before the `IsNumber` test, which is also true for integers: as a double, 5 would be
  // written as 5.0 and large values would lose digits.
  if (json.IsInteger()) return json.Integer();
  if (json.IsNumber()) return json.Number();
  if (json.IsString()) return json.String();
  Document document = json.IsArray() ? Document::array() : json.IsObject() ? Document::object() : Document();
  // For null both loops run over empty lists, so the null document is returned as it is.
  for (const Json& item : json.Items()) document.push_back(ToDocument(item));
  for (const auto& [key, member] : json.Members()) document[key] = ToDocument(member);
  return document;
}

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
  // One constant per type that lives until the program ends, so the accessors can return
  // references even when the kind does not match.
  static const T kEmpty{};
  const T* held = std::get_if<T>(&value);
  return held ? *held : kEmpty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
// Widening 0.1f directly would give 0.10000000149; its shortest text "0.1", read as a double,
// gives 0.1.
Json::Json(float value) : value_(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::nullptr_t) : Json() {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, so that a value can be replaced by one of its own members.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&& other) noexcept {
  auto taken = std::move(other.value_);
  // By now `other` may be gone already if it was a member of the old value, so only `taken` is
  // read.
  value_ = std::move(taken);
  return *this;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  JsonBuilder builder;
  if (Document::sax_parse(text, &builder)) return std::move(builder.root);
  if (error) *error = builder.error;
  return {};
}

std::string Json::Dump(bool pretty) const {
  // An indent of -1 means a single line. Without the `replace` handler, `dump` would throw on
  // invalid UTF-8. Infinities and NaN are written as null.
  return ToDocument(*this).dump(pretty ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value_); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value_); }
bool Json::IsObject() const { return std::holds_alternative<Object>(value_); }

bool Json::Bool() const { return GetOrEmpty<bool>(value_); }
// Does not convert: a value held as the double 2.0 gives 0 here, while `Number` accepts both
// kinds.
std::int64_t Json::Integer() const { return GetOrEmpty<std::int64_t>(value_); }
double Json::Number() const {
  return IsInteger() ? static_cast<double>(Integer()) : GetOrEmpty<double>(value_);
}
const std::string& Json::String() const { return GetOrEmpty<std::string>(value_); }
const Json::Array& Json::Items() const { return GetOrEmpty<Array>(value_); }
const Json::Object& Json::Members() const { return GetOrEmpty<Object>(value_); }

// A value that is not an object has no members, so the search finds nothing. The pointer holds
// until the member list changes.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, member] : Members()) {
    if (name == key) return &member;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // A static null keeps the returned reference valid and lets lookups be chained: `json["a"]["b"]`
  // is null when "a" is missing.
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

Json::Array& Json::EditItems() { return IsArray() ? std::get<Array>(value_) : value_.emplace<Array>(); }
Json::Object& Json::EditMembers() { return IsObject() ? std::get<Object>(value_) : value_.emplace<Object>(); }

// `value` is the function's own copy, so it may come from a member of this object even if the list
// has to grow. The returned reference holds until the list next changes.
Json& Json::Set(std::string_view key, Json value) {
  if (Json* member = Find(key)) return *member = std::move(value);
  return EditMembers().emplace_back(key, std::move(value)).second;
}

void Json::Erase(std::string_view key) {
  std::erase_if(EditMembers(), [key](const auto& member) { return member.first == key; });
}

void Json::KeepLastOfEachKey(Object& members) {
  // The views point into the names in `members`, so the map is used up before any member is moved.
  std::unordered_map<std::string_view, std::size_t> last;
  for (std::size_t i = 0; i < members.size(); ++i) last[members[i].first] = i;
  if (last.size() == members.size()) return;
  // The map has no order of its own, so marks by index restore it: for the keys a, b, a the last
  // positions are 2 and 1, and the result is b, a.
  std::vector<bool> kept(members.size());
  for (const auto& [key, index] : last) kept[index] = true;
  Object unique;
  unique.reserve(last.size());
  for (std::size_t i = 0; i < members.size(); ++i)
    if (kept[i]) unique.push_back(std::move(members[i]));
  members = std::move(unique);
}

bool Json::operator==(const Json& other) const {
  // An integer and a double compare by value, so 1 equals 1.0, also inside arrays and objects. Two
  // integers compare exactly below, without the rounding of a double.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return Number() == other.Number();
  return value_ == other.value_;
}

}  // namespace platform
