#pragma once
// The notes of a graph document: one counted string of at most 64000 characters.
#include <string>
#include <string_view>

class ByteReader;
class ByteWriter;

// Writes the notes (cut to 64000 characters) as a counted string.
void WriteNotesBlock(ByteWriter& out, std::string_view notes);
// Reads the counted string; a longer text keeps its first 64000 characters and the reader
// stays in step behind the block. False when the block is cut short or malformed.
bool ReadNotesBlock(ByteReader& in, std::string& notes);
