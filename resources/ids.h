// Control ids of the dialog templates. The program binds controls by these numbers.
#pragma once

// Buttons ("OK" and "Abbruch" are IDOK and IDCANCEL).
#define IDB_APPLY 91 // "Anwenden", "Eingabe"
#define IDB_YES 88
#define IDB_NO 89
#define IDB_EDIT 51
#define IDB_DELETE 52
#define IDB_COPY 95

// Edit fields, bound in order to the caller's buffers.
#define IDE_1 211
#define IDE_2 212
#define IDE_3 213
#define IDE_4 214
#define IDE_5 215
#define IDE_6 216
#define IDE_7 217
#define IDE_8 218

// Text labels that show the caller's prompts.
#define IDT_1 231
#define IDT_2 232
#define IDT_3 233

// Radio buttons.
#define IDR_1 251
#define IDR_2 252
#define IDR_3 253
#define IDR_4 254
#define IDR_5 255
#define IDR_6 256

// Check boxes.
#define IDX_1 271
#define IDX_2 272
#define IDX_3 273
#define IDX_4 274
#define IDX_5 275
#define IDX_6 276
#define IDX_7 277
#define IDX_8 278
#define IDX_9 279
#define IDX_10 280
#define IDX_11 281
#define IDX_12 282
#define IDX_13 283
#define IDX_14 284
#define IDX_15 285
#define IDX_16 286

// The user-function dialog.
#define IDT_NAME 31
#define IDT_NAMEHINT 32
#define IDL_FUNCTIONS 293

// The slider-step dialog.
#define IDT_SMALLSTEPS 30
#define IDT_MEDIUMSTEPS 33

// The text dialogs: the term fields, the font button and the anchor list.
#define IDE_TERM_2 220
#define IDE_TERM_3 221
#define IDE_TERM_NAME 222
#define IDE_DECIMALS_1 223
#define IDE_DECIMALS_2 224
#define IDE_DECIMALS_3 225
#define IDB_FONT 60
#define IDL_ANCHORS 299

// The picture dialog (with IDL_ANCHORS).
#define IDB_CUT 96

// The PiCTeX dialog's labels of the picture width and the box number.
#define IDT_TEX_BOX 7
#define IDT_TEX_WIDTH 8

// The equation dialogs: edit field k is IDE_EQUA_BASE + k, radio button IDR_EQUA_BASE + k,
// check box IDX_EQUA_BASE + k, renamable label IDT_EQUA_BASE + k; the colour buttons of the
// two surface colours, the graph pen, the direction field and the mesh grid; help.
#define IDE_EQUA_BASE 200
#define IDR_EQUA_BASE 250
#define IDX_EQUA_BASE 270
#define IDT_EQUA_BASE 280
#define IDB_COLOUR_1 206
#define IDB_COLOUR_2 207
#define IDB_PEN_COLOUR 208
#define IDB_FIELD_COLOUR 209
#define IDB_GRID_COLOUR 210
#define IDB_EQUA_HELP 354

// Style of every dialog: a modal frame with a caption and the dialog font.
#define QV_DIALOG DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define QV_FONT "DejaVu Sans"

// Graph pickers: the lists of the first and the second graph.
#define IDL_GRAPH_1 295
#define IDL_GRAPH_2 296

// The intersection-curve dialog of the 3-D window: its two surfaces, search and drawing.
#define IDT_CURVE_FIRST 281
#define IDT_CURVE_SECOND 282
#define IDB_CURVE_SEARCH 353
#define IDB_CURVE_DRAW 779

// The parameter slider dialogs: the slider, the letter list and the buttons.
#define IDS_PARAM_SLIDER 295
#define IDL_PARAM_LETTERS 296
#define IDB_AUTO_REVERSE 738
#define IDB_AUTO_CYCLE 740
#define IDB_LEFT_LIMIT 804
#define IDB_RIGHT_LIMIT 805

// The inventory dialog "INVENT": the entry list, the hidden field that passes a display text
// to the clipboard, and the entry buttons (edit, delete and "Ablage" are IDB_EDIT, IDB_DELETE
// and IDB_COPY). 797 swaps two entries or derives one; 798 is the window kind's tool.
#define IDL_INVENTORY 293
#define IDE_INVENTORY_CLIP 219
#define IDB_ENTRY_COPY 739
#define IDB_TABLE 757
#define IDB_FAMILY 818
#define IDB_GRAPH_VISIBLE 736
#define IDB_EQUATION_LABEL 744
#define IDB_ENTRY_NAME 793
#define IDB_SWAP_DERIVE 797
#define IDB_KIND_TOOL 798
// ==== interval dialogs (PreRiemDlg.cpp) ====
// The compute button ("Länge", "Fläche", "Wert", "Volumen =", "Flächeninhalt") and the result.
#define IDB_INTERVAL_COMPUTE 761
#define IDT_INTERVAL_RESULT 235
// ==== end of interval dialogs ====
// ==== volumes and areas of revolution (RevDlg.cpp) ====
// The axis buttons of "REVOLVE": the x-axis and the y-axis.
#define IDB_X_AXIS 714
#define IDB_Y_AXIS 715
// ==== end of volumes and areas of revolution ====

// ==== the search dialogs: zeros, extrema, intersections (plot2d/FoundPoint.cpp) ====
// The next result; store the value chosen in IDL_STORE_WHAT into the letter of
// IDL_STORE_LETTER; a point entry at the result. The result text is IDT_1.
#define IDB_SEARCH_NEXT 743
#define IDB_STORE_VALUE 57
#define IDB_FOUND_POINT 712
#define IDL_STORE_WHAT 297
#define IDL_STORE_LETTER 298
// The extrema dialog: what to take the extremum of, and the "als" before the letter.
#define IDL_EXTREMUM_QUANTITY 296
#define IDT_STORE_AS 6
// ==== end of the search dialogs ====
// ==== the line-integral and flux dialogs "RIEM4" (LineIntDlg.cpp) ====
// The t range and strips are IDE_1..IDE_3 (labels IDT_1, IDT_2, IDT_LINE_T_STRIPS), the u
// range and strips IDE_4..IDE_6 (labels IDT_LINE_U_MIN, IDT_LINE_U_MAX, IDT_LINE_U_STRIPS);
// "Wert =" and the result are those of the interval dialogs.
#define IDT_LINE_U_MIN 233
#define IDT_LINE_U_MAX 234
#define IDT_LINE_T_STRIPS 236
#define IDT_LINE_U_STRIPS 237
// ==== end of the line-integral and flux dialogs ====
// ==== Riemann sums (RiemDlg.cpp) ====
// "+" and "--" step the strip count; "Stammfunktion" adds the integral curve; "Farbe" picks the
// colour of the strips (an id of its own: the strip-count field is IDE_3). The statics of the
// sums by rule (the parabola's is IDT_INTERVAL_RESULT).
#define IDB_MORE_STRIPS 751
#define IDB_FEWER_STRIPS 752
#define IDB_ANTIDERIVATIVE 760
#define IDB_STRIPS_COLOUR 753
#define IDT_RIEMANN_LEFT 231
#define IDT_RIEMANN_MIDPOINT 232
#define IDT_RIEMANN_RIGHT 233
#define IDT_RIEMANN_TRAPEZOID 234
#define IDT_RIEMANN_RANDOM 236
// ==== end of Riemann sums ====
// ==== shadings (ShadeDlg.cpp) ====
// Graph f is IDL_GRAPH_1, g IDL_GRAPH_2; "Über", "Unter", "Zwischen" IDR_1..IDR_3; the interval
// box IDX_1 with its ends IDE_1 and IDE_2; "Schnitt" IDX_2; "Farbe" IDB_COLOUR_1; "Schraffur"
// IDB_APPLY; "Löschen" IDB_DELETE.
#define IDL_SHADES 294
#define IDB_DELETE_ALL 54
#define IDT_SHADE_FROM 9
#define IDT_SHADE_TO 13
// ==== end of shadings ====
// ==== regions defined by inequalities (CentroidDlg.cpp) ====
// The implicit entries (IDL_GRAPH_1) and the inequalities (IDL_GRAPH_2); an equation becomes
// L < R or L > R; "Löschen" is IDB_DELETE; the sample count IDE_2 with its label IDT_2, the
// centroid readout IDT_1 and "Erzeuge" IDB_APPLY; help IDB_EQUA_HELP. The colour button keeps
// the number 211 of the template.
#define IDB_TO_LESS 770
#define IDB_TO_GREATER 771
#define IDB_REGION_COLOUR 211
// ==== end of regions defined by inequalities ====
// ==== families and cobwebs (FamilyDlg.cpp, WebDlg.cpp) ====
// "FAM": minimum IDE_1, maximum IDE_2, steps IDE_3, letter IDE_4, delay IDE_5, "Verfolgen"
// IDX_1. "WEB": "Konstant" IDR_1 with the start value IDE_1, "Parameter" IDR_2 with the letter
// list, steps IDE_2, arrows IDX_1 with their size IDE_3, "x-Achse" IDX_2, and the cobweb
// colour (a button id of its own: IDE_2 is the steps field). Both draw with IDB_APPLY
// ("Zeichnen") and switch off with IDB_DELETE ("Löschen").
#define IDL_WEB_LETTER 295
#define IDB_WEB_COLOUR 799
// ==== end of families and cobwebs ====

// ==== graphs made from graphs: moves, roulettes, evolutes, combinations
// (dialogs-construct.rc) ====
#define IDB_UNDO_LAST 98 // "Zurück": the last entry goes
#define IDB_COMBINE_PLUS 751
#define IDB_COMBINE_MINUS 752
#define IDB_COMBINE_TIMES 753
#define IDB_COMBINE_DIVIDE 754  // "f / g", or "f paral g" for two vector fields
#define IDB_COMBINE_COMPOSE 755 // "f <-- g" (2-D), "f X g" (3-D)
#define IDB_COMBINE_POWER 756   // "f ^ g", or "f senk g" for two vector fields
// ==== end of graphs made from graphs ====
// ==== the trace dialog (tools/TraceDlg.cpp) ====
// The parameter slider and the degree list; "Taylornäherung" ("Tangente" in 3-D) and
// "Bezugspunkt". "Punkt" is IDB_FOUND_POINT; the parameter field IDE_1 with its label IDT_1;
// the point text IDT_2 and the info text IDT_3; the check boxes IDX_1 "Sekante", IDX_2
// "Tangente", IDX_3 thick pens and IDX_4 "Frenet".
#define IDS_TRACE_PARAM 297
#define IDL_TRACE_DEGREE 298
#define IDB_TRACE_TAYLOR 711
#define IDB_TRACE_REFERENCE 720
// ==== end of the trace dialog ====
// ==== trajectory trace (TrajTraceDlg.cpp) ====
// The start values of the chosen entry and the slider of t; "Punkt" is IDB_FOUND_POINT.
#define IDL_TRAJ_VALUES 294
#define IDS_TRAJ_PARAM 297
#define IDB_TRAJ_LINE 711
#define IDB_TRAJ_VECTOR 717
// ==== end of trajectory trace ====
// ==== initial-value dialogs "IVP10", "IVP11", "IVP12" (tools/IvpDlg.cpp) ====
// Start point x, y, z, t are IDE_1, IDE_2, IDE_3, IDE_6 (labels IDT_1..IDT_3), the density
// IDE_4, the delay IDE_5; "Zeichnen" is IDB_APPLY, "Löschen" IDB_DELETE, "Farbe"
// IDB_PEN_COLOUR, "Tabelle" IDB_TABLE. The radio buttons are IDR_1..IDR_3, "Dauer begrenzen
// auf" IDX_1 with the duration IDE_7; the table steps of "IVP11" are IDE_7 too.
#define IDL_IVP_START_VALUES 294
#define IDB_IVP_DELETE_ALL 54
#define IDB_IVP_FOLLOW 742
#define IDB_IVP_END_POINT 724
#define IDX_IVP_STORE_AS_TEXT 275
#define IDE_IVP_STEP 220
#define IDE_IVP_TERMS 221
// ==== end of initial-value dialogs ====
// ==== the mapper's grid dialog "MAPGRID" (mapper/MapGridDlg.cpp) ====
// x min, x max, cells across: IDE_1..IDE_3; y min, y max, cells up: IDE_4..IDE_6; "x = k
// sichtbar" IDX_1, "y = k sichtbar" IDX_2.
#define IDB_GRID_COLOUR_X 204
#define IDB_GRID_COLOUR_Y 205
// ==== end of the mapper's grid dialog ====
// ==== the allowed-families dialog of the function quiz (quiz/SwitchDlg.cpp) ====
// Check box IDX_FAMILY_FIRST + i stands for family flag i (0 the absolute values, 1..14 the
// families); the degree range is IDE_1 (minimum) and IDE_2 (maximum).
#define IDX_FAMILY_FIRST 270
// ==== end of the allowed-families dialog ====
// ==== the body dialog "EQUA219" of the planets window (planets/BodyDlg.cpp) ====
// The record list, the colour of the selected record, its position and velocity (the z fields
// with their labels are hidden in the plane), start or current values, mass, pen width and
// name; the system's settings; the buttons.
#define IDL_BODIES 295
#define IDB_BODY_COLOUR 208
#define IDE_BODY_X 211
#define IDE_BODY_Y 212
#define IDE_BODY_Z 213
#define IDE_BODY_VX 214
#define IDE_BODY_VY 215
#define IDE_BODY_VZ 216
#define IDT_BODY_Z 283
#define IDT_BODY_VZ 286
#define IDR_START_VALUES 251
#define IDR_CURRENT_VALUES 252
#define IDE_BODY_MASS 217
#define IDE_BODY_PEN_WIDTH 221
#define IDE_BODY_NAME 222
#define IDE_GRAVITY 218
#define IDE_DURATION 219
#define IDE_POSITIONS 220
#define IDE_POINT_SIZE 223
#define IDE_COMPUTATIONS 224
#define IDX_FOLLOW 271
#define IDX_EDGE_STOP 272
#define IDX_MARKERS 274
#define IDB_MANY 779
// "Zeige Kurve" of the curve-rotation dialog and "Volumen" of the section-solid dialog.
#define IDB_SHOW_CURVE 779
#define IDB_SECTION_VOLUME 785
#define IDB_NEW_BODY 791
#define IDB_DELETE_BODY 52
#define IDB_CENTRE 880
#define IDB_ABSOLUTE 881
#define IDB_ERASE 871
#define IDB_BODY_HELP 354
// ==== end of the body dialog ====
// ==== the slice dialog "SLICER" of the 3-D window (plot3d/SliceDlg.cpp) ====
// The two values with their fields, scroll bars, animation buttons and captions; the tangent
// plane with its two parameter lists and their captions.
#define IDS_SLICE_1 293
#define IDS_SLICE_2 294
#define IDB_AUTO_REVERSE_2 838
#define IDB_AUTO_CYCLE_2 840
#define IDB_TANGENT_PLANE 767
#define IDL_TANGENT_LETTER_1 296
#define IDL_TANGENT_LETTER_2 297
#define IDT_SLICE_VALUE_1 231
#define IDT_SLICE_VALUE_2 232
#define IDT_TANGENT_LETTER_1 233
#define IDT_TANGENT_LETTER_2 234
#define IDT_SLICE_FRAME 7
// ==== end of the slice dialog ====
// ==== the level dialog ====
#define IDL_LEVEL_LIST 294
#define IDB_LEVEL_PREVIOUS 843
#define IDB_LEVEL_NEXT 743
#define IDB_LEVEL_SEARCH 353
#define IDB_LEVEL_AUTO 844
#define IDB_LEVEL_CURRENT 778
#define IDB_LEVEL_ALL 779
#define IDB_LEVEL_COLOUR 208
#define IDT_PHOTOS 7 // "Fotos" of the slider dialog
// ==== end of the level dialog ====
// ==== the double-integral and surface-area dialog "RIEM3" (plot3d/Riem3Dlg.cpp) ====
// The surfaces IDL_GRAPH_1; a IDE_1, b IDE_2, N IDE_3, c IDE_4, d IDE_5, M IDE_6; "Wert ="
// IDB_APPLY; the value IDT_1. The labels of the four limits change with the mode.
#define IDT_RIEM3_A 13
#define IDT_RIEM3_B 4
#define IDT_RIEM3_C 6
#define IDT_RIEM3_D 9
// ==== end of the double-integral dialog ====
// ==== the stereogram dialog "RDS" (plot3d/RDSDlg.cpp) ====
// The surfaces IDL_INVENTORY (several chosen); density IDE_1, strips IDE_2, point size IDE_3,
// depth IDE_4; "Zeichnen" IDB_APPLY.
// ==== end of the stereogram dialog ====
