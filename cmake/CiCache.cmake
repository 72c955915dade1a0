# The settings of CI's clean build, preloaded with `cmake -C`: one unity build (which also
# catches name clashes between files), optimised for a short compile and no debug info.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-O1" CACHE STRING "")
set(MIRVO_UNITY_BUILD ON CACHE BOOL "")
