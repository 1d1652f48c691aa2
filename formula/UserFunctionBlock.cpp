/*
 * Moves the engine's user functions to and from fixed-size binary records. Reading and adopting
 * are separate steps: ReadUserFunctions fills a block without touching the engine, and
 * AdoptUserFunctions then replaces the list, so a failed read costs no existing function.
 */
#include "formula/UserFunctionBlock.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "formula/FormulaEngine.h"

namespace {

constexpr std::size_t kTextField = 61;
constexpr std::size_t kNameField = 10;
constexpr std::size_t kRecordSize = kTextField + kNameField + 2 + 4;

} // namespace

void WriteUserFunctions(const FormulaEngine& w, ByteWriter& out) {
    const UserFunctionList& functions = w.userFunctions;
    // The count is read back as a signed 16-bit number: 32768 functions would return as -32768 and
    // read as none. The check comes before the first byte is written.
    if (functions.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        out.Fail();
        return;
    }
    out.WriteU16(static_cast<std::uint16_t>(functions.size()));
    for (const UserFunction& f : functions) {
        out.WriteFixedText(f.text, kTextField);
        out.WriteFixedText(f.name, kNameField);
        out.WriteU16(f.argumentCount);
        out.WriteU32(0);
    }
}

bool ReadUserFunctions(ByteReader& in, UserFunctionBlock& block) {
    const int count = in.ReadI16();
    if (!in.Ok())
        return false;
    UserFunctionBlock read;
    // Testing the whole size first keeps a wrong count from driving the loop; 100 records need
    // 7700 bytes. The count > 0 part also keeps a negative count out of the unsigned cast.
    if (count > 0 && in.Remaining() < static_cast<std::size_t>(count) * kRecordSize) {
        in.Fail(ReadError::Truncated);
        return false;
    }
    for (int k = 0; k < count; ++k) {
        UserFunction f;
        f.text = in.ReadFixedText(kTextField).substr(0, UserFunction::kMaxText);
        f.name = in.ReadFixedText(kNameField).substr(0, UserFunction::kMaxName);
        f.argumentCount = in.ReadU16();
        in.Skip(4);
        if (f.argumentCount < 1 || f.argumentCount > 2)
            f.argumentCount = 1;
        read.functions.push_back(std::move(f));
    }
    if (!in.Ok())
        return false;
    // Reached only after a complete read, which is why a failure leaves the caller's block
    // untouched.
    block = std::move(read);
    return true;
}

void AdoptUserFunctions(FormulaEngine& w, UserFunctionBlock&& block) {
    w.userFunctions.Clear();
    for (const UserFunction& f : block.functions)
        w.userFunctions.Append(f.name, f.text, f.argumentCount);
    block.functions.clear();
}
