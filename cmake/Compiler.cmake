set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Warnings stop the build only where CMAKE_COMPILE_WARNING_AS_ERROR is set: in the development presets, and in the
# release preset when LIN_WERROR=ON is in the environment, as in CI. Another compiler may warn where ours doesn't, and
# that must not stop a user's or a packager's build.
add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -fno-semantic-interposition
    # Internal checks name their file from the project's root.
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 sees overlapping copies in plain std::string concatenation (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

set(LIN_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(LIN_SANITIZERS)
    add_compile_options(-fsanitize=${LIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LIN_SANITIZERS})
else()
    add_link_options(LINKER:--no-undefined)
endif()
