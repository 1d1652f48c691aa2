#pragma once
// Whether a file name handed to the program names a document it can open: checked before any
// window is made, for the command line, a second start's hand-off and dropped files alike. A
// document's kind is told by its extension alone.
#include <string_view>

enum class StartFileFault {
    None,        // a readable file of one of the document kinds
    TooLong,     // longer than kMaxStartFileName characters
    NotFound,    // nothing under the name
    Folder,      // a folder
    NotReadable, // there, but no regular file that can be read (a FIFO, a device, no rights)
    UnknownKind, // a readable file without one of the documents' extensions
};

// The fault of a name (Windows-1252; None for the empty name, which opens nothing).
StartFileFault CheckStartFile(std::string_view name);

// The string id of the German reason, which the name follows.
int StartFileFaultText(StartFileFault fault);
