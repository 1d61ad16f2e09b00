# Every folder's sources are picked up by glob, so adding a file needs no edit here; the folders of the
# developers' tools only when PIMBO_DEBUG_TOOLS is on.

function(pimbo_sources out_var)
  set(found "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${dir_sources})
  endforeach()
  # The developers' tools and their tests are left out of builds without them.
  if(NOT PIMBO_DEBUG_TOOLS)
    list(FILTER found EXCLUDE REGEX "/tapgame/debug/")
  endif()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

function(pimbo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # clang warns of two things g++ does not: a class forward-declared as a struct, which matters only to
  # another platform's ABI, and private fields kept for parts still to come.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wno-mismatched-tags -Wno-unused-private-field)
  endif()
  if(PIMBO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # g++ 12's optimiser takes std::string's own copies, inlined into a chain of concatenations, for
    # overflows, overlaps and reads out of bounds; in the -O3 and -Os builds those stay warnings. The
    # RelWithDebInfo build (-O2) has none, and keeps its flags so that its compiler cache stays valid.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      set(inlining_false_alarms -Wno-error=array-bounds -Wno-error=restrict -Wno-error=stringop-overflow
          -Wno-error=maybe-uninitialized)
      target_compile_options(${target} PRIVATE "$<$<CONFIG:Release,MinSizeRel>:${inlining_false_alarms}>")
    endif()
  endif()
endfunction()

# A layer with no sources yet is an interface library, so that its users link the same way.
function(pimbo_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  pimbo_sources(sources ${ARG_DIRS})
  if(sources)
    add_library(${name} STATIC ${sources})
    pimbo_warnings(${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
