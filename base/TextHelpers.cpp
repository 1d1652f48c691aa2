/*
 * Builds, trims and takes apart byte strings, file names and numbers. The editing helpers change
 * the caller's string in place, while the ones that extract something return new strings, so their
 * results don't depend on the source staying alive. Characters are handled as single bytes,
 * without a locale.
 */
#include "base/TextHelpers.h"

#include <algorithm>
#include <charconv>

void StrCat8(std::string& dest, std::string_view p1, std::string_view p2, std::string_view p3,
             std::string_view p4, std::string_view p5, std::string_view p6, std::string_view p7,
             std::string_view p8) {
    // The pieces must not be views of dest: an append that grows the text can move it and leave
    // later views dangling.
    for (std::string_view piece : {p1, p2, p3, p4, p5, p6, p7, p8})
        dest.append(piece);
}

bool SameName(std::string_view a, std::string_view b) {
    const auto upper = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return upper(x) == upper(y); });
}

void AppendChar(std::string& text, char c) {
    text.push_back(c);
}

void AddBackslash(std::string& text) {
    if (!text.empty() && text.back() != '\\')
        text.push_back('\\');
}

void PadLeft(int width, std::string& text, char fill) {
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    // A width of 5 with fill '0' turns "42" into "00042", and a width of 3 cuts "12345" to "123".
    // A negative width counts as 0 and empties the text.
    if (text.size() >= w)
        text.resize(w);
    else
        text.insert(0, w - text.size(), fill);
}

void PadRight(int width, std::string& text, char fill) {
    text.resize(width > 0 ? static_cast<std::size_t>(width) : 0, fill);
}

void ReplaceHyphens(std::string& text, char replacement) {
    std::replace(text.begin(), text.end(), '-', replacement);
}

void RemoveBlanks(std::string& text) {
    std::erase(text, ' ');
}

void TrimLeadingBlanks(std::string& text) {
    // For a text of blanks alone the search returns npos, and the erase empties the text.
    text.erase(0, text.find_first_not_of(' '));
}

void RemoveLineBreaks(std::string& text) {
    std::erase(text, '\r');
    std::erase(text, '\n');
}

std::string ReplaceExtension(std::string_view name, std::string_view newEnding) {
    std::string result(name);
    const std::size_t dot = name.rfind('.');
    // The new ending must bring its own dot: "plot.qv2" with ".tex" becomes "plot.tex". A leading
    // dot belongs to the name and doesn't count.
    if (dot != std::string_view::npos && dot > 0)
        result.replace(dot, std::string::npos, newEnding);
    return result;
}

std::string FileNameOfPath(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos)
        return std::string(path.substr(separator + 1));
    // Reached only without a separator, so that "C:plot.qv2" still loses its drive.
    const bool driveOnly =
        path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return std::string(driveOnly ? path.substr(2) : path);
}

std::vector<std::string> SplitCommaList(std::string_view source, int count) {
    std::vector<std::string> pieces(static_cast<std::size_t>(std::clamp(count, 0, 6)));
    for (std::string& piece : pieces) {
        const std::size_t comma = source.find(',');
        piece = source.substr(0, comma);
        // Without a comma the source must be emptied here, because npos + 1 wraps to 0 and would
        // repeat the last piece. "a,b" with count 3 gives "a", "b" and an empty piece.
        source.remove_prefix(comma == std::string_view::npos ? source.size() : comma + 1);
    }
    return pieces;
}

std::string CommandLineFileName(int argc, const char* const* argv) {
    std::string name;
    for (int i = 1; i < argc && argv && argv[i]; ++i) {
        if (i > 1)
            name.push_back(' ');
        name.append(argv[i]);
        if (name.size() >= kMaxCommandLineName)
            break;
    }
    // The loop stops only after an append, so the last argument can overshoot the limit.
    if (name.size() > kMaxCommandLineName)
        name.resize(kMaxCommandLineName);
    return name;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to reach the end rejects "12a". from_chars also accepts no leading blank
    // or plus sign and reports values outside the range of int, so these give none, as does an
    // empty text; "-12" is accepted.
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
