#include "platform/realtime/transport/enet_memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace platform::realtime {
namespace {

// Blocks of up to 256 bytes, in classes 64 bytes apart: commands, packets and the data of small packets.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 4;
constexpr std::size_t kKeptPerClass = std::size_t{1} << 14;
constexpr std::size_t kLarge = kClasses;                    // The class of a block that is not kept.
constexpr std::size_t kHeader = alignof(std::max_align_t);  // Holds the class, and keeps the block aligned.

struct FreeBlock {
  FreeBlock* next;
};

/// Trivially destructible, so that a block freed while the thread ends still finds it.
struct Pool {
  std::array<FreeBlock*, kClasses> free;
  std::array<std::size_t, kClasses> count;
  bool closed;
};
thread_local Pool pool{};

/// Gives the kept blocks back when the thread ends; later frees go straight to the allocator.
struct PoolCloser {
  ~PoolCloser() {
    pool.closed = true;
    for (FreeBlock*& head : pool.free) {
      while (head) std::free(reinterpret_cast<char*>(std::exchange(head, head->next)) - kHeader);
    }
  }
};
thread_local PoolCloser closer;

void* Allocate(std::size_t size) {
  const std::size_t sizeClass = size == 0 ? 0 : std::min((size - 1) / kGrain, kLarge);
  if (sizeClass < kClasses && pool.free[sizeClass]) {
    --pool.count[sizeClass];
    return std::exchange(pool.free[sizeClass], pool.free[sizeClass]->next);
  }
  const std::size_t bytes = sizeClass < kClasses ? (sizeClass + 1) * kGrain : size;
  auto* raw = static_cast<char*>(std::malloc(kHeader + bytes));
  if (!raw) return nullptr;
  *reinterpret_cast<std::size_t*>(raw) = sizeClass;
  return raw + kHeader;
}

void Release(void* memory) {
  if (!memory) return;
  char* raw = static_cast<char*>(memory) - kHeader;
  const std::size_t sizeClass = *reinterpret_cast<std::size_t*>(raw);
  if (sizeClass < kClasses && !pool.closed && pool.count[sizeClass] < kKeptPerClass) {
    [[maybe_unused]] const PoolCloser& registered = closer;  // A thread-local destructor runs only once used.
    pool.free[sizeClass] = new (memory) FreeBlock{pool.free[sizeClass]};
    ++pool.count[sizeClass];
    return;
  }
  std::free(raw);
}

}  // namespace

ENetCallbacks PooledEnetMemory() { return {.malloc = Allocate, .free = Release, .no_memory = std::abort}; }

}  // namespace platform::realtime
