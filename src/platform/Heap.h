#pragma once

/// Advice to the C library's allocator. Start-up passes several hundred MiB of pictures through the heap, and touching
/// fresh pages for them costs more than decoding them does. Advice that the system ignores only costs time.
namespace platform::heap {

/// From now on large blocks, also the graphics driver's, come from huge pages and are used again when freed. Call it
/// before any thread starts.
void beginLoading();

/// Ends that, if it was begun, and hands all free memory back to the system.
void endLoading();

/// Hands all free memory back to the system. Blocks freed in the middle of the heap, such as pictures that were
/// loaded during the start-up, stay resident otherwise.
void handBack();

} // namespace platform::heap
