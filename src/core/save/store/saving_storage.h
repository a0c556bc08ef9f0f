#pragma once

#include <functional>

#include "core/save/store/save_container.h"
#include "platform/scene/event.h"

namespace Utility {

class ISaveChangeListener {
 public:
  virtual ~ISaveChangeListener() = default;
  virtual void RegisterListener() = 0;
  /// `info` is the text of the whole new document.
  virtual void SavesChanged(const std::string& info, SavePriority priority) = 0;
  virtual bool CheckNull() const { return false; }
};

/// The one local store of all progress: a document of tagged records in the preferences. Every write stamps
/// and stores all of it, so change several records with one `Save`.
class SavingStorage {
 public:
  using TotalContainer = Utility::TotalContainer;

  static const TotalContainer& Data();  ///< Good until the next write.
  static std::string FormatedData();

  // These give copies: a change of tags counts only when it is saved with `updateFilters`.
  static std::optional<SaveContainer> TryGetValue(std::string_view id);
  static std::vector<SaveContainer> TryGetValues(const std::vector<SaveFilter>& filters);

  static void Save(const SaveContainer& container, SavePriority priority, bool updateFilters);
  static void Save(const std::vector<SaveContainer>& containers, const std::vector<bool>& updateFilters,
                   SavePriority priority);
  static void Remove(std::string_view id);

  // These replace the whole document.
  static void RemoveAll();
  static void SaveTotal(TotalContainer document, SavePriority priority);
  /// As it is, without a new stamp and without telling the listeners. False when the text is no document.
  static bool SaveTotal(std::string_view text);

  /// While one lives, writes are what the game gives by itself, such as the starting outfit or energy that
  /// grew back: they do not make the save one that holds progress.
  class GivenByTheGame {
   public:
    GivenByTheGame();
    ~GivenByTheGame();
    GivenByTheGame(const GivenByTheGame&) = delete;
    GivenByTheGame& operator=(const GivenByTheGame&) = delete;
  };
  static bool HoldsProgress();

  enum class Resync { Adopted, LocalIsNewer, Unreadable };
  /// Adopts the server's copy, unless the local one holds progress, is newer, and there is a `resend` to take
  /// its text.
  static Resync TryResync(std::string_view serverText, const std::function<void(const std::string&)>& resend);

  /// Raised when the whole document was replaced. Whoever caches records has to read them again.
  static platform::Event<>& OnReplaced();

  static void RegisterListener(ISaveChangeListener& listener);
  static void Sync(const std::string& text, SavePriority priority);
};

}  // namespace Utility
