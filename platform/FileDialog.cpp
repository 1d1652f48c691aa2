/*
 * Runs the toolkit's file dialog on a caller's TOpenSaveData record for both opening and saving.
 * The two classes differ only in default title and in the save switch they hand to RunFileDialog,
 * which turns the record's flags, filter and start path into dialog settings. A queued chooser
 * answer, when there is one, replaces the interactive run. Text in the record is Windows-1252 and
 * is converted on the way in and out. FileName is written only on the IDOK path, so a cancelled
 * run leaves the record as it was.
 */
#include "platform/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>

#include "platform/Window.h"
#include "platform/detail/TestHooks.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter) {
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<std::string> parts;
    std::string cur;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    // Text after the last '|' counts as a part too, so the closing '|' is optional. Empty parts
    // between bars are kept, since dropping one would shift the pairing.
    if (!cur.empty())
        parts.push_back(cur);
    // A description left without a pattern is dropped: "A|*.a|B" yields only the pair (A, *.a).
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        out.emplace_back(parts[i], parts[i + 1]);
    return out;
}

namespace {

// "Textdateien (*.TXT)" with "*.txt" becomes "Textdateien (*.txt *.TXT)".
QStringList NameFilters(const std::string& filter) {
    QStringList out;
    for (const auto& [desc, pattern] : ParseFilter(filter)) {
        QString d = FromCp1252(desc).trimmed();
        // The toolkit reads the patterns from the parentheses, so the description's own closing
        // pair is cut off before the real one is added. A description that begins with its only
        // '(' stays whole, as nothing would be left of it.
        if (qsizetype open = d.lastIndexOf('('); open > 0 && d.endsWith(')'))
            d = d.left(open).trimmed();
        QStringList patterns;
        for (const QString& p : FromCp1252(pattern).split(';', Qt::SkipEmptyParts)) {
            patterns << p.toLower();
            // Both spellings are listed for file systems that tell case apart. A pattern without
            // letters, such as "*.*", is listed once.
            if (p.toUpper() != p.toLower())
                patterns << p.toUpper();
        }
        out << d + " (" + patterns.join(' ') + ")";
    }
    // The list is never empty: RunFileDialog clamps an index to its size and then reads that
    // element.
    if (out.isEmpty())
        out << "* (*)";
    return out;
}

// Only a name without a suffix is extended: with "txt", "Brief" becomes "Brief.txt" while
// "Brief.alt" stays.
QString WithDefaultExtension(const QString& path, const std::string& defExt) {
    if (defExt.empty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + "." + FromCp1252(defExt);
}

// Return typed while the name field's completion list shows accepts the dialog with the list
// still open, and the toolkit takes no window's activation while a list is open: the owner,
// which the window manager may focus before the dialog is gone, would not get the keyboard
// back. So the list closes with the dialog.
void CloseListsWhenDone(QFileDialog& dlg) {
    QObject::connect(&dlg, &QDialog::finished, &dlg, [] {
        while (QWidget* list = QApplication::activePopupWidget())
            list->close();
    });
}

// The toolkit's list of files writes dates and sizes in the system's language; the program's
// dialogs speak German whatever the system's language is.
class FileListInGerman : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Only the display text of the size and date columns is replaced; other roles and columns, and
    // the size cell of a directory, pass through. The texts follow QLocale(), the program's
    // default locale, not the system's.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            if (files->isDir(file))
                break;
            return QLocale().formattedDataSize(files->size(file));
        case kDateColumn:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

int RunFileDialog(TWindow* parent, TOpenSaveData& data, const std::string& title, bool save) {
    QWidget* owner = parent && parent->GetHandle() ? parent->Impl().TopWidget() : nullptr;
    QFileDialog dlg(owner, FromCp1252(title));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog owns the proxy as its parent, so the proxy goes away with it.
    dlg.setProxyModel(new FileListInGerman(&dlg));
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(data.Flags & OFN_OVERWRITEPROMPT));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(
        save ? QFileDialog::AnyFile
             : (data.Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    QStringList filters = NameFilters(data.Filter);
    dlg.setNameFilters(filters);
    // FilterIndex counts from 1 and may be out of range: with two filters, 0 selects the first and
    // 5 the second.
    int index = std::clamp(data.FilterIndex, 1, static_cast<int>(filters.size())) - 1;
    dlg.selectNameFilter(filters[index]);
    QString initial = FromCp1252(data.FileName);
    // InitialDir wins over the directory in FileName; from FileName then only the last component
    // is used as the suggested name.
    if (!data.InitialDir.empty())
        dlg.setDirectory(FromCp1252(data.InitialDir));
    else if (QFileInfo(initial).isAbsolute())
        dlg.setDirectory(QFileInfo(initial).absolutePath());
    if (!initial.isEmpty())
        dlg.selectFile(QFileInfo(initial).fileName());

    QString chosen;
    if (std::optional<ChooserAnswer> answer = TakeChooserAnswer()) {
        if (!answer->ok)
            return IDCANCEL;
        chosen = FromCp1252(answer->value);
        // The dialog does not run on this path, so its existing-file mode cannot enforce
        // OFN_FILEMUSTEXIST; the check is made here and a missing file counts as a cancel.
        if (!save && (data.Flags & OFN_FILEMUSTEXIST) && !QFileInfo::exists(chosen))
            return IDCANCEL;
    } else {
        // The focused widget may be destroyed while the dialog runs its event loop; the QPointer
        // then becomes null instead of dangling.
        const QPointer<QWidget> focusBefore = QApplication::focusWidget();
        CloseListsWhenDone(dlg);
        const bool accepted =
            ExecToolkitDialog(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
        // Comes before the test of the outcome, so that the focus goes back after a cancel as
        // well.
        ReturnFocus(focusBefore, parent);
        if (!accepted)
            return IDCANCEL;
        chosen = dlg.selectedFiles().front();
    }
    if (save)
        chosen = WithDefaultExtension(chosen, data.DefExt);
    data.FileName = ToCp1252(chosen);
    return IDOK;
}

} // namespace

// The record is held by reference and must outlive the dialog object. The default title is split
// in two literals because a hex escape takes every hex digit that follows: joined, "\xD6" would
// swallow the "ff" of "ffnen".
TFileOpenDialog::TFileOpenDialog(TWindow* parent, TOpenSaveData& data, const char* title)
    : parent_(parent), data_(data), title_(title ? title
                                                 : "\xD6"
                                                   "ffnen") {}

int TFileOpenDialog::Execute() {
    return RunFileDialog(parent_, data_, title_, false);
}

TFileSaveDialog::TFileSaveDialog(TWindow* parent, TOpenSaveData& data, const char* title)
    : parent_(parent), data_(data), title_(title ? title : "Speichern unter") {}

int TFileSaveDialog::Execute() {
    return RunFileDialog(parent_, data_, title_, true);
}
