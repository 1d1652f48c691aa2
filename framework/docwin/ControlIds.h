#pragma once
// Control ids by which the dialogs of the document layer bind the controls of their templates.

inline constexpr int kIdYes = 88;     // "Ja"
inline constexpr int kIdNo = 89;      // "Nein"
inline constexpr int kIdEdit1 = 211;  // edit fields 211 .. 217
inline constexpr int kIdRadio1 = 251; // radio buttons 251, 252 ...
inline constexpr int kIdLabel1 = 231; // text labels 231 .. 233
inline constexpr int kIdCheck1 = 271; // check boxes 271 .. 274
