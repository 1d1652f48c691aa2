#pragma once
// The messages the graph windows' dialogs show for typed values, as the tests expect them in
// the order shown.
#include <string>
#include <vector>

inline const std::vector<std::string> kAccepted{};
inline const std::vector<std::string> kNotUnderstood{"unverständlich"};
inline const std::vector<std::string> kNotPositive{"positiver Wert?"};
inline const std::vector<std::string> kOutOfRange{"jenseits der Grenzen"};
inline const std::vector<std::string> kContradictory{"widersprüchliche Daten"};
