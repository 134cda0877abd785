# The adapter tests in the native build's ctest: toolkit_tests.exe (from the windows build)
# under Wine on a private Xvfb, in the end-to-end run's prefix. Included by
# tests/e2e/CMakeLists.txt, whose e2e_python and e2e_environment it uses.
add_test(NAME adapter_toolkit
         COMMAND ${e2e_python} ${CMAKE_SOURCE_DIR}/tests/adapter/run_toolkit_tests.py
         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(adapter_toolkit PROPERTIES
    LABELS e2e FIXTURES_REQUIRED e2e_prefix RESOURCE_LOCK e2e_wine_prefix
    ENVIRONMENT "${e2e_environment}" TIMEOUT 600)
