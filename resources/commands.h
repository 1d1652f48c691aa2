// Menu command ids. Menus and accelerator tables name them; the program's code uses them as
// kCm... constants of the generated header "resources/Ids.h".
#pragma once

// The launcher.
#define CM_PLOT_2D 402
#define CM_PLOT_3D 403
#define CM_QUIZ 404
#define CM_MAP_XY 405
#define CM_MAP_Z 407
#define CM_PLANETS 409
#define CM_OPEN_LAST 48
#define CM_DEFAULTS 49
#define CM_EXIT 24310
#define CM_ABOUT 355

// Every document window.
#define CM_SAVE 57
#define CM_SAVE_AS 58
#define CM_OPEN 59
#define CM_PASSWORD 76
#define CM_AUTHOR 77
#define CM_PRINT_AREA 304
#define CM_CLOSE 357
#define CM_CLOSE_QUERY 361
#define CM_NUMBER_FORMAT 105
#define CM_USER_FUNCTIONS 506

// The graph-window base.
#define CM_TOGGLE_COLOURS_IN_DOCUMENT 56
#define CM_FONT_SLOT_FIRST 60 // 60 + k: font slot k
#define CM_NOTES 75
#define CM_FILE_NEW 78
#define CM_PICTURE_SIZE 90
#define CM_PRINTER_SETUP 93
#define CM_DELAY 112
#define CM_COLOUR_SLOT_FIRST 200 // 200 + k: colour slot k
#define CM_COPY_WITH_BACKGROUND 221
#define CM_PRINT 303
#define CM_SIMULTANEOUS_PRINT 307
#define CM_BITMAP_TO_CLIPBOARD 310
#define CM_MENU_HELP_FIRST 330 // 330 + k: help text of menu k
#define CM_HELP 354
#define CM_REMOVE_PICTURE 356
#define CM_OPEN_PICTURE 372
#define CM_PASTE_PICTURE 373

// The 2-D frame.
#define CM_AXES 109
#define CM_FILLED_ARROWS 110
#define CM_LONG_HYPHEN 92
#define CM_OPAQUE_LABELS 220
#define CM_SHIFT_LEFT 322
#define CM_SHIFT_RIGHT 323
#define CM_SHIFT_DOWN 324
#define CM_SHIFT_UP 325
#define CM_PI_SYMBOL 73
#define CM_AXIS_WIDTH_SCREEN 100
#define CM_AXIS_WIDTH_PRINT 101
#define CM_AXIS_NAMES 102
#define CM_ZOOM_FACTOR 108
#define CM_GRID_WIDTH_SCREEN 150
#define CM_GRID_WIDTH_PRINT 151
#define CM_SHIFT_FRACTION 321

// The view and grid commands of the 2-D windows.
#define CM_DEFAULT_VIEW 103
#define CM_VIEW 104
#define CM_ZOOM_OUT 106
#define CM_ZOOM_IN 107
#define CM_LAST_VIEW 111
#define CM_SQUARE_ZOOM 117
#define CM_GRID 320

// Pasted pictures and metafile output of the graph windows.
#define CM_METAFILE_TO_CLIPBOARD 311
#define CM_SAVE_EMF 370
#define CM_HIGH_RESOLUTION 371
#define CM_MOUSE_PASTE_PICTURE 124 // the mouse mode in which a right click pastes or edits

// The text and notes windows (with CM_OPEN, CM_SAVE, CM_SAVE_AS, CM_PRINTER_SETUP,
// CM_PRINT_AREA, CM_LONG_HYPHEN and CM_CLOSE).
#define CM_TEXT_FROM_START 53
#define CM_TEXT_FONT 61
#define CM_TEXT_COPY 95
#define CM_TEXT_CUT 96
#define CM_TEXT_PRINT 97
#define CM_TEXT_PASTE 99
#define CM_TEXT_SELECT_ALL 119
#define CM_TEXT_HELP 351
#define CM_TEXT_FIND_NEXT 352
#define CM_TEXT_FIND 353

// Texts of the graph windows; the two mouse modes in which a right click writes a text.
#define CM_DELETE_TEXTS 113
#define CM_SHOW_TEXTS 360
#define CM_MOUSE_TEXT 123
#define CM_MOUSE_TERMS 129

// The option commands every graph window shares.
#define CM_PICTEX 70
#define CM_MOUSE_MODE_FIRST 120 // 120 .. 129: the mouse modes (126 has no menu item)
#define CM_MOUSE_ZOOM_BOX 121
#define CM_MOUSE_TRAJECTORIES 122
#define CM_MOUSE_COORDINATES 125
#define CM_MOUSE_DRAW 127
#define CM_MOUSE_CURSOR 128
#define CM_PARSER_HELP 505
#define CM_LINK_SLIDERS 627
#define CM_INVENTORY_SIZE 628
#define CM_FLASH 727
#define CM_FLASH_INTERVAL 728
#define CM_ZERO_VECTOR_TOLERANCE 732
#define CM_LOOP_TOLERANCE 733
#define CM_CRITICAL_ANGLE 734
#define CM_POINT_SIZE 737
#define CM_HIDDEN_LINE_TESTS 759
#define CM_FLATNESS 763
#define CM_INFINITE_SLOPE 790
#define CM_NEXT_GRAPH_BLACK 796
#define CM_COLOUR_FILL 811
#define CM_THICK_PRINT 814
#define CM_RESET_LABELS 819
#define CM_XOR_OPAQUE 891
#define CM_XOR_NOT 892
#define CM_XOR 893

// ==== the 2-D window's menu and keys (menus.rc PLOT2MENU) ====
// Parameters, sliders and the graph core's lists.
#define CM_PARAMETER_FIRST 600 // 600 + k: slider of "@" (k = 0), A..W (1..23), all (24)
#define CM_PARAMETER_ALL 624
#define CM_PARAMS_AS_VALUES 831
#define CM_SLIDER_STEPS 1169
#define CM_LINKED_WINDOW 874
#define CM_USE_DEFAULTS 49 // "Vorgaben nutzen" in the graph windows
#define CM_INVENTORY_TEXT 762
#define CM_TOGGLE_POINTS 820
#define CM_TOGGLE_LABELS 821
#define CM_TABLE 757
// The graph windows' tools of the core.
#define CM_SHOW_INVENTORY 504
#define CM_POINT_SEQUENCE 507
#define CM_POINT_LIST 508
#define CM_TIME_WINDOW_FIRST 630 // 630 + k: time window k (x(t), y(t), xy(t), xyz(t))
#define CM_ARC_LENGTH 723
#define CM_COMBINATIONS 750
#define CM_LINE_INTEGRAL 832
#define CM_CHECK_DATA 866
#define CM_DISTANCE 875
#define CM_TRACE_TRAJECTORY 882
// New equations.
#define CM_NEW_EXPLICIT 901
#define CM_NEW_POLAR 902
#define CM_NEW_PARAMETRIC 903
#define CM_NEW_IMPLICIT 904
#define CM_NEW_SEGMENT 905
#define CM_NEW_LINE 908
#define CM_NEW_POINT 909
#define CM_NEW_SYSTEM 910
#define CM_NEW_DYDX 911
#define CM_NEW_RECURSION 912
#define CM_NEW_POLYNOMIAL 913
#define CM_NEW_POLAR_POINT 914
#define CM_NEW_POLAR_SEGMENT 916
// View, drawing and mouse.
#define CM_CONNECT_POINTS 702
#define CM_FIT_WINDOW 765
#define CM_REDRAW 809
#define CM_IMPLICIT_AUTO_UPDATE 810
#define CM_MOUSE_DATA 735
#define CM_MOUSE_POLYNOMIAL 126 // the mouse mode while a polynomial is edited; no menu item
// Tools on one graph.
#define CM_ZEROS 707
#define CM_TRACE 708
#define CM_EXTREMES 709
#define CM_SECTOR_AREA 716
#define CM_RIEMANN_ONE 721
#define CM_VOLUME_OF_REVOLUTION 746
#define CM_SURFACE_OF_REVOLUTION 784
#define CM_CURVE_ROTATE 747
#define CM_TRANSLATE 706
#define CM_REFLECT 704
#define CM_ROTATE 705
#define CM_ROULETTES 789
#define CM_EVOLUTE 792
#define CM_IVP_SYSTEM 780
#define CM_IVP_DYDX 781
#define CM_IVP_SEQUENCE 782
// Tools on two graphs and shadings.
#define CM_INTERSECTIONS 710
#define CM_RIEMANN_TWO 722
#define CM_VOLUME_TWO 812
#define CM_SECTION_SOLID 786
#define CM_SHADE 713
#define CM_REGIONS 769
// Polynomial editing (menu LAGMENU).
#define CM_POLY_ACCEPT 822
#define CM_POLY_ATTRIBUTES 823
#define CM_POLY_COORDINATES 824
#define CM_SHOW_POLYNOMIAL 825
// ==== end of the 2-D window's menu and keys ====
// ==== graph-window menu and tool commands (Plot1WinCommands.cpp, Plot11WinCommands.cpp) ====
#define CM_TIME_WINDOW_LAST 633
// Options of the 3-D window whose check marks every graph window keeps.
#define CM_SHOW_AXIS_NAMES 116
#define CM_AXIS_ARROWS 118 // no menu item sends it
#define CM_CUBIC 700
#define CM_BOX_VISIBLE 773
#define CM_SHOW_COORDINATES 775
#define CM_HIDE_EDGES 776
#define CM_TEST_PARAMETRIC 788
#define CM_DASHED 794
#define CM_SET_AXIS_LENGTH 830
#define CM_ROTATE_ABOUT_AXIS 991 // no menu item sends it
// ==== end of graph-window menu and tool commands ====
// ==== the check-data window (DataWin.cpp) ====
#define CM_NEXT_DATA_ENTRY 745
#define CM_DELETE_DATA 52
// ==== end of the check-data window ====
// ==== value tables (tools/TableWin.cpp) ====
#define CM_SECTION_FORWARD 743
#define CM_TABLE_PARAMETERS 758
#define CM_SECTION_BACK 843
#define CM_SECTION_JUMP 845
// ==== end of value tables ====
// ==== the mapper's windows (menus-mapper.rc, mapper/) ====
#define CM_PLANE_XY 410
#define CM_PLANE_Z 411
#define CM_NEW_MAP 1102
#define CM_MAP_GRID 758
#define CM_MAP_TABLES 873
#define CM_NEW_POINT_Z 917
#define CM_NEW_SUM 918
#define CM_CLEAR_DRAWING 52
#define CM_FIT_RANGE 764
// ==== end of the mapper's windows ====
// ==== the function quiz (quiz/PlotGWin.cpp) ====
#define CM_GUESS 404 // "&Rate ..." in the quiz window; the launcher's CM_QUIZ elsewhere
#define CM_NEW_PROBLEM 791
#define CM_ANSWER 806
#define CM_SELECT_TYPES 870
#define CM_SELECT_ALL_TYPES 119
#define CM_RESET_TYPES 871
// ==== end of the function quiz ====
// ==== the 3-D window's menu and keys (menus-3d.rc PLOT3MENU) ====
// New entries.
#define CM_NEW3_EXPLICIT 1001
#define CM_NEW3_CYLINDRICAL 1002
#define CM_NEW3_PARAMETRIC 1003
#define CM_NEW3_CURVE 1004
#define CM_NEW3_IMPLICIT 1005
#define CM_NEW3_TUBE 1006
#define CM_NEW3_SEGMENT 1008
#define CM_NEW3_POINT 1009
#define CM_NEW3_SYSTEM 1010
#define CM_NEW3_RECURSION 1012
#define CM_NEW3_CYLINDRICAL_POINT 1013
#define CM_NEW3_SPHERICAL_POINT 1014
#define CM_NEW3_PLANE 1015
#define CM_NEW3_SPHERICAL 1016
#define CM_MERIDIAN 795
// View, observer and drawing mode.
#define CM_BOX_WIDTH_SCREEN 807
#define CM_BOX_WIDTH_PRINT 808
#define CM_TURN_RIGHT 984
#define CM_TURN_LEFT 985
#define CM_TURN_UP 987
#define CM_TURN_DOWN 988
#define CM_TURN_ANGLE 989
#define CM_TRIP 725
#define CM_PHOTO_COUNT 748
#define CM_VIEWER_COORDINATES 981
#define CM_VIEWER_IN 982
#define CM_VIEWER_OUT 983
#define CM_VIEWER_FAR 986
#define CM_ISOMETRIC 990
#define CM_FIT_SCENE 764
#define CM_FAST_DRAWING 826
#define CM_SLOW_DRAWING 827
// Tools on surfaces.
#define CM_SLICES 766
#define CM_DOUBLE_INTEGRAL 774
#define CM_STEREOGRAM 783
#define CM_INTERSECTION_CURVE 787
#define CM_FLUX_INTEGRAL 833
#define CM_SURFACE_AREA 836
// The level window's cursor overlays.
#define CM_GRADIENT 834
#define CM_DIRECTIONAL_DERIVATIVE 835
// ==== end of the 3-D window's menu and keys ====
