# The profile layer's sources, with the platform's files chosen here once: for the library
# and its tool (src/CMakeLists.txt), and for the fuzz target (fuzz/CMakeLists.txt).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/PlatformSources.cmake)
brakvell_platform_sources(BRAKVELL_PROFILE_SOURCES ${CMAKE_CURRENT_LIST_DIR})
brakvell_platform_sources(BRAKVELL_PROFILE_TOOL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/tool)
