# The layers of the program, written once: the build links each folder's library against the
# folders it builds on, and the LayerOrder test (scripts/check-layers.cmake) checks every include
# against the same lists. A folder may use the folders it names and everything those use.

# The source folders, each after every folder it uses.
set(QV_FOLDERS base formula resources platform framework graphcore tools plot3d plot2d mapper
    quiz planets app)
set(QV_USES_base "")
set(QV_USES_formula base)
set(QV_USES_resources base)
set(QV_USES_platform base resources)
set(QV_USES_framework formula platform)
set(QV_USES_graphcore framework)
set(QV_USES_tools graphcore)
set(QV_USES_plot3d tools)
set(QV_USES_plot2d tools)
set(QV_USES_mapper plot2d)
set(QV_USES_quiz plot2d)
set(QV_USES_planets plot2d)
set(QV_USES_app plot3d plot2d mapper quiz planets)
# The only folder that includes Qt.
set(QV_QT_FOLDERS platform)

# The tests of a folder may use more than the folder: the 2-D window's solids are shown by
# linked 3-D windows, which its tests open too.
set(QV_TEST_USES_plot2d plot3d)

# The facilities of framework/ (one subfolder each), each after every facility it uses.
set(QV_FACILITIES dialogs docwin textwin frame2d graphbase pictex framewin gridwin textanno
    picwin funcwin launcher)
set(QV_USES_dialogs "")
set(QV_USES_docwin dialogs)
set(QV_USES_textwin docwin)
set(QV_USES_frame2d "")
set(QV_USES_graphbase textwin frame2d)
set(QV_USES_pictex docwin frame2d)
set(QV_USES_framewin graphbase pictex)
set(QV_USES_gridwin framewin)
set(QV_USES_textanno gridwin)
set(QV_USES_picwin textanno)
set(QV_USES_funcwin picwin)
set(QV_USES_launcher graphbase)

# Sets <out> to the layer itself and everything it uses, directly or not.
function(qv_layer_closure layer out)
  set(closure ${layer})
  foreach(used ${QV_USES_${layer}})
    qv_layer_closure(${used} below)
    list(APPEND closure ${below})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()
