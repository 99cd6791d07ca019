#pragma once
// The end of a process that can no longer trust Qt's own objects: a constructor of Qt's ran out
// of memory and left its parent holding a child that is gone, or Qt's pool holds a thread that
// never started. Qt's clean-up (the application object's destructor, its pool's wait, the
// destructors of its statics) would touch what was left broken and crash or wait for ever.

namespace ProcessEnd {

// Writes out what is buffered and ends the process with status, running none of that clean-up.
[[noreturn]] void withoutQtTeardown(int status);

} // namespace ProcessEnd
