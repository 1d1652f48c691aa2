#pragma once
// The password and author block of a document: protection bits, the five texts, the
// scrambling of the stored password and the block's field-by-field form in a file.
#include <cstdint>
#include <string>

class ByteReader;
class ByteWriter;

// Protection bits of a document.
inline constexpr std::int16_t kProtectSave = 1; // "Speichern", "Speichern unter ...", save question
inline constexpr std::int16_t kProtectInventory = 2; // inventory dialog, slider steps
inline constexpr std::int16_t kProtectNotes = 4;     // notes window
inline constexpr std::int16_t kShowAuthor = 0x400;   // enables "Autor ..."; guards nothing
inline constexpr std::int16_t kProtectionChangeMask = 0x3FF;

// Longest text the password dialog accepts (the fields are 101-byte texts in the document).
inline constexpr std::size_t kPasswordTextMax = 99;
// Longest text a stored block may carry: a 101-byte field with its terminator.
inline constexpr std::size_t kPasswordFieldMax = 100;

struct PasswordBlock {
    std::string password; // plain text in memory, scrambled in files
    std::string author;
    std::string date;
    std::string eMail;
    std::string homepage;

    void Clear() { *this = PasswordBlock{}; }
    friend bool operator==(const PasswordBlock&, const PasswordBlock&) = default;
};

// base^exponent mod modulus by repeated squaring on signed 32-bit integers; 1 for an
// exponent <= 0.
std::int32_t PowMod(std::int32_t base, std::int32_t exponent, std::int32_t modulus);

// The scrambler: every byte below the modulus becomes byte^exponent mod the modulus; bytes
// at or above it stay as they are. Writing uses kScrambleWrite, reading kScrambleRead, which
// undoes it; no non-zero byte ever becomes zero.
inline constexpr std::int32_t kScrambleModulus = 251;
inline constexpr std::int32_t kScrambleWrite = 17;
inline constexpr std::int32_t kScrambleRead = 103; // 17 * 103 = 1 mod 250
void ScramblePassword(std::string& text, std::int32_t exponent);

// Five counted strings: the scrambled password, author, date, e-mail, homepage. A text longer
// than kPasswordFieldMax fails the writer (the block could not be read back).
bool WritePasswordBlock(ByteWriter& out, const PasswordBlock& block);
// Reads the block into `block` only when all five fields are sound (none longer than
// kPasswordFieldMax); otherwise `block` is unchanged, the reader is in its error state and the
// result is false.
bool ReadPasswordBlock(ByteReader& in, PasswordBlock& block);
