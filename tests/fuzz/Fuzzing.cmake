# The fuzz targets, each a program of libFuzzer's, and a short run of each among the tests. tools/fuzz runs them longer.
# The sanitizer build instruments all code for them.

set(fuzz_targets StoreFile TypedValues LevelSheet TuningFiles RichText DataFile Notifications)
foreach(target ${fuzz_targets})
    add_executable(fuzz-${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
    target_include_directories(fuzz-${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(fuzz-${target} PRIVATE game sanitizer_defaults)
    target_link_options(fuzz-${target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz-${target} baked)

    add_test(NAME Fuzz.${target} COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz 15 ${target})
    set_tests_properties(Fuzz.${target} PROPERTIES ENVIRONMENT FUZZERS=${CMAKE_BINARY_DIR})
endforeach()
