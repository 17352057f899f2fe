# One library per folder of src/: every .cpp/.h of the folder, picked up without editing this file.
#   lumadex_library(<name> [SHARED] <libraries it links>...)
# Static by default. SHARED is for what both the program and the glossary's loaded library use and must exist
# once per process (the platform record): a static copy in each would give each its own.
function(lumadex_library name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT sources)
        return()
    endif()
    set(kind STATIC)
    set(libraries ${ARGN})
    if(libraries)
        list(GET libraries 0 first)
        if(first STREQUAL "SHARED")
            set(kind SHARED)
            list(REMOVE_AT libraries 0)
        endif()
    endif()
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${libraries})
    # Static libraries end up inside the glossary's loaded library too.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
