#pragma once
// String-table ids that the document window layer uses.

inline constexpr int kStrSaveChangesUnder = 1; // "Änderungen speichern unter "
inline constexpr int kStrCaution = 2;          // "Vorsicht!"
inline constexpr int kStrReplaceFile = 13;     // "Existierende Datei ersetzen?"
inline constexpr int kStrTextWindow = 63;      // "Textfenster": font dialog caption
inline constexpr int kStrAuthor = 95;          // "Autor"
inline constexpr int kStrAboutCaption = 298;
inline constexpr int kStrAboutProduct = 300;
inline constexpr int kStrAboutInfoFirst = 301; // eight information lines, 301 to 308
inline constexpr int kStrAboutClosing = 309;
inline constexpr int kStrAboutCreditFirst =
    310; // credit lines up to the first empty one, below 319
inline constexpr int kStrAboutCreditEnd = 319;
inline constexpr int kStrProgressBase = 600; // progress caption of state s: 600 + s
inline constexpr int kStrIconName = 999;     // "PLOTICON"
inline constexpr int kStrBuiltOn = 1440;     // "Version kompiliert"
inline constexpr int kStrMonthFirst = 1441;  // "Januar" .. 1452 "Dezember"
