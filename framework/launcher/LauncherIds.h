#pragma once
// Menu commands and string ids of the launcher ("PLOTMENU").

inline constexpr unsigned kCmOpenLastFile = 48; // "Letzte Datei öffnen"
inline constexpr unsigned kCmUseDefaults = 49;  // "Standardeinstellungen"
inline constexpr unsigned kCmLauncherHelp = 354;
inline constexpr unsigned kCmAbout = 355;
inline constexpr unsigned kCmNew2D = 402;
inline constexpr unsigned kCmNew3D = 403;
inline constexpr unsigned kCmQuiz = 404;
inline constexpr unsigned kCmMapperXY = 405;
inline constexpr unsigned kCmMapperZ = 407;
inline constexpr unsigned kCmPlanets = 409;
inline constexpr unsigned kCmExit = 24310;

inline constexpr int kStrUntitled = 29;      // "Unbenannt"
inline constexpr int kStrMapperTitle = 156;  // "Abbildung"
inline constexpr int kStrRangeTitle = 157;   // "Wertebereich"
inline constexpr int kStrQuizTitle = 205;    // "Rate meine Gleichung"
inline constexpr int kStrNameTooLong = 1460; // "Dateiname zu lang (höchstens 255 Zeichen):"
