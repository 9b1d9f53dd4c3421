# The four kinds of target in this project. Further arguments name what a target links.

function(quantiver_sources_below folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of every source below the current folder, apart from a main.cpp.
function(quantiver_library name)
    quantiver_sources_below(${CMAKE_CURRENT_SOURCE_DIR} sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QUANTIVER_LIBRARIES ${name})
endfunction()

# The tests below tests/<folder>, as the program <folder>_tests and under the ctest label <folder>.
function(quantiver_tests folder)
    string(REPLACE "/" "_" name ${folder}_tests)
    quantiver_sources_below(${PROJECT_SOURCE_DIR}/tests/${folder} sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies run once; optimising them only slows the build.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder} TIMEOUT 300)
endfunction()

# A libFuzzer program from <name>.cpp.
function(quantiver_fuzzer name)
    add_executable(${name} ${name}.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# A benchmark from <name>.cpp; scripts/bench runs everything in the build's bench folder.
function(quantiver_benchmark name)
    add_executable(${name} ${name}.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench/bin)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
    add_dependencies(benchmarks ${name})
endfunction()
