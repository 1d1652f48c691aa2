#include "formula/UserFunctionBlock.h"

#include <cstdint>
#include <limits>
#include <string>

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

bool ReadUserFunctions(FormulaEngine& w, ByteReader& in) {
    UserFunctionList& functions = w.userFunctions;
    functions.Clear();
    const int count = in.ReadI16();
    if (!in.Ok())
        return false;
    if (count <= 0)
        return true;
    if (in.Remaining() < static_cast<std::size_t>(count) * kRecordSize) {
        in.Fail(ReadError::Truncated);
        return false;
    }
    for (int k = 0; k < count; ++k) {
        const std::string text = in.ReadFixedText(kTextField).substr(0, UserFunction::kMaxText);
        const std::string name = in.ReadFixedText(kNameField).substr(0, UserFunction::kMaxName);
        std::uint16_t arguments = in.ReadU16();
        in.Skip(4);
        if (arguments < 1 || arguments > 2)
            arguments = 1;
        functions.Append(name, text, arguments);
    }
    if (!in.Ok())
        functions.Clear();
    return in.Ok();
}
