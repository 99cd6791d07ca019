#pragma once

#include <QString>

// When this build of the library was compiled ("Nov  2 2026,14:03:07"), as the built-in formats'
// version key. Kept in a file of its own: a compile that reads the clock is never reused from the
// compiler cache, and it should cost no more than this one function.
QString buildStamp();
