#include "platform/base/call_stack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

StackFrame FrameOfSymbol(const char* symbol) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  std::string_view name = readable ? readable.get() : symbol;
  name = name.substr(0, name.find_first_of("(<["));
  const std::size_t scope = name.rfind("::");
  if (scope == name.npos) return {"", std::string(name)};
  const std::string_view owner = name.substr(0, scope);
  return {std::string(owner.substr(owner.find_last_of(": ") + 1)), std::string(name.substr(scope + 2))};
}

}  // namespace

std::vector<StackFrame> CallStack() {
  std::array<void*, 64> addresses;
  const int depth = backtrace(addresses.data(), static_cast<int>(addresses.size()));
  std::vector<StackFrame> frames;
  for (int i = 0; i < depth; ++i) {
    Dl_info info;
    if (!dladdr(addresses[i], &info) || !info.dli_sname) continue;
    frames.push_back(FrameOfSymbol(info.dli_sname));
    if (frames.back().function == __func__) frames.clear();
  }
  return frames;
}

}  // namespace platform
