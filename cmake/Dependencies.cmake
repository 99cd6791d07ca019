# Third-party libraries. Each subsystem links what it needs through MosaicryLib.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Xml Network Svg Concurrent)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
