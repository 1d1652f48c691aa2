#pragma once
// TTextout: prints a text window's text page by page in the text font, lines ending at line
// breaks, pages at form feeds or when full.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/Complex.h"
#include "platform/LogFont.h"
#include "platform/Printer.h"

class TTextout : public TPrintout {
public:
    // Margins in inches, at least 0.25 each.
    TTextout(std::string_view title, std::string_view text, const LOGFONT& font, int pointSize,
             Real leftMargin, Real topMargin);

    // Every page from 1 on, as long as text is left.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    bool HasPage(int pageNumber) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

private:
    std::string text_;
    LOGFONT font_;
    std::size_t position_ = 0;
    int pointSize_;
    Real leftMargin_;
    Real topMargin_;
};
