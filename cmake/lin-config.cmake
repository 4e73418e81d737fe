# find_package(lin) gives lin::lin, the module, and lin::host, the stand-in that it is linked to.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(Boost CONFIG)
find_dependency(fmt)
include(${CMAKE_CURRENT_LIST_DIR}/lin-targets.cmake)
