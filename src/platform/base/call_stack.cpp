/*
 * Reads the raw return addresses with backtrace and turns those that have a symbol into an owner
 * and a function name. FrameOfSymbol demangles and trims a symbol. FrameAt remembers the outcome
 * for each address, even when no name was found, in a map per thread that needs no lock.
 */
#include "platform/base/call_stack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform {
namespace {

StackFrame FrameOfSymbol(const char* symbol) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  std::string_view name = readable ? readable.get() : symbol;
  // Arguments are cut off before the scopes are split: "platform::AudioSource::SetVolume(float)"
  // ends as the owner "AudioSource" and the function "SetVolume".
  name = name.substr(0, name.find_first_of("(<["));
  const std::size_t scope = name.rfind("::");
  if (scope == name.npos) return {"", std::string(name)};
  const std::string_view owner = name.substr(0, scope);
  return {std::string(owner.substr(owner.find_last_of(": ") + 1)), std::string(name.substr(scope + 2))};
}

/// Finding a name walks all the program's symbols, and most calls come from a few places: each address is
/// looked up once.
const std::optional<StackFrame>& FrameAt(void* address) {
  thread_local std::unordered_map<void*, std::optional<StackFrame>> known;
  const auto [entry, added] = known.try_emplace(address);
  if (Dl_info info; added && dladdr(address, &info) && info.dli_sname)
    entry->second = FrameOfSymbol(info.dli_sname);
  return entry->second;
}

}  // namespace

std::vector<StackFrame> CallStack() {
  std::array<void*, 64> addresses;
  const int depth = backtrace(addresses.data(), static_cast<int>(addresses.size()));
  std::vector<StackFrame> frames;
  for (int i = 0; i < depth; ++i) {
    const std::optional<StackFrame>& frame = FrameAt(addresses[i]);
    if (!frame) continue;
    frames.push_back(*frame);
    // Reaching this function's own frame discards it and the calls inside it, so the list begins
    // with the caller.
    if (frames.back().function == __func__) frames.clear();
  }
  return frames;
}

}  // namespace platform
