#pragma once
// Decoding through Qt's image reader without the wait that a failed allocation leaves behind.
//
// Qt's reader picks the decoder for a stream while it holds a process-wide lock of its own, and
// its GUI library is built without exception handling: std::bad_alloc passing through there
// leaves that lock held, and every later reader of the process waits for it for ever. The pick is
// made here, one thread at a time, before the reader decodes; once a pick has run out of memory,
// every later one throws OutOfMemoryError instead of waiting.
//
// Where the data's first bytes name its format, only that format's decoder is asked: Qt would
// otherwise let every image plug-in look at the data first, and a text-reading one sets up a text
// stream for it, which does not survive its own allocation failing.

#include <QByteArray>
#include <QImage>

namespace QtUniversalImageLoader {

// The image Qt decodes from data, by its content or, when given, by format; a null image when Qt
// has no decoder for it or the data is broken. Throws OutOfMemoryError when memory ran out while
// the decoder was picked or while it decoded.
QImage readWithQt(const QByteArray &data, const QByteArray &format = QByteArray());

} // namespace QtUniversalImageLoader
