#pragma once
// The name of the PDF file a print job offers when it prints into a file.
#include <string>
#include <string_view>

// The document's name with ".pdf" in place of its extension, in the document's own folder (a
// document without a folder, such as an unnamed one named by its caption, in the current
// folder); in `folder` instead when one is given. A document without a name is "Quorvil".
std::string OfferedPdfPath(std::string_view document, std::string_view folder = {});
