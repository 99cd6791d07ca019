// A module loaded at run time with a small thread-local variable: each thread that touches it
// gets a dynamic TLS block of its own from the heap.
extern "C" __attribute__((visibility("default"))) int touchThreadLocal()
{
    static thread_local int uses = 0;
    return ++uses;
}
