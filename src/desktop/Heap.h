#pragma once

namespace twinpath {

/// Has the system supply the memory that the game will need now, on another thread, and keeps it for good.
///
/// Memory costs a page fault when it is first touched, and the allocator hands large blocks back as soon as
/// they are freed. So each background would fault in thousands of pages in the frame that first shows it.
void ReserveHeap();

}  // namespace twinpath
