#pragma once

#include <functional>
#include <string>

namespace Customization {

/// Receives a loaded resource, or null when there is none of that name.
template <class T>
using ResourceLoadRequest = std::function<void(const T*)>;

/// Loads what an outfit is made of, now or in a later frame, so that a change of clothes never stalls one.
/// T is `platform::Template` or `platform::Material`.
class ResourceLoader {
 public:
  /// A resource that does not exist reaches `onSuccessLoad` as null; `onFailedLoad` is kept for callers that
  /// want to tell the two apart and is never called.
  template <class T>
  static void Load(const std::string& id, ResourceLoadRequest<T> onSuccessLoad,
                   ResourceLoadRequest<T> onFailedLoad, bool async);

 private:
  static void Later(std::function<void()> work);
};

}  // namespace Customization
