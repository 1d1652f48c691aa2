# Checks the includes of every source folder against the layer order: a folder includes only
# its own headers and those of the folders below it, and only platform/ includes Qt.
# Run as: cmake -DROOT=<source dir> -P check-layers.cmake
cmake_minimum_required(VERSION 3.25)

# Folders each folder may include from (besides the standard library).
set(allowed_base base)
set(allowed_formula base formula)
set(allowed_resources base resources)
set(allowed_platform base resources platform)
set(allowed_framework base formula resources platform framework)
set(allowed_graphcore ${allowed_framework} graphcore)
set(allowed_tools ${allowed_graphcore} tools)
set(allowed_plot2d ${allowed_tools} plot2d plot3d)
set(allowed_plot3d ${allowed_tools} plot3d)
set(allowed_mapper ${allowed_tools} plot2d mapper)
set(allowed_quiz ${allowed_tools} plot2d quiz)
set(allowed_planets ${allowed_tools} plot2d planets)
set(allowed_app ${allowed_tools} plot2d plot3d mapper quiz planets app)
set(layers base formula resources platform framework graphcore tools plot2d plot3d mapper quiz
    planets app)

# The tests of a folder may use what the folder may, and the test helpers.
set(folders "")
foreach(layer ${layers})
  list(APPEND folders ${layer} tests/${layer})
  set(allowed_tests/${layer} ${allowed_${layer}} tests)
endforeach()
# The live tests drive the whole program, without Qt of their own (platform/LiveInput.h).
list(APPEND folders tests/live)
set(allowed_tests/live ${allowed_app} tests)
# The test drivers act on the toolkit's widgets behind the platform layer.
list(APPEND folders tests/drivers)
set(allowed_tests/drivers ${allowed_platform} tests)

set(failures "")
foreach(layer ${folders})
  file(GLOB_RECURSE sources ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.h)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/([^\"]*)\"")
        set(folder ${CMAKE_MATCH_1})
        set(header "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(NOT folder IN_LIST allowed_${layer})
          list(APPEND failures "${source}: ${header}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
        if(NOT layer MATCHES "platform$|^tests/drivers$")
          list(APPEND failures "${source}: Qt header ${CMAKE_MATCH_1}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes that cross the layer order:\n  ${text}")
endif()
message(STATUS "Every include keeps the layer order")
