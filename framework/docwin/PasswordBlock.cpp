/*
 * Turns a PasswordBlock into five counted strings and back. The writer scrambles only a copy of
 * the password, so the block in memory keeps its plain text. The reader fills a local block and
 * hands it over once all five fields have arrived.
 */
#include "framework/docwin/PasswordBlock.h"

#include <initializer_list>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

// The exponent is halved while the base is squared: 2^17 mod 251 squares 2 to 4, 16, 5, 25 and
// yields 2 * 25 = 50. With modulus 251 no product exceeds 250 * 250, far inside 32 bits.
std::int32_t PowMod(std::int32_t base, std::int32_t exponent, std::int32_t modulus) {
    std::int32_t result = 1;
    while (exponent > 0) {
        if (exponent % 2 == 1)
            result = result * base % modulus;
        exponent /= 2;
        if (exponent > 0)
            base = base * base % modulus;
    }
    return result;
}

void ScramblePassword(std::string& text, std::int32_t exponent) {
    for (char& c : text) {
        const auto byte = static_cast<std::int32_t>(static_cast<unsigned char>(c));
        // Bytes 251 to 255 would fall onto residues of smaller bytes and could not be restored.
        if (byte == 0 || byte >= kScrambleModulus)
            continue;
        c = static_cast<char>(PowMod(byte, exponent, kScrambleModulus));
    }
}

bool WritePasswordBlock(ByteWriter& out, const PasswordBlock& block) {
    std::string scrambled = block.password;
    ScramblePassword(scrambled, kScrambleWrite);
    for (const std::string* text : std::initializer_list<const std::string*>{
             &scrambled, &block.author, &block.date, &block.eMail, &block.homepage}) {
        // A text the reader would refuse must not reach the file.
        if (text->size() > kPasswordFieldMax)
            out.Fail();
        else
            out.WriteCountedString(*text);
    }
    return out.Ok();
}

bool ReadPasswordBlock(ByteReader& in, PasswordBlock& block) {
    PasswordBlock read;
    for (std::string* text :
         {&read.password, &read.author, &read.date, &read.eMail, &read.homepage})
        in.ReadCountedString(*text, kPasswordFieldMax);
    if (!in.Ok())
        return false;
    ScramblePassword(read.password, kScrambleRead);
    block = std::move(read);
    return true;
}
