#pragma once
// What a PDF reader reads from a printed page: the words of a page with their boxes, as poppler's
// pdftotext finds them, and the output of the other reader programs.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

// What the command writes on its standard output.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// A word of a PDF page, its box in points from the page's top left corner.
struct PdfWord {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The words of page 1 with their boxes ("pdftotext -bbox"); pdftotext reads every word drawn, also
// one the page's clip hides.
inline std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
    const std::string html = CommandOutput("pdftotext -f 1 -l 1 -bbox '" + pdf.string() + "' -");
    static const std::regex word(R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)")re"
                                 R"re( xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (std::sregex_iterator m(html.begin(), html.end(), word), end; m != end; ++m)
        words.push_back({(*m)[5], std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]),
                         std::stod((*m)[4])});
    return words;
}

// The words that are numbers, such as the scale numbers of the axes.
inline std::vector<PdfWord> PdfNumbers(const std::vector<PdfWord>& words) {
    std::vector<PdfWord> numbers;
    for (const PdfWord& w : words)
        if (!w.text.empty() && w.text.find_first_not_of("-0123456789") == std::string::npos)
            numbers.push_back(w);
    return numbers;
}
