# The adapter tests in the native build's ctest: the adapter test programs (from the windows
# build) under Wine on a private Xvfb, in the end-to-end run's prefix. Included by
# tests/e2e/CMakeLists.txt, whose e2e_python and e2e_environment it uses.
foreach(program IN ITEMS tests/adapter/toolkit_tests.exe tests/adapter/shell/shell_tests.exe)
    get_filename_component(suite ${program} NAME_WE)
    string(REPLACE "_tests" "" suite ${suite})
    add_test(NAME adapter_${suite}
             COMMAND ${e2e_python} ${CMAKE_SOURCE_DIR}/tests/adapter/run_adapter_tests.py ${program}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(adapter_${suite} PROPERTIES
        LABELS e2e FIXTURES_REQUIRED e2e_prefix RESOURCE_LOCK e2e_wine_prefix
        ENVIRONMENT "${e2e_environment}" TIMEOUT 600)
endforeach()
