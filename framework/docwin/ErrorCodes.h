#pragma once
// Error codes of the program's one error table: code k reaches the user as the string-table
// text 400 + k (TFileMsgWin::ShowError). 0 means success.
#include <cstdint>

using ErrorCode = std::int16_t;

inline constexpr ErrorCode kErrNone = 0;
inline constexpr ErrorCode kErrNotUnderstood = 1;    // "unverständlich"
inline constexpr ErrorCode kErrNotFound = 2;         // "nicht zu finden"
inline constexpr ErrorCode kErrNoPicture = 5;        // "keine Grafik in der Ablage"
inline constexpr ErrorCode kErrContradictory = 6;    // "widersprüchliche Daten"
inline constexpr ErrorCode kErrVersion = 8;          // "Versionen nicht kompatibel!"
inline constexpr ErrorCode kErrNothingToDo = 9;      // "nichts zu tun"
inline constexpr ErrorCode kErrCannotOpen = 11;      // "Datei ist nicht zu öffnen"
inline constexpr ErrorCode kErrCannotSave = 12;      // "Datei ist nicht zu speichern"
inline constexpr ErrorCode kErrAnswerCancelled = 12; // a cancelled number question
inline constexpr ErrorCode kErrNotPositive = 14;     // "positiver Wert?"
inline constexpr ErrorCode kErrChooseGraph = 15;     // "Auswahl treffen"
inline constexpr ErrorCode kErrOutOfRange = 17;      // "jenseits der Grenzen"
inline constexpr ErrorCode kErrTooLarge = 20;        // "zu groß"
inline constexpr ErrorCode kErrNotAuthorised = 27;   // "nicht autorisiert"
inline constexpr ErrorCode kErrNoAccess = 28;        // "kein Zugriff"
inline constexpr ErrorCode kErrProtected = 29;       // "Geschützt"
inline constexpr ErrorCode kErrNotIdentical = 30;    // "nicht identisch"
inline constexpr ErrorCode kErrBusy = 111;           // "am Bearbeiten"
inline constexpr ErrorCode kErrTooMany = 116;        // "zu viele"
