// Control ids shared by the dialog templates.
#pragma once

// Buttons of the message and input dialogs ("OK" and "Abbruch" are IDOK and IDCANCEL).
#define IDYESBTN 88
#define IDNOBTN 89

// Edit fields, bound in order to the caller's buffers.
#define IDE_1 211
#define IDE_2 212
#define IDE_3 213
#define IDE_4 214
#define IDE_5 215
#define IDE_6 216
#define IDE_7 217

// Text labels that show the caller's prompts.
#define IDT_1 231
#define IDT_2 232
#define IDT_3 233

// Radio buttons and check boxes.
#define IDR_1 251
#define IDR_2 252
#define IDR_3 253
#define IDR_4 254
#define IDR_5 255
#define IDX_1 271
#define IDX_2 272
