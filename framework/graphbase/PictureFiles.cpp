/*
 * Derives picture file names from document names by text alone, except that an absolute stored
 * path is also tested on disk.
 */
#include "framework/graphbase/PictureFiles.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "framework/docwin/DocumentFile.h"

namespace {

std::size_t FileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

} // namespace

bool PictureFileName(std::string& dest, std::string_view documentName) {
    dest.assign(documentName);
    const std::size_t dot = documentName.rfind('.');
    // A dot in a folder name does not count: "a.b/kurve" has no extension.
    if (dot == std::string_view::npos || dot < FileNameStart(documentName))
        return false;
    dest.replace(dot, std::string::npos, "1.bmp");
    return true;
}

std::string ResolveStoredPicturePath(std::string_view stored, std::string_view documentPath) {
    std::string path(stored);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string folder(documentPath.substr(0, FileNameStart(documentPath)));
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (path.empty())
        return path;
    // Only an absolute path that can be read is kept as stored.
    if (path.front() == '/') {
        if (FileIsReadable(path))
            return path;
    } else if (!HasDrive(path)) {
        return folder + path;
    }
    // With the document "/d/k.qv2", the stored "C:\x\p.bmp" becomes "/d/p.bmp", as does an
    // unreadable "/x/p.bmp".
    return folder + FileNameOfPath(path);
}
