# Shared settings of the project's own targets.

set(SUPERMARKET_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)

if(SUPERMARKET_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# supermarket_library(NAME DIR [DEPS ...]): one library for one folder of src/, its sources found below it.
function(supermarket_library name dir)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${SUPERMARKET_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# supermarket_program(NAME SOURCE LIBS...): a program that lands at the top of the build folder.
function(supermarket_program name source)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE ${SUPERMARKET_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    add_dependencies(${name} content)
endfunction()

# supermarket_tests(NAME DIR LIBS...): one GoogleTest program for one folder of tests/.
function(supermarket_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${SUPERMARKET_WARNINGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        SUPERMARKET_CONTENT_DIR="${SUPERMARKET_CONTENT_DIR}"
        SUPERMARKET_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    # The discovery takes one value a property, so the rest of the tests' environment is in the test presets.
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
include(GoogleTest)
