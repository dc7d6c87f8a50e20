#include "platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <span>
#include <utility>

namespace platform::heap {
namespace {

constexpr int MEBIBYTE = 1 << 20;
/// Address space only: a page counts once it is touched.
constexpr int RESERVE_BYTES = 512 * MEBIBYTE;
constexpr int LARGE_BLOCK_BYTES = 4 * MEBIBYTE;
constexpr int DEFAULT_MAX_MAPPINGS = 65536;

std::span<std::byte> reserve;

} // namespace

void beginLoading() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * RESERVE_BYTES);

    // The heap grows by this block and stays that large. Volatile, or the compiler drops the pair of calls.
    void* volatile block = std::malloc(RESERVE_BYTES);
    if (!block)
        return;
    std::free(block);
    // Another allocator, such as a sanitizer's, has not grown this heap.
    auto* const end = static_cast<std::byte*>(sbrk(0));
    if (mallinfo2().arena < RESERVE_BYTES)
        return;
    reserve = {end - RESERVE_BYTES, end};
    madvise(reserve.data(), reserve.size(), MADV_HUGEPAGE);
}

void endLoading() {
    if (const auto advised = std::exchange(reserve, {}); !advised.empty()) {
        // Otherwise the kernel would fill the freed holes again to make huge pages of them.
        madvise(advised.data(), advised.size(), MADV_NOHUGEPAGE);
        mallopt(M_MMAP_MAX, DEFAULT_MAX_MAPPINGS);
        mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
        mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK_BYTES);
    }
    handBack();
}

void handBack() {
    malloc_trim(0);
}

} // namespace platform::heap
