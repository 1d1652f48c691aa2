#pragma once
// TPlot11Win: the last graph layer the 2-D and 3-D windows share. It keeps the inventory
// dialog, the shared tool dialogs and the time windows of the window.
#include <array>
#include <cstdint>
#include <string>

#include "base/Complex.h"
#include "graphcore/GraphDocumentPart.h"
#include "graphcore/Plot1Win.h"

class TDialog;
class TFnListDlg;
class TCentroidDlg;
class TArcLenDlg;
class TPtListDlg;
class TManyPtDlg;
class TCombineDlg;
class TDistDlg;
class TIvpDlg;
class TTimeWin;
class TDataWin;

// Time windows: 0 x(t), 1 y(t), 2 xy(t) (2-D) or z(t) (3-D), 3 xyz(t).
inline constexpr int kTimeWindowCount = 4;

class TPlot11Win : public TPlot1Win {
public:
    TPlot11Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot11Win() override;

    // ---- fields ----
    // Each dialog or window is made on first use and owned by this window as an adopted window
    // (TWindow::Adopt); closing a tool dialog only hides it.
    TDialog* LineIntegralDialog = nullptr;
    TDialog* FluxIntegralDialog = nullptr; // 3-D
    TPtListDlg* PointSequenceDialog = nullptr;
    TManyPtDlg* PointListDialog = nullptr;
    TCombineDlg* CombineDialog = nullptr;
    TDistDlg* DistanceDialog = nullptr;
    std::string InventoryTemplate = "INVENT";
    // Entry selections of the 2-D and 3-D tools.
    std::array<std::int16_t, 3> ToolSelections{-1, -1, -1};
    // Three values saved in the document.
    std::array<std::int16_t, 3> DocumentWords{0, 1, 0};
    std::array<std::uint8_t, 2> KindBytes{}; // used by the 2-D and 3-D windows
    // Saved in the document, used by the mapper.
    Complex MapperValue{};
    Real MapperScale = 5.0L;
    TFnListDlg* InventoryDialog = nullptr;
    TCentroidDlg* ImplicitShadeDialog = nullptr;
    TArcLenDlg* ArcLengthDialog = nullptr;
    TIvpDlg* IvpDialog = nullptr;
    TIvpDlg* SequenceDialog = nullptr;
    std::array<TTimeWin*, kTimeWindowCount> TimeWindows{};
    TDataWin* CheckDataWindow = nullptr;

    // ==== the document body (Plot11WinDocument.cpp) ====
    // Writes the header and the body to the file in FileData and puts it in place; false, with
    // any existing file untouched, when it could not be written. The window does not change.
    bool WriteBody() override;
    // Reads the body into the parts of the read; 11 ("Datei ist nicht zu öffnen") for a file
    // that cannot be read or is damaged, 8 for a newer version. The window changes only when
    // the whole file was read: then the entries are compiled and the window is rebuilt.
    ErrorCode ReadBody(DocumentParts& parts) override;
    // The graph layers' part of a read starts as a reset window's.
    void AddDocumentParts(DocumentParts& parts) override;
    // The attached items of a planet system as written: each body's start point, real and
    // three formula texts from the entry's state rows.
    std::vector<PlotSubRec> PackBodyValues(int i) const;
    // Hooks of the reader, empty here: after the whole document was taken; for every
    // polynomial entry; for every planet system; and to show the inventory dialog.
    virtual void FileLoaded() {}
    virtual void BuildVertexList(int i) {}
    virtual void UnpackEntryValues(int i) {}
    virtual void OpenInventoryDialog() {}

private:
    // Puts a document read into the graph layers and rebuilds the window from it.
    void AdoptDocument(GraphDocumentPart&& read);
    void AdoptEntries(GraphDocumentPart& read);
    void CompileDocument();
    void ShowDocumentWindows(const GraphDocumentPart& read);
    // The settings of the window's layers as the settings blocks carry them.
    UpperLayerSettings CurrentUpperSettings() const;
    void WriteEntries(ByteWriter& out) const;
    void WriteBodyTail(ByteWriter& out);
};
