/*
 * Builds one start-file name from the arguments: joined, converted to Windows-1252, then made
 * absolute. The length is checked on the joined text and again at the end, since the folder adds
 * to it.
 */
#include "framework/launcher/CommandLine.h"

#include "base/Cp1252.h"

std::string JoinedArguments(int argc, const char* const* argv) {
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            joined += ' ';
        joined += argv[i];
    }
    return joined;
}

bool CommandLineFileName(int argc, const char* const* argv, std::string& out) {
    out = JoinedArguments(argc, argv);
    if (out.size() <= kMaxStartFileName)
        return true;
    out.clear();
    return false;
}

bool StartFileOfCommandLine(int argc, const char* const* argv, std::string_view currentFolder,
                            std::string& out) {
    std::string joined;
    if (!CommandLineFileName(argc, argv, joined)) {
        out.clear();
        return false;
    }
    std::string name = Utf8ToCp1252(joined);
    std::string_view relative = name;
    // Repeated prefixes go too: "././a.qv2" becomes "a.qv2". The view points into name, which must
    // stay unchanged until absolute is built.
    while (relative.starts_with("./"))
        relative.remove_prefix(2);
    // An empty name stays empty instead of turning into the folder itself.
    if (!name.empty() && name.front() != '/') {
        std::string absolute(currentFolder);
        if (!absolute.ends_with('/'))
            absolute += '/';
        absolute += relative;
        name = std::move(absolute);
    }
    if (name.size() > kMaxStartFileName) {
        out.clear();
        return false;
    }
    out = std::move(name);
    return true;
}
