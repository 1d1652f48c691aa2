/*
 * Edits one point through two formula fields. The constructor ties the controls to the template,
 * SetupWindow fills them from the caller's point, and CanClose evaluates them and writes the point
 * back. The delete button ends the dialog without passing through that write.
 */
#include "graphcore/EditCoorDlg.h"

#include "base/NumberFormat.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kFieldChars = 50;
constexpr ErrorCode kErrOutsideView = 17; // "jenseits der Grenzen"

} // namespace

TEditCoorDlg::TEditCoorDlg(TPlotWin& window, std::string_view templateName, Point2& point,
                           bool showDelete, bool inView)
    : TDlg(&window, templateName), window_(window), x_(std::make_unique<TEdit>(this, kIde1)),
      y_(std::make_unique<TEdit>(this, kIde2)),
      delete_(std::make_unique<TButton>(this, kIdbDelete)), point_(point), showDelete_(showDelete),
      inView_(inView) {}

TEditCoorDlg::~TEditCoorDlg() = default;

void TEditCoorDlg::SetupWindow() {
    TDlg::SetupWindow();
    const int decimals = static_cast<int>(window_.NumberFormat.decimals);
    x_->SetText(FormatFixed(point_.x, decimals + 2, decimals));
    y_->SetText(FormatFixed(point_.y, decimals + 2, decimals));
    if (!showDelete_)
        delete_->ShowWindow(SW_HIDE);
    SetCaption(LoadStringRes(kStrColourCoordinates));
}

bool TEditCoorDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TEditCoorDlg>;
    // Static, so the table is built once and serves later dialogs too; it therefore holds method
    // pointers, and the object comes in with Find.
    static const Table table{Table::Command(kIdbDelete, &TEditCoorDlg::CmDelete)};
    return table.Find(*this, ev) || TDlg::Find(ev);
}

bool TEditCoorDlg::CanClose() {
    // Evaluated into a local point, so an error in y cannot leave the caller with a new x and an
    // old y.
    Point2 p;
    std::uint16_t code = window_.EvaluateText(x_->GetText().substr(0, kFieldChars), p.x);
    if (code == 0)
        code = window_.EvaluateText(y_->GetText().substr(0, kFieldChars), p.y);
    // The view is tested once both coordinates are known; an earlier formula error keeps its own
    // code.
    if (code == 0 && inView_ && !window_.InView(p.x, p.y))
        code = kErrOutsideView;
    if (code != 0) {
        window_.ShowError(code);
        return false;
    }
    point_ = p;
    return true;
}
