if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Reeflark needs clang 16 or newer: g++ 12 miscompiles its coroutines. Build with ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(project_settings INTERFACE)
target_include_directories(project_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
# No fused multiply-add: the balance formulas must round the same way on every machine.
target_compile_options(project_settings INTERFACE
  -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
  "SHELL:-Xclang -fno-pch-timestamp")
target_link_options(project_settings INTERFACE -fuse-ld=mold)
