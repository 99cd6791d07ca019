#pragma once
// Storage of one type per thread, made on a thread's first use and freed when the thread ends:
// scratch buffers that hot functions reuse instead of allocating on every call.
//
// A thread_local object with a destructor does the same, but the C library registers that
// destructor on the first use in each new thread and ends the whole process when the
// registration cannot allocate ("failed to register TLS destructor"). A thread key's destructor
// needs no registration, and here running out of memory throws std::bad_alloc like any other
// allocation.

#include <memory>
#include <new>

#include <pthread.h>

template<typename T>
class ThreadScratch
{
public:
    // Made once per process, as a function-local static; never destroyed, so threads that end
    // after main() still free their storage.
    ThreadScratch()
    {
        if (pthread_key_create(&mKey, [](void *storage) { delete static_cast<T *>(storage); }) != 0)
            throw std::bad_alloc();
    }
    ThreadScratch(const ThreadScratch &) = delete;
    ThreadScratch &operator=(const ThreadScratch &) = delete;

    // This thread's storage; throws std::bad_alloc when it cannot be made.
    T &local()
    {
        if (void *storage = pthread_getspecific(mKey))
            return *static_cast<T *>(storage);
        auto made = std::make_unique<T>();
        if (pthread_setspecific(mKey, made.get()) != 0)
            throw std::bad_alloc();
        return *made.release();
    }

private:
    pthread_key_t mKey{};
};
