# Builds the libFuzzer targets of tests/fuzz with clang++ as a separate project during the normal
# build, and runs each one briefly as a test (a crash, leak or sanitizer report fails it).
# Skipped with a notice when clang++ or its libFuzzer runtime is missing.
include(ExternalProject)

set(VORLANE_FUZZ_SECONDS 10 CACHE STRING "How long each fuzzer runs in the tests")
find_program(VORLANE_FUZZ_CXX NAMES clang++ clang++-14)
set(fuzz_runtime "")
if(VORLANE_FUZZ_CXX)
    execute_process(COMMAND ${VORLANE_FUZZ_CXX} -print-file-name=libclang_rt.fuzzer-x86_64.a
                    OUTPUT_VARIABLE fuzz_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT VORLANE_FUZZ_CXX OR NOT EXISTS "${fuzz_runtime}")
    message(STATUS "Fuzzers skipped: clang++ with libFuzzer not found")
    return()
endif()

set(fuzz_dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
set(fuzz_bin ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
ExternalProject_Add(vorlane_fuzzers
    SOURCE_DIR ${fuzz_dir}
    BINARY_DIR ${fuzz_bin}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VORLANE_FUZZ_CXX}
               -DVORLANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}/src
               -DCMAKE_BUILD_TYPE=
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${fuzz_dir}/fuzz_*.cpp)
foreach(src ${fuzz_sources})
    get_filename_component(target ${src} NAME_WE)
    string(REGEX REPLACE "^fuzz_" "" name ${target})
    # New inputs go to the build tree; the seed corpus in the source tree is only read.
    set(work ${fuzz_bin}/corpus-${name})
    file(MAKE_DIRECTORY ${work} ${fuzz_bin}/artifacts)
    set(seeds)
    if(IS_DIRECTORY ${fuzz_dir}/corpus/${name})
        set(seeds ${fuzz_dir}/corpus/${name})
    endif()
    # A dictionary beside the target (fuzz_NAME.dict) gives the fuzzer its words.
    set(dict)
    if(EXISTS ${fuzz_dir}/${target}.dict)
        set(dict -dict=${fuzz_dir}/${target}.dict)
    endif()
    add_test(NAME ${target}
        COMMAND ${fuzz_bin}/${target} -max_total_time=${VORLANE_FUZZ_SECONDS} -timeout=10
                -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${fuzz_bin}/artifacts/
                ${dict} ${work} ${seeds})
    set_tests_properties(${target} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endforeach()
