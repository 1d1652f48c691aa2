#include "framework/launcher/CommandLine.h"

bool CommandLineFileName(int argc, const char* const* argv, std::string& out) {
    out.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            out += ' ';
        out += argv[i];
        if (out.size() > kMaxStartFileName) {
            out.clear();
            return false;
        }
    }
    return true;
}
