// Linked into every program of a build under the address sanitizer. The runtime reads these options first
// and ASAN_OPTIONS after them, so a developer's own options still apply on top.

/// g++ 12's runtime watches each block of thread-local storage that a loaded library is given, and takes one
/// that starts 16 bytes past a page for an old C library's, whose extent lies in the two words before it.
/// Here those words are the allocator's own header, and the leak check at exit dies scanning the garbage
/// range they give. The software renderer's compiler library is given such a block in the main thread,
/// at a place that follows the heap's history, so a run would fail by chance. Without the watch the leak
/// check still reaches what those blocks hold, through the thread's table of them on the heap.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
