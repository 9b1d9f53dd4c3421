set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises the first inside std::string, and the second inside std::function when sanitizing.
    add_compile_options(-Wshadow=local -Wno-restrict)
    if(QUANTIVER_SANITIZERS)
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()
if(QUANTIVER_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# Replays need the board to repeat on every build, so no fused multiply-add.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)

if(QUANTIVER_SANITIZERS)
    add_compile_options(-fsanitize=${QUANTIVER_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUANTIVER_SANITIZERS})
endif()
if(QUANTIVER_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT QUANTIVER_FUZZERS)
    # Unless segments start on a page, mold 1.10 now and then puts the thread-local section on one that is
    # never mapped, and the program fails to load.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
