# Cross build for 32-bit x86 with Debian's g++-i686-linux-gnu, with the
# compiler's defaults for i386: x87 arithmetic, no SSE2.  The programs and
# the tests' drivers run under qemu-user (qemu-i386), which finds the
# target's C library in the cross tree, so that no x86-64 program can stand
# in for one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/i686-linux-gnu)
