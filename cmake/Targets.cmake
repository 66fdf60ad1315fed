# What every target of the game, as opposed to the content generator, is built with.
add_library(tavrenn_settings INTERFACE)
target_include_directories(tavrenn_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
if(TAVRENN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(tavrenn_settings INTERFACE ${sanitizers})
    # Instrumented code makes GCC guess wrongly; the release build keeps these warnings.
    target_compile_options(tavrenn_settings INTERFACE
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow>)
    target_compile_definitions(tavrenn_settings INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(tavrenn_settings INTERFACE ${sanitizers})
endif()
if(TAVRENN_FUZZ)
    target_compile_options(tavrenn_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_custom_target(layering
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh
    COMMENT "Checking the layering")

# The sources below the folders, apart from a program's main.cpp.
function(tavrenn_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tavrenn_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    tavrenn_sources(sources ${arg_FOLDERS})
    add_library(tavrenn_${name} STATIC ${sources})
    target_link_libraries(tavrenn_${name} PUBLIC tavrenn_settings ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    add_dependencies(tavrenn_${name} layering)
endfunction()

function(tavrenn_program name)
    cmake_parse_arguments(arg "" "FOLDER;NEEDS" "LINKS" ${ARGN})
    if(NOT arg_NEEDS)
        set(arg_NEEDS content)
    endif()
    add_executable(${name} ${arg_FOLDER}/main.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    add_dependencies(${name} ${arg_NEEDS})
endfunction()
