#pragma once
// Sets an exported PiCTeX picture with plain TeX: a main file inputs the export and ships its
// box. Tests skip this step where TeX or the PiCTeX macros are not installed (and fail in CI).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/OutsideReaders.h"

// TeX and the PiCTeX macros are there.
inline bool PlainTexWithPictex() {
    return std::system(
               "command -v tex > /dev/null 2>&1 && kpsewhich pictex.tex > /dev/null 2>&1") == 0;
}

// Empty when plain TeX sets the standalone export `file` in `dir` (which put the picture into
// box `box`) without an error; else TeX's output.
inline std::string PlainTexErrors(const std::filesystem::path& dir, const std::string& file,
                                  int box = 1) {
    std::ofstream(dir / "main.tex") << "\\input " << file << "\n\\box" << box << "\n\\bye\n";
    const std::string command = "cd '" + dir.string() +
                                "' && tex -interaction=nonstopmode -halt-on-error main.tex"
                                " > tex-output.txt 2>&1";
    if (std::system(command.c_str()) == 0 && std::filesystem::exists(dir / "main.dvi"))
        return {};
    std::ifstream in(dir / "tex-output.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return "TeX failed:\n" + text.str();
}
