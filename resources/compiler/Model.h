#pragma once
// What the resource compiler reads out of the scripts, before it is written as C++ data.
// Texts are Windows-1252 bytes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "resources/Resources.h"
#include "resources/compiler/Token.h"

struct RcControl {
    ControlKind kind = ControlKind::Custom;
    std::string className;
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
};

struct RcDialog {
    std::string name;
    SourcePos pos;
    std::string caption;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string fontName;
    int fontSize = 0;
    std::vector<RcControl> controls;
};

struct RcMenuItem {
    MenuItem::Kind kind = MenuItem::Kind::Command;
    std::string text;
    int id = 0;
    bool checked = false, grayed = false, inactive = false, menuBreak = false, help = false;
    std::vector<RcMenuItem> items;
};

struct RcMenu {
    std::string name;
    SourcePos pos;
    std::vector<RcMenuItem> items;
};

struct RcAccelTable {
    std::string name;
    SourcePos pos;
    std::vector<Accelerator> entries;
};

struct RcRaw {
    std::string name;
    SourcePos pos;
    std::string bytes;
};

struct RcString {
    std::string text;
    SourcePos pos;
};

// A number defined by name in a header of the scripts, written to C++ as a named constant.
struct RcId {
    std::string name; // as in the scripts
    int value = 0;
    SourcePos pos;
};

struct RcModel {
    std::vector<RcDialog> dialogs;
    std::vector<RcMenu> menus;
    std::vector<RcAccelTable> accelerators;
    std::vector<RcRaw> raws;
    std::map<int, RcString> strings;
    std::vector<RcId> ids;               // in the order of their definitions
    std::vector<std::string> inputFiles; // scripts, headers and data files read
};
