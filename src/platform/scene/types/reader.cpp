/*
 * Steps through JSON by making a child `Reader` for each item or member, linked to its parent by
 * pointer. A failure climbs those links to name the place, so a parent, the data and the source
 * must outlive the children.
 */
#include "platform/scene/types/reader.h"

#include "platform/scene/scene_object.h"

namespace platform {

Reader::Reader(const Json& data, const Reader& parent, std::string key)
    : data_(data), source_(parent.source_), parent_(&parent), key_(std::move(key)) {}

const std::string& Reader::Text() const {
  if (!data_.IsString()) Fail("expected a text");
  return data_.String();
}

void Reader::ForEachItem(const std::function<void(const Reader&)>& read) const {
  if (!data_.IsArray()) Fail("expected a list");
  for (std::size_t i = 0; i < data_.Items().size(); ++i) {
    const Reader item(data_.Items()[i], *this, "[" + std::to_string(i) + "]");
    item.Try([&] { read(item); });
  }
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& read) const {
  if (!data_.IsObject()) Fail("expected an object");
  for (const auto& [key, data] : data_.Members()) {
    if (source_.asset && key.starts_with('$')) continue;
    const Reader member(data, *this, key);
    member.Try([&] { read(member.key_, member); });
  }
}

void Reader::Try(const std::function<void()>& read) const {
  try {
    read();
  } catch (const std::logic_error& failure) {
    // Adds the place to a plain logic error. A `ReadError` is a runtime error and passes through
    // untouched, so the place is not added again at every level.
    Fail(failure.what());
  }
}

std::string Reader::Place() const {
  const std::string above = parent_ ? parent_->Place() : "";
  // Keys are joined by dots and indices are not, as in `doors[2].name`.
  return above.empty() || key_.empty() || key_[0] == '[' ? above + key_ : above + "." + key_;
}

void Reader::Fail(const std::string& problem) const {
  std::string message;
  for (const std::string& step :
       {std::string(source_.file), source_.object ? source_.object->Path() : "", Place()}) {
    if (!step.empty()) message += step + ": ";
  }
  throw ReadError(message + problem);
}

}  // namespace platform
