/*
 * Writes and reads the notes as one counted string, holding both directions to the text window's
 * length limit.
 */
#include "framework/graphbase/NotesBlock.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "framework/textwin/TextWindowText.h"

void WriteNotesBlock(ByteWriter& out, std::string_view notes) {
    out.WriteCountedString(LimitWindowText(notes));
}

bool ReadNotesBlock(ByteReader& in, std::string& notes) {
    return in.ReadCountedStringCut(notes, kTextWindowLimit);
}
