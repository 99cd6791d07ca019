# Third-party libraries. Each subsystem links what it needs through MosaicryLib.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Xml Network Svg Concurrent Qml Quick DBus)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp libwebpmux libwebpdemux)
pkg_check_modules(IMAGEQUANT REQUIRED IMPORTED_TARGET imagequant)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(UNWIND REQUIRED IMPORTED_TARGET libunwind)
# libunwind also defines the unwinder of C++ exceptions (_Unwind_*), and the first library in a
# program's search order serves every throw. Its version looks up each frame's table under a
# signal mask, two system calls a frame; GCC's own, which the compiler's code is made for, goes
# first. libunwind is only for walking a stack.
add_library(StackWalker INTERFACE)
target_link_libraries(StackWalker INTERFACE gcc_s PkgConfig::UNWIND)
# Debian's libsquish.pc names a wrong include folder: find the library directly.
find_library(SQUISH_LIBRARY NAMES squish REQUIRED)
find_path(SQUISH_INCLUDE_DIR squish.h REQUIRED)
add_library(Squish::squish UNKNOWN IMPORTED)
set_target_properties(Squish::squish PROPERTIES IMPORTED_LOCATION ${SQUISH_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${SQUISH_INCLUDE_DIR})
find_package(zstd REQUIRED)
find_package(astcenc REQUIRED)
