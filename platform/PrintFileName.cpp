/*
 * Works out where a document's PDF would go from the path's text and the current folder; it
 * creates no file.
 */
#include "platform/PrintFileName.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string OfferedPdfPath(std::string_view document, std::string_view folder) {
    const fs::path path(document);
    fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..")
        name = "Quorvil";
    // Only the last extension is replaced: "a.b.txt" becomes "a.b.pdf".
    name.replace_extension(".pdf");
    if (!folder.empty())
        return (fs::path(folder) / name).string();
    std::error_code error;
    // With an error_code these calls return an empty path on failure instead of throwing.
    const fs::path folderOfDocument = path.parent_path().empty()
                                          ? fs::current_path(error)
                                          : fs::absolute(path.parent_path(), error);
    return (folderOfDocument / name).lexically_normal().string();
}
