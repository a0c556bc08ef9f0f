/*
 * Keeps named counters as cached floats over records of the save document. A counter reads its
 * record at the first `Current` and then answers from memory, while each change goes to the store
 * at once as text. When the whole document is replaced, the counters become unread again, so the
 * next read takes the new value.
 */
#include "core/save/store/editable_data.h"

#include <algorithm>
#include <map>

#include "core/save/store/saving_storage.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"

namespace Utility {
namespace {

struct CounterStorage {
  std::map<std::string, EditableData> counters;

  CounterStorage() {
    SavingStorage::OnReplaced().AddListener(nullptr, [this] {
      // Assigning into the existing entry keeps references from `GetFromStorage` valid. The fresh
      // object has `dirty_` set and both `Last` fields at 0.
      for (auto& [id, counter] : counters) counter = EditableData(id);
    });
  }
};

}  // namespace

EditableData& EditableData::GetFromStorage(const std::string& id) {
  return platform::Slot<CounterStorage>().counters.try_emplace(id, id).first->second;
}

float EditableData::Current() {
  if (!std::exchange(dirty_, false)) return current_;
  if (const std::optional<SaveContainer> record = SavingStorage::TryGetValue(RecordId())) {
    current_ = LastBeforeUpdate = platform::ParseFloat(record->info).value_or(0);
  }
  return current_;
}

void EditableData::SetCurrent(float value) {
  current_ = value;
  SavingStorage::Save({RecordId(), platform::ToText(value)}, SavePriority::NotImportant, false);
}

void EditableData::Update(float value, float min, float max) {
  LastBeforeUpdate = Current();
  LastUpdate = value;
  // With 95 held, adding 10 under a limit of 100 saves 100, while `LastUpdate` stays 10.
  SetCurrent(std::min(std::max(min, Current() + value), max));
}

void EditableData::Set(float value) {
  LastBeforeUpdate = Current();
  SetCurrent(value);
}

void EditableData::Reset() {
  LastUpdate = LastBeforeUpdate = 0;
  SetCurrent(0);
}

}  // namespace Utility
