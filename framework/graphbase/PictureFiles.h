#pragma once
// File names of a window's background picture.
#include <string>
#include <string_view>

// The BMP name under which a pasted picture is kept beside a document: the document name with
// the extension of its file name (the part after the last folder separator) replaced by
// "1.bmp", so "daten\kurve.qv2" gives "daten\kurve1.bmp". False, with `dest` holding the
// document name, when the file name has no ".".
bool PictureFileName(std::string& dest, std::string_view documentName);

// The picture path that a document stored, as a path of this system: "\" separates folders as
// well as "/"; a relative path is taken from the document's folder, and a path that does not
// exist as stored (a drive path, a moved folder) falls back to its file name in that folder.
std::string ResolveStoredPicturePath(std::string_view stored, std::string_view documentPath);
