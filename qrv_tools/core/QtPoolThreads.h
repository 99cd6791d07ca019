#pragma once
// Qt's image code (format conversions, smooth scaling, colour transforms) cuts a large image into
// slices on Qt's global thread pool and waits for every slice; so does QtConcurrent's work there.
// When that pool needs a new thread and cannot start one (an address-space or process limit), Qt
// keeps the slice for a thread that never runs: the caller waits for ever, and so does Qt's own
// clean-up of the pool at the end. Qt never slices on a thread of that pool itself.
//
// So the pool gets its threads at start-up, while the limit still leaves room, and keeps them:
// they never expire, and the pool may not grow past them, so it never starts another thread.
// Work beyond them waits in the pool's queue for one of them.

namespace QtPoolThreads {

// Starts count threads (at least one) in Qt's global pool for the rest of the process and caps
// the pool at them. Call it once, before anything has used the pool. Throws ThreadStartError when
// Qt could not start one of them: the pool then holds a thread that never runs, and Qt's clean-up
// would wait for it, so the process must end without that clean-up.
void start(int count);

} // namespace QtPoolThreads
