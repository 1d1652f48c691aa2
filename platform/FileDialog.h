#pragma once
// Open and save file dialogs on the program's file-dialog records. Filters are written as the
// program writes them: description|pattern pairs separated by '|' ("Textdateien (*.TXT)|*.txt|");
// patterns match without regard to case.
#include <string>
#include <utility>
#include <vector>

#include "platform/Win32Defs.h"

class TWindow;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct TOpenSaveData {
    TOpenSaveData() = default;
    TOpenSaveData(DWORD flags, std::string filter, std::string defaultExt = {},
                  std::string initialDir = {})
        : Flags(flags), Filter(std::move(filter)), DefExt(std::move(defaultExt)),
          InitialDir(std::move(initialDir)) {}
    DWORD Flags = OFN_HIDEREADONLY;
    std::string Filter;
    std::string DefExt; // appended (after a '.') to a chosen name without extension
    std::string InitialDir;
    std::string FileName; // the path: initial name in, chosen path out (Windows-1252)
    int FilterIndex = 1;
};

// The filter's (description, pattern) pairs.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);

class TFileOpenDialog {
public:
    TFileOpenDialog(TWindow* parent, TOpenSaveData& data, const char* title = nullptr);
    // IDOK with the chosen path in the data, IDCANCEL when cancelled.
    int Execute();

private:
    TWindow* parent_;
    TOpenSaveData& data_;
    std::string title_;
};

class TFileSaveDialog {
public:
    TFileSaveDialog(TWindow* parent, TOpenSaveData& data, const char* title = nullptr);
    int Execute();

private:
    TWindow* parent_;
    TOpenSaveData& data_;
    std::string title_;
};
