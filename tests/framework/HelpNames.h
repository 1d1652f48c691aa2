#pragma once
// The help names a graph window fills that find no help text among the program's resources.
#include <set>
#include <string>
#include <vector>

#include "framework/graphbase/ZEBWin.h"
#include "resources/Resources.h"

// Every help name of the window (general and per menu) without its text. An empty name means
// no menu; "QV3MAPH" (menu 339 of the 2-D window) has no text by design.
inline std::vector<std::string> MissingHelp(const TZEBWin& w) {
    static const std::set<std::string> withoutText{"", "QV3MAPH"};
    std::vector<std::string> names{w.GeneralHelpName};
    names.insert(names.end(), w.MenuHelpNames.begin(), w.MenuHelpNames.end());
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        if (!withoutText.contains(name) && FindRawResource(name) == nullptr)
            missing.push_back(name);
    }
    return missing;
}
