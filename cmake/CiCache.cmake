# The settings of CI's clean build, preloaded with `cmake -C`: one unity build (which also
# catches name clashes between files), no debug info, and code optimised for size. The program
# is 40% smaller than at -O1 and as fast; the kernel maps its code in whole 64 kB blocks, nearly
# all of them touched at launch, so the smaller code is 3 MB less resident from the start. It
# takes about half as long again as -O1 to compile.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELEASE "-Os" CACHE STRING "")
set(MIRVO_UNITY_BUILD ON CACHE BOOL "")
