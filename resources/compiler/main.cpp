// qv_rcgen: compiles resource scripts into a C++ source file, and their named ids into a header.
//   qv_rcgen -o out.cpp [-i ids.h] [-d out.d] script.rc...
// On the first error it prints "file:line: error: message", writes nothing and fails. The
// header is rewritten only when it changes, so that a new text recompiles no C++ code.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/compiler/Emitter.h"
#include "resources/compiler/IdTable.h"
#include "resources/compiler/Parser.h"

namespace {

std::string DepfileEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!(out << text))
            return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool WriteFileIfChanged(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return (in.is_open() && old == text) || WriteFile(path, text);
}

int Usage() {
    std::cerr << "usage: qv_rcgen -o out.cpp [-i ids.h] [-d out.d] script.rc...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string output, idHeader, depfile;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc)
            output = argv[++i];
        else if (a == "-i" && i + 1 < argc)
            idHeader = argv[++i];
        else if (a == "-d" && i + 1 < argc)
            depfile = argv[++i];
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else
            scripts.push_back(a);
    }
    if (output.empty() || scripts.empty())
        return Usage();
    try {
        const RcModel model = CompileResourceScripts(scripts);
        if (!WriteFile(output, EmitResourceCpp(model))) {
            std::cerr << output << ": error: cannot write\n";
            return 1;
        }
        if (!idHeader.empty() && !WriteFileIfChanged(idHeader, EmitIdHeader(model))) {
            std::cerr << idHeader << ": error: cannot write\n";
            return 1;
        }
        if (!depfile.empty()) {
            std::string deps = DepfileEscape(output) + ":";
            for (const std::string& f : model.inputFiles)
                deps += " \\\n  " + DepfileEscape(f);
            if (!WriteFile(depfile, deps + "\n")) {
                std::cerr << depfile << ": error: cannot write\n";
                return 1;
            }
        }
    } catch (const RcError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
