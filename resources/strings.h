// String-table ids. The string tables name them; the program's code uses them as kStr...
// constants of the generated header "resources/Ids.h". A ..._FIRST or ..._BASE id starts a
// run of strings that the code reaches by adding an index.
#pragma once

// Captions, prompts and file filters.
#define STR_BACKGROUND_COLOUR 0
#define STR_SAVE_CHANGES_UNDER 1
#define STR_CAUTION 2
#define STR_HYPHEN_CAPTION 3
#define STR_HYPHEN_PROMPT 4
#define STR_INPUT_CAPTION 5
#define STR_SEARCH_PROMPT 6
#define STR_SEARCH_HELP_FIRST 8 // four lines
#define STR_SEARCH_HELP_CAPTION 12
#define STR_REPLACE_FILE 13
#define STR_PEN_WIDTH_PRINT 15
#define STR_PEN_WIDTH_SCREEN 16
#define STR_ZOOM_FACTOR 17
#define STR_SHIFT_FRACTION 18
#define STR_BITMAP_FILTER 19
#define STR_SAVE_BITMAP_AS 20
#define STR_FILE_COUNT 22
#define STR_SIMULTANEOUS_PRINT 23
#define STR_DELAY_PROMPT 24
#define STR_HELP_FILE_NAME 25
#define STR_PICTURE_SIZE 26
#define STR_WIDTH_CM 27
#define STR_HEIGHT_CM 28
#define STR_UNTITLED 29
#define STR_COLOUR_TEXT_PREFIX 56 // not in the table: the prefix is empty
#define STR_TEXT_WINDOW 63
#define STR_TEXT_FILTER 64
#define STR_SUCCESS 88
#define STR_PICTEX_SAVED 89
#define STR_PICTEX_CAPTION 1520
#define STR_PICTEX_FAST_SURFACES 1521 // a 3-D picture with surfaces drawn fast
// An export, copy or print stopped before its end: the caption and what was left as it was.
#define STR_EXPORT_STOPPED 1540
#define STR_FILE_NOT_WRITTEN 1541
#define STR_NOTHING_PRINTED 1542
#define STR_CLIPBOARD_KEPT 1543
#define STR_NOTES 93
#define STR_AUTHOR 95
#define STR_TEX_FILTER 98
#define STR_FILTER_QV2 267
#define STR_FILTER_MA2 268
#define STR_FILTER_QV3 269
#define STR_FILTER_MAZ 273
#define STR_HELP_TITLE 297
#define STR_PI_SYMBOL_CAPTION 320
#define STR_PI_SYMBOL_PROMPT 321
#define STR_DELETE_TEXTS 69
#define STR_EMF_FILTER 99

// Captions of the colour slots.
#define STR_COLOUR_CURSOR 103
#define STR_COLOUR_BOX 104
#define STR_COLOUR_AXES 105
#define STR_COLOUR_X_GRID 106
#define STR_COLOUR_Y_GRID 107
#define STR_COLOUR_SHADE_1 108
#define STR_COLOUR_SHADE_2 109
#define STR_COLOUR_GRAPHS 110
#define STR_COLOUR_DIRECTION_FIELD 111
#define STR_COLOUR_GRID_LINES 112
#define STR_COLOUR_ARROW 113
#define STR_COLOUR_DIAGONAL 114
#define STR_COLOUR_COORDINATES 121
#define STR_COLOUR 151
#define STR_COLOUR_TANGENT 329
#define STR_COLOUR_SECANT 332

// The About box.
#define STR_ABOUT_CAPTION 298
#define STR_ABOUT_PRODUCT 300
#define STR_ABOUT_INFO_FIRST 301 // eight information lines
#define STR_ABOUT_CLOSING 309
#define STR_ABOUT_CREDIT_FIRST 310 // credit lines up to the first empty one, below the end
#define STR_ABOUT_CREDIT_END 319
#define STR_BUILT_ON 1440
#define STR_MONTH_FIRST 1441 // "Januar" .. "Dezember"

// The error table: the text of error code k is STR_ERROR_BASE + k.
#define STR_ERROR_BASE 400
// Progress captions: the caption of state s is STR_PROGRESS_BASE + s.
#define STR_PROGRESS_BASE 600

#define STR_ICON_NAME 999

// The launcher's window titles and messages.
#define STR_MAPPER_TITLE 156        // "Abbildung" + number + ".ma2" or ".maz"
#define STR_RANGE_TITLE 157         // "Wertebereich"
#define STR_QUIZ_TITLE 205          // "Rate meine Gleichung"
#define STR_NAME_TOO_LONG 1460      // a file name to open over the limit
#define STR_HANDOFF_REFUSED 1461    // the running launcher took too many files at once
#define STR_HANDOFF_UNANSWERED 1462 // the running launcher did not confirm a handed-over file
#define STR_START_NOT_FOUND 1463    // a file to open that is not there
#define STR_START_FOLDER 1464       // a folder given as a file to open
#define STR_START_NOT_READABLE 1465 // a file to open that is no regular file or cannot be read
#define STR_START_UNKNOWN_KIND 1466 // a file to open of no document kind
#define STR_SETTINGS_NOT_SAVED 1467 // the launcher's settings file could not be written

// Words of the entry descriptions (the display texts of the inventory).
#define STR_LEFT_SIDE 122
#define STR_RIGHT_SIDE 123
#define STR_FAMILY 134
#define STR_STEPS 135
#define STR_X_AXIS 142
#define STR_Y_AXIS 143
#define STR_REFLECT 144
#define STR_TUBE 145
#define STR_ROTATE 146
#define STR_AXIS 147
#define STR_START_VALUE 148
#define STR_COBWEB 150
#define STR_COMPOSE 158
#define STR_TRACE 164
#define STR_START 173
#define STR_ARM 198
#define STR_NOT_EDITABLE 201
#define STR_ROULETTE 202
#define STR_POLYNOMIAL 204
#define STR_PLANET_SYSTEM 216
#define STR_EVOLUTE 219
#define STR_POINTS 279
#define STR_TURN 280
#define STR_TURN_CENTRE 281
#define STR_ANGLE 282
#define STR_TANGENT STR_COLOUR_TANGENT // one text, "Tangente"
#define STR_PLANE 330
#define STR_SUM 343
#define STR_GRADIENT 351
#define STR_ANTIDERIVATIVE 352

// Captions of the font slots of the graph windows, and the parameter-value caption.
#define STR_FONT_AXIS_SCALE 115
#define STR_FONT_EQUATIONS 116
#define STR_FONT_TEXT_WINDOW 117
#define STR_FONT_AXIS_NAMES 118
#define STR_FONT_TABLE 119
#define STR_FONT_INVENTORY 120
#define STR_PARAM_VALUE_CAPTION 345 // the letter goes in place of the x

// The caption while a photo series is taken: count, this text, total.
#define STR_PHOTOS_TAKEN 124

// The label of a data point recorded by a click, and the title of a linked 2-D window.
#define STR_CURSOR 192
#define STR_LINKED_WINDOW_TITLE 272

// The equation dialogs: captions of the pen colour, the point caption ("Punkt"), the polar
// angle's name, the complex recursion's label, the help topics by graph type and the names of
// the coordinate kinds.
#define STR_POINT 262
#define STR_EQUA_LINE 337
#define STR_EQUA_SEGMENT 244
#define STR_EQUA_SURFACE 336
#define STR_EQUA_THETA 278
#define STR_EQUA_NEW_Z 288
#define STR_EQUA_HELP_EXPLICIT 240
#define STR_EQUA_HELP_2D_FIRST 241 // topic of type 202; + (code - 202) up to 212
#define STR_EQUA_HELP_3D_FIRST 252 // topic of type 301; + (code - 301) up to 310
#define STR_CYLINDRICAL_COORDS 253 // "Zylinderkoord", also the topic of type 302
#define STR_EQUA_HELP_RECURSION_3D 263
#define STR_SPHERICAL_COORDS 277 // "Kugelkoord", also the topic of type 316

// Captions and prompts of the option commands of the graph windows.
#define STR_ZERO_VECTOR_CAPTION 125
#define STR_IN_PIXELS 126
#define STR_LOOP_CAPTION 127
#define STR_WHOLE_NUMBER_CAPTION 128
#define STR_FLATNESS_PROMPT 129
#define STR_POINT_SIZE_PROMPT 130
#define STR_TESTS_PER_POINT 131
#define STR_HIDDEN_LINES 132
#define STR_FLASH_INTERVAL_CAPTION 133
#define STR_CURRENT_VALUE 152
#define STR_INVENTORY_SIZE 287
#define STR_EXTRA_PRINT_WIDTH 331
#define STR_LINKED_SLIDERS 334
#define STR_WHICH_SLIDERS 335

// The inventory dialog: caption, the prefix of hidden entries, button captions by window kind
// and selection, and the name question.
#define STR_INVENTORY_FOR 165
#define STR_HIDDEN_PREFIX 166
#define STR_NAME_LENGTH 322
#define STR_EXAMPLE_DESCRIPTION 323
#define STR_MAKE_ACTIVE 384
#define STR_DERIVE 385
#define STR_LEVELS 386
#define STR_SWAP 1475
#define STR_TABLE STR_FONT_TABLE // one text, "Tabelle"
// ==== words of a start item's inventory text (DescribeIvp) ====
#define STR_LEVEL_CURVES 100 // "-Höhenlinien", after the letter of the level axis
#define STR_TERMS 101
#define STR_FORWARD 207
#define STR_BACKWARD 208
#define STR_FIRST_OF 325
// ==== end of words of a start item's inventory text ====
// ==== interval dialogs (PreRiemDlg.cpp) ====
// Labels of the data rows of the interval dialogs.
#define STR_INTERVAL_ROW 175 // the default: "(links,rechts,Wert,Teilung)"
#define STR_ARC_LENGTH 176
#define STR_AREA 189
#define STR_REVOLUTION_VOLUME 190
#define STR_REVOLUTION_SURFACE 191
// ==== end of interval dialogs ====
// ==== volumes and areas of revolution (RevDlg.cpp) ====
#define STR_VOLUME 199 // the compute button of a volume
// ==== end of volumes and areas of revolution ====
// ==== time windows of a graph window (Plot11WinTimeWindows.cpp) ====
#define STR_TIME_WINDOW 162 // "Zeitfenster", the caption a new time window starts with
// ==== end of time windows of a graph window ====
// ==== labels of the marked points of the zeros and extrema dialogs (plot2d/ZeroDlg.cpp,
// plot2d/ExtremaDlg.cpp), and their stopped search (plot2d/SearchDlg.cpp) ====
#define STR_ZEROS_LABEL 182
#define STR_EXTREMUM_LABEL 184
#define STR_SEARCH_STOPPED 1862 // "abgebrochen": a search ended by the key A
// ==== end of labels of the marked points of the zeros and extrema dialogs ====
// ==== the intersection dialog ====
#define STR_INTERSECTION_LABEL 183   // label of the marked crossings
#define STR_CURVE_SURFACE_LABEL 1860 // label of the marked curve-surface points
// ==== end of the intersection dialog ====
// ==== line integrals, flux and the check-data window (LineIntDlg.cpp, DataWin.cpp) ====
#define STR_LINE_INTEGRAL 349 // "Kurvenintegral"
#define STR_FLUX_INTEGRAL 350 // "Flächenintegral"
#define STR_DATA_TITLE 170
#define STR_NO_DATA 171
#define STR_DATA_FOR 172
#define STR_DELETE_DATA_QUESTION 174
#define STR_DATA_FILE_NAME 209
// ==== end of line integrals, flux and the check-data window ====
// ==== Riemann sums (RiemDlg.cpp) ====
#define STR_INTEGRATE 194 // the caption of "RIEM"
// ==== end of Riemann sums ====
// ==== polynomial through points (plot2d/PolyEdit.cpp) ====
#define STR_POLY_EDIT_NAME 203    // the document name while a polynomial is edited
#define STR_POLY_COEFFICIENTS 206 // caption of the coefficient listing, before the entry's text
// ==== end of polynomial through points ====
// ==== shadings (ShadeDlg.cpp) ====
#define STR_SHADE_BETWEEN 185 // "zwischen"
#define STR_SHADE_ABOVE 186   // "über"
#define STR_SHADE_BELOW 187   // "unter"
// ==== end of shadings ====
// ==== regions defined by inequalities (CentroidDlg.cpp) ====
#define STR_CENTROID_HELP_WORD 149  // the help text's search word
#define STR_DELETE_INEQUALITIES 167 // the question of "Alles löschen"
// ==== end of regions defined by inequalities ====

// ==== graphs made from graphs: moves, roulettes, evolutes, combinations
// (dialogs-construct.rc) ====
#define STR_COMPOSE_BUTTON 341 // "f <-- g"
#define STR_PARALLEL_PART 347  // "paral"
#define STR_NORMAL_PART 348    // "senk"
#define STR_TRANSLATE_BY 374   // plus the window's dimension: "Verschieben um [a;b]" ...
// ==== end of graphs made from graphs ====
// ==== the trace dialog (tools/TraceDlg.cpp) ====
#define STR_UNDEFINED 85
#define STR_SLOPE 275
#define STR_CURVATURE 284
#define STR_SPEED 285
#define STR_COMPONENTS 286
// ==== end of the trace dialog ====
// ==== initial-value dialogs (tools/IvpDlg.cpp) ====
#define STR_IVP_FOR 168        // "AWP für ", before the document's name
#define STR_DELETE_ALL_IVP 169 // "jedes AWP löschen?"
// ==== end of initial-value dialogs ====
// ==== value tables and time windows (tools/TableWin.cpp, tools/TimeWin.cpp) ====
#define STR_FOR 94
#define STR_VALUE_TABLE 136
#define STR_NO_TABLE 137
#define STR_TOO_MANY_ENTRIES 154
#define STR_WINDOW_SUFFIX 163 // after the axis name: "x-Fenster"
#define STR_MODIFIED_EULER 180
#define STR_TIME_WINDOW_HELP 264
#define STR_SECTION 342
#define STR_TABLE_FILE_NAME 1490
#define STR_TABLE_START_TEXT 1491
// ==== end of value tables and time windows ====
// ==== the mapper's windows (dialogs-mapper.rc, mapper/) ====
#define STR_DRAWING_COLOUR 92 // colour slot 13 of the mapper: the freehand strokes
#define STR_MAPS 266          // caption and file name of the table of mapped crossings
#define STR_JACOBI_FOR 327    // before the document's name
// ==== end of the mapper's windows ====
// ==== the function quiz (quiz/PlotGWin.cpp) ====
#define STR_ANSWER 213        // "Antwort": caption of the answer box
#define STR_ANSWER_COLOUR 214 // "Antwort": the colour slot of a wrong guess
#define STR_ASYMPTOTES 215    // "Asymptoten"
#define STR_PERFECT (STR_ERROR_BASE + 142)
#define STR_TRY_AGAIN (STR_ERROR_BASE + 143)
#define STR_TOO_FEW_COMPARED 1476 // a guess with values at too few of the sample points
// ==== end of the function quiz ====
// ==== the 3-D window (menus-3d.rc) ====
#define STR_COLOUR_FRENET 353
// ==== end of the 3-D window ====
// ==== the 3-D window's slices (dialogs-slicer.rc) ====
#define STR_SLICES 155 // "Schnitte": the slice dialog's caption before "für" and the name
// ==== end of the slices ====
// ==== solids for the linked 3-D windows (dialogs-solids.rc) ====
#define STR_CLOSE_ITEM 700         // the menu-bar item that hides a linked 3-D window
#define STR_ROTATION_TITLE 271     // the linked 3-D window of surfaces of revolution
#define STR_SECTIONS_TITLE 179     // the linked 3-D window of section solids
#define STR_SECTION_VOLUME_ROW 178 // the label of a section solid's volume row
// ==== end of solids for the linked 3-D windows ====
// ==== planets window (planets/*.cpp, tools/TableWin.cpp) ====
#define STR_BODY 217           // a body's name: "Körper" and its number
#define STR_CENTRE_OF_MASS 218 // the centre-of-mass record
#define STR_MASS 220
#define STR_GRAVITY 221
#define STR_DURATION 222
#define STR_COMPUTATIONS 223
#define STR_PLANETS_HELP_ITEM 289 // the menu item appended to the planets window's menu bar
// ==== end of planets window ====
// ==== 3-D view and observer (strings-view3d.rc) ====
#define STR_PHOTO_COUNT_CAPTION 195 // "Anzahl Fotos"
#define STR_PHOTO_COUNT_PROMPT 196  // "Fahrt um die z-Achse"
#define STR_ROTATION_STEP_CAPTION 197
// ==== end of 3-D view and observer ====
// The level-curve window and its dialogs.
#define STR_LEVEL_CURVES_FOR 193 // "Höhenlinien für ", before the entry's text
#define STR_DIRECTION 354
#define STR_DERIVATIVE 355
// ==== double integral, surface area and stereogram (plot3d/Riem3Dlg.cpp, plot3d/RDS*.cpp) ====
#define STR_T_MIN 372
#define STR_T_MAX 373
#define STR_U_MIN 375
#define STR_U_MAX 378
#define STR_STEREOGRAM 265 // the stereogram window's title
#define STR_DONE 270       // "fertig" after the percentage of a printed stereogram
// ==== end of double integral, surface area and stereogram ====
