/*
 * Tests a name step by step and returns the first fault met, which StartFileFaultText turns into
 * the id of its message.
 */
#include "framework/launcher/StartFileCheck.h"

#include <filesystem>
#include <system_error>

#include "framework/docwin/DocumentFile.h"
#include "framework/launcher/CommandLine.h"
#include "framework/launcher/DocumentKind.h"
#include "resources/Ids.h"

StartFileFault CheckStartFile(std::string_view name) {
    if (name.empty())
        return StartFileFault::None;
    if (name.size() > kMaxStartFileName)
        return StartFileFault::TooLong;
    std::error_code failed;
    // With the error_code this does not throw. A status that cannot be read matches neither type
    // below and is left to the readability test.
    const std::filesystem::file_status status = std::filesystem::status(PathFromText(name), failed);
    if (status.type() == std::filesystem::file_type::not_found)
        return StartFileFault::NotFound;
    if (status.type() == std::filesystem::file_type::directory)
        return StartFileFault::Folder;
    if (!FileIsReadable(name))
        return StartFileFault::NotReadable;
    // The extension is tested last, so a missing "a.txt" is NotFound, not UnknownKind.
    if (DocumentKindOf(name) == DocumentKind::None)
        return StartFileFault::UnknownKind;
    return StartFileFault::None;
}

int StartFileFaultText(StartFileFault fault) {
    switch (fault) {
    case StartFileFault::TooLong: return kStrNameTooLong;
    case StartFileFault::NotFound: return kStrStartNotFound;
    case StartFileFault::Folder: return kStrStartFolder;
    case StartFileFault::NotReadable: return kStrStartNotReadable;
    case StartFileFault::UnknownKind: return kStrStartUnknownKind;
    case StartFileFault::None: break;
    }
    // None has no message, so 0 is no string to load.
    return 0;
}
