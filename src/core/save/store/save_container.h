#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/scene/component.h"

namespace Utility {

enum class SavePriority {
  Important,     ///< Uploaded at once.
  NotImportant,  ///< Uploaded with the next batch.
  NoSync,        ///< Stored, and no listener is told.
};

/// A test for a tag. A strict one has to hold.
struct SaveFilter {
  std::string value;
  bool strictCheck = false;
};

/// One record of the save document.
struct SaveContainer {
  static void Describe(platform::Type<SaveContainer>& type);
  /// It has a tag of at least one filter, and of every strict one.
  bool CheckFilters(const std::vector<SaveFilter>& tests) const;

  std::string id;
  std::string info;                  ///< In whatever form its writer chose.
  std::vector<std::string> filters;  ///< Its tags.
};

/// The save document.
struct TotalContainer {
  static void Describe(platform::Type<TotalContainer>& type);
  /// None unless the text is a document; any other JSON would otherwise pass for an empty one.
  static std::optional<TotalContainer> Parse(std::string_view text);

  TotalContainer Clone() const { return *this; }
  /// Appends a new record whole. One that exists takes the `info`, and the tags only with `updateFilters`.
  void UpdateContainer(const SaveContainer& container, bool updateFilters);

  platform::DateTime lastChange;
  std::vector<SaveContainer> saves;
  /// Something the player did is in it. A new installation's save, or one that replaced lost files, holds
  /// only what the game gives by itself, and must not stand in for an account's progress.
  bool progress = false;
};

}  // namespace Utility
