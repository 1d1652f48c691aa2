#pragma once
// TZEBWinm: the graph-window layer above the text annotations that keeps pasted pictures and
// turns the window into an enhanced metafile. In the mouse mode "Einfügen aus Ablage" a right
// click on empty space pastes the clipboard's metafile at the click, a right click on a picture
// opens the picture dialog; pictures are dragged with the left button, drawn in the overlay
// pass and kept in the document with their metafile bits. "In Ablage kopieren" and "Speichern
// als EMF ..." record the window's picture as a metafile, at nine times the resolution when
// "Hohe Auflösung" is checked.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/picwin/PictureRecord.h"
#include "framework/textanno/ZEBWint.h"
#include "platform/FileDialog.h"

class ByteReader;
class ByteWriter;

// The pictures of a document as read; they replace the window's when the whole file was read.
struct PictureDocument {
    PictureList pictures;
};

// The device factor of "Hohe Auflösung".
inline constexpr int kHighResolutionFactor = 9;

class TZEBWinm : public TZEBWint {
public:
    TZEBWinm(TWindow* parent, const char* title);
    ~TZEBWinm() override;

    // ---- hooks of the window kinds ----
    // Draws the window's whole picture into a metafile; nothing here.
    virtual void DrawToMetafile(TDC& dc) {}
    // The window has a picture to copy or save.
    virtual bool CanExportPicture() { return false; }

    void Destroy(int retVal = 0) override;
    void UpdateMenuChecks(bool redrawMenuBar) override;
    bool Find(TEventInfo& ev) override;
    void ResetDocument() override;
    // The pictures start empty: the document brings its own.
    void AddDocumentParts(DocumentParts& parts) override;
    // A right click in the mode "Einfügen aus Ablage" pastes or edits a picture.
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // A press on a picture that no text covers drags the picture.
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;

    // ---- pictures ----
    // The right click of the paste mode: pastes the clipboard's picture at the pixel, or edits
    // the picture there.
    void EditPicture(int x, int y);
    // Drags the picture at the pixel to where the left button is released (a drop outside the
    // window keeps its place); false when no picture is there.
    bool DragPictureAt(int x, int y);
    // Draws the pictures at their places (the overlay pass).
    void DrawPictures(TDC& dc);
    // The first picture whose pixel rectangle holds the point (its left and top edges
    // included), with the point's offset from the rectangle's corner and its size.
    PictureRecord* PictureAtPoint(const TPoint& p, TPoint& grab, TSize& size);
    // The picture's rectangle in world coordinates, its anchor point added.
    Rect4 AbsoluteBounds(const PictureRecord& picture);
    void PictureToAbsolute(PictureRecord& picture);
    void PictureToRelative(PictureRecord& picture);
    // Removes the first picture whose number is not below `number`.
    void RemovePicture(std::int32_t number);
    void FreePictures() { Pictures.clear(); }
    // The clipboard's metafile; none when there is none or it is damaged.
    std::optional<TEnhMetaFile> PasteFromClipboard();

    // ---- document block ----
    void WritePictures(ByteWriter& out) const { WritePictureBlock(out, Pictures); }
    // Reads the picture block into the pictures part of the read; false, with the reader in its
    // error state, for a block that is cut short or damaged.
    static bool ReadPictures(ByteReader& in, DocumentParts& parts);

    // ---- metafile output ----
    // The window's picture as a metafile, for the clipboard or for a file the user chooses,
    // recorded in one run of the window (ExportRun): a recording that A or a close stopped puts
    // nothing on the clipboard and writes no file.
    void MakeMetafile(bool toClipboard);
    // The window's picture recorded at the current device factor, with its description.
    TEnhMetaFile RecordWindow();
    // "window-kind name\0document name\0\0".
    std::string MetafileDescription() const;

    // ---- commands ----
    void CmCopyToClipboard() { MakeMetafile(true); }
    void CmSaveEmf() { MakeMetafile(false); }
    void CmHighResolution();
    void CeExport(TCommandEnabler& ce) { ce.Enable(CanExportPicture()); }

    // ---- fields ----
    bool HighResolution = false;
    PictureList Pictures;
    // "quorvil2", "quorvil3", "quorkart2" or "quorvil", set by the window kinds.
    std::string WindowKindName;
    // The save dialog of "Speichern als EMF ...": the window's title with ".emf".
    TOpenSaveData EmfFileData;

protected:
    // While it lives, drawing goes to a device at the device factor: the plot area is that many
    // times the client area and pens and fonts are scaled. The view is put back afterwards.
    class DeviceOutput {
    public:
        explicit DeviceOutput(TZEBWinm& window);
        ~DeviceOutput();
        DeviceOutput(const DeviceOutput&) = delete;
        DeviceOutput& operator=(const DeviceOutput&) = delete;

    private:
        TZEBWinm& window_;
        ViewFrame view_;
    };

private:
    // Pastes the clipboard's picture with its corner at the pixel.
    void PastePicture(int x, int y);
    // The picture dialog on the picture; true when the document changed.
    bool EditPictureRecord(PictureRecord& picture);
    // Every cached layer is rebuilt at the next paint, and the window repaints.
    void Repaint();
};
