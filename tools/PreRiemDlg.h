#pragma once
// TPreRiemDlg: the base of the modeless dialogs that integrate one or two graphs over an
// interval [a, b] in n strips (arc length, Riemann sums, sector areas, volumes and surfaces of
// revolution). It reads the lower limit (211, "von"), the upper limit (212, "bis") and the strip
// count (213, "Stützstellen") into the window's shared integration settings, runs the
// subclass's computation, shows the value in static 235 and keeps it as a data row of the
// chosen graph, which the check-data window lists.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/Complex.h"
#include "graphcore/ComboDlg.h"

class TEdit;
class TStatic;

// Longest text read from a limit field.
inline constexpr std::size_t kLimitFieldChars = 254;

class TPreRiemDlg : public T2ComboDlg {
public:
    // Both pickers list the types (ended by -1), derived entries and polynomials through
    // points included.
    TPreRiemDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types);
    TPreRiemDlg(TPlotWin& window, std::string_view templateName, std::initializer_list<int> types)
        : TPreRiemDlg(window, templateName, std::span<const int>(types.begin(), types.size())) {}
    ~TPreRiemDlg() override;

    // The pickers, then the fields from the window's interval and strip count.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // Reads the three fields; only when all are valid are SumLeft, SumRight and SumStrips
    // written. 1 "unverständlich" (also for a letter after "@" outside A..W), a parser code,
    // 17 "jenseits der Grenzen" for a strip count outside 1..2147483647 or a limit that is not
    // a finite number, 6 "widersprüchliche Daten" unless the upper limit lies above the lower.
    virtual std::uint16_t ReadInterval();
    // The subclass's integration over the settings just read; kIntegrationStopped when the key A
    // stopped it.
    virtual std::uint16_t Compute() { return 0; }
    // Static 235 shows the Simpson sum.
    virtual void ShowResult();
    // The result fields are emptied: what they showed belongs to other input.
    virtual void ClearResult();
    // The interval, the Simpson sum and the strip count become a data row of the chosen graph.
    virtual void RecordResult();

    // Command 761: read, compute, then show and record the result and take the focus back
    // from the graph window. A stop with the key A shows nothing; an error shows its message
    // and leaves the fields as typed. Either empties the result fields.
    void Calculate();
    void CmCalculate() { Calculate(); }

    // Static 235 shows the value in the window's number format, "?" when it is no finite
    // number.
    void ShowValue(Real value);
    // Adds the row (SumLeft, SumRight, value, SumStrips) with RowKind and RowLabel to the chosen
    // graph, unless the value is no finite number or the same row is there already.
    void RecordValue(Real value);
    // A data row of RowKind and RowLabel with the values for the chosen graph (see RecordValue).
    void RecordRow(const std::array<Real, 4>& values, std::int16_t count);

    // 0, or the parameter A..W (1..23) given with "@" in the lower-limit field at the last read.
    std::uint32_t LimitParameter = 0;
    // Label (string 175 unless a subclass loads another) and kind of the data rows.
    std::string RowLabel;
    std::uint16_t RowKind = 0;

protected:
    // Loads the row label from the string table.
    void SetRowLabel(int stringId);

    std::unique_ptr<TEdit> lower_;
    std::unique_ptr<TEdit> upper_;
    std::unique_ptr<TEdit> strips_;
    std::unique_ptr<TStatic> result_;
};
