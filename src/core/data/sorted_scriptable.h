#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/names.h"
#include "platform/scene/assets/resources.h"

/// Lets assets and the server's copies name a catalogue class. Put it in the class's source file, inside its
/// namespace; it needs types/type.h.
#define VELTO_CATALOGUE(T) \
  VELTO_ASSET(T);          \
  [[maybe_unused]] static const bool kCatalogue##T = ::SortedScriptable::AddClass<T>()

/// A record that has a place in a sorted list.
class ISorted {
 public:
  virtual ~ISorted() = default;
  virtual int SortingId() const = 0;
  virtual std::string Name() const = 0;
};

/// The base of the catalogues, and the registry of the one live object of each. A catalogue ships as the
/// resource named after its class; a copy from the server is merged into it on first use.
class SortedScriptable : public std::enable_shared_from_this<SortedScriptable> {
 public:
  using Pointer = std::shared_ptr<SortedScriptable>;

  /// Orders by `SortingId`, then by `Name`.
  struct ItemComparer {
    bool operator()(const ISorted& a, const ISorted& b) const;
  };

  virtual ~SortedScriptable() = default;

  /// Gives the object to keep: this one, perhaps with fields of `remote` (of the same class), or `remote`.
  virtual Pointer CompareLocalAndRemoteData(const Pointer& /*remote*/) { return shared_from_this(); }
  virtual void Sort() {}

  /// Null when there is neither an asset nor a registered object. Needs types/type.h.
  template <class T>
  static T* GetStorage(std::string_view resourceName = platform::kTypeName<T>) {
    const auto load = [](std::string_view name) -> Pointer { return platform::Resources::Load<T>(name); };
    return dynamic_cast<T*>(Resolve(platform::kTypeName<T>, resourceName, load));
  }

  /// The same for a catalogue that the game cannot do without. With `sorted`, it is sorted on first use,
  /// after the server's copy was merged.
  template <class T>
  static T& RequireStorage(bool sorted = false) {
    T* storage = GetStorage<T>();
    if (!storage)
      throw platform::ReadError("there is no resource \"" + std::string(platform::kTypeName<T>) + "\"");
    if (sorted && !storage->sorted_) {
      storage->Sort();
      storage->sorted_ = true;
    }
    return *storage;
  }

  /// Classes go by their names without namespaces. A dirty object is a server copy that awaits its merge.
  static void RegisterStorage(Pointer data, std::string_view className, bool isDirty, bool replaceIfExist);
  /// JSON text as an object of that class. Null, and `error` says why, when either is not understood.
  static Pointer ParseStorage(std::string_view className, std::string_view json,
                              std::string* error = nullptr);

  template <class T>
  static bool AddClass() {
    return AddParser(platform::kTypeName<T>, [](std::string_view json, std::string* error) -> Pointer {
      std::optional<T> parsed = platform::ParseRecord<T>(json, error);
      return parsed ? std::make_shared<T>(std::move(*parsed)) : nullptr;
    });
  }

 protected:
  template <class Item>
  static void SortItems(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), ItemComparer());
  }

 private:
  bool sorted_ = false;

  static SortedScriptable* Resolve(std::string_view className, std::string_view resourceName,
                                   Pointer (*load)(std::string_view));
  static bool AddParser(std::string_view className, Pointer (*parse)(std::string_view, std::string*));
};
