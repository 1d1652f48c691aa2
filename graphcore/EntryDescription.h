#pragma once
// The one-line descriptions of graph entries (their display texts): user entries by type as
// the equation entered, derived entries by kind as a German word with the names of their
// sources. The window supplies names, values and number format through DescriptionContext.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Complex.h"

struct PlotItem;

// What a description reads of the window besides the entry itself.
class DescriptionContext {
public:
    virtual ~DescriptionContext() = default;
    // The inventory entry of the index; null when there is none.
    virtual const PlotItem* EntryAt(int index) const = 0;
    // The name the user gave the entry; empty when none.
    virtual std::string_view NameAt(int index) const = 0;
    // The text read as a formula at the window's variables; 0 when it does not evaluate.
    virtual Real TextValue(std::string_view text) = 0;
    // The value in the window's number format.
    virtual std::string FormatValue(Real value) const = 0;
    virtual int Dimension() const = 0;
    virtual bool ComplexMode() const = 0;
};

// Derived kinds that are described by type: own formulas (0) and the combinations f*g, f+g,
// f-g, f/g, f^g, whose texts hold the combined formulas.
bool DescribedByType(std::int16_t derivedKind);

// The display text of an entry by its type (empty for a type without a description); cut to
// the display line.
std::string DescribeByType(const PlotItem& entry, DescriptionContext& window);

// Rewrites the display text of a derived entry by its kind; some kinds also mark their
// formula texts. A kind without a description leaves the entry unchanged.
void DescribeByKind(PlotItem& entry, DescriptionContext& window);

// The display text rebuilt after a change: by type or by kind, then the cobweb suffix.
void FormatDisplayText(PlotItem& entry, DescriptionContext& window);

// Appends the range of the entry: "; lower left x|t right upper".
void AppendRangeText(const PlotItem& entry, std::string& text, std::string_view leftRelation,
                     std::string_view rightRelation);

// Appends the family suffix when the entry's family is on.
void AppendFamilyText(const PlotItem& entry, std::string& text);

// What the equation dialog shows in the formula field of text k: the text, or "nicht zu
// bearbeiten" for a derived entry (other than the points of a graph), whose texts are made.
std::string EntryFieldText(const PlotItem& entry, int k);
