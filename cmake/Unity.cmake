# Unity builds: each library and test program compiles its sources in batches, one compiler run
# per batch, instead of one run per source. The heavy headers (Qt, GoogleTest, the standard
# library) are then parsed once per batch: a clean sanitizer build takes about a third of the CPU
# time it takes source by source.
#
# All sources of a batch share one translation unit, so file-local names (anonymous namespaces,
# static functions, constants, macros, using-directives) of one source are seen by the sources
# after it. Sources that cannot share a unit are listed in cmake/SeparateUnits.cmake.
option(QV_UNITY "Compile each library and test program in batches of sources (unity build)" ON)
set(QV_UNITY_BATCH 16 CACHE STRING "Sources per unity batch; 0 puts all sources of a target in one")
if(NOT QV_UNITY_BATCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "QV_UNITY_BATCH must be a whole number of sources, not '${QV_UNITY_BATCH}'")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/SeparateUnits.cmake)

# Compiles the target in batches; the sources listed in SeparateUnits.cmake stay units of their own.
function(qv_unity target)
  if(NOT QV_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    cmake_path(RELATIVE_PATH src BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE rel)
    if(rel IN_LIST QV_SEPARATE_UNITS)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# A listed source that no longer exists is most likely renamed: say so rather than build it
# silently inside a batch.
foreach(rel IN LISTS QV_SEPARATE_UNITS)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${rel})
    message(WARNING "cmake/SeparateUnits.cmake lists ${rel}, which does not exist")
  endif()
endforeach()
