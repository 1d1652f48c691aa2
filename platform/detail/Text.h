#pragma once
// Conversions between the program's Windows-1252 bytes and the toolkit's strings (platform
// internal).
#include <QString>
#include <string>
#include <string_view>

namespace detail {

QString FromCp1252(std::string_view bytes);
// Characters without a Windows-1252 code become '?'.
std::string ToCp1252(const QString& text);
// The Windows-1252 code of one character, 0 when it has none.
unsigned Cp1252Code(QChar c);
// Menu and dialog texts: "&" marks stay, a backspace or tab before the shortcut becomes a tab.
QString MenuText(std::string_view bytes);

} // namespace detail
