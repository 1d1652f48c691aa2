// What the toolkit's own parts show the user: its standard dialogs speak German, and a menu
// marks only the items that are checked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <memory>

#include <unistd.h>

#include "WindowWait.h"
#include "platform/FileDialog.h"
#include "platform/FrameWindow.h"
#include "platform/Menu.h"
#include "platform/detail/WindowImpl.h"
#include "tests/drivers/TestSeam.h"

namespace {

// Opens Qt's file dialog and a frame's menu and reads back what the user would see. Words are
// taken from the child widgets, list entries from the view's model, and check marks from a picture
// of the popup on screen, since only pixels show whether a box was painted. Texts drops the & that
// marks a button's shortcut, so labels compare as plain words.
QStringList Texts(const QList<QAbstractButton*>& buttons) {
    QStringList out;
    for (QAbstractButton* b : buttons)
        out << b->text().remove('&');
    return out;
}

TEST(ToolkitLook, FileDialogSpeaksGerman) {
    QFileDialog dlg;
    // Only Qt's own dialog is built of child widgets; with a native one the searches for the
    // button box and the labels would have nothing to read.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    auto* box = dlg.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QStringList buttons = Texts(box->buttons());
    EXPECT_TRUE(buttons.contains("Speichern")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(", ").toStdString();
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Suchen in:")) << labels.join(", ").toStdString();
}

// The list of files of the program's file dialog writes dates and sizes as German does, whatever
// the system's language is.
TEST(ToolkitLook, FileListShowsGermanDatesAndSizes) {
    const QString folder = QDir::temp().filePath(QString("qv_filelist_%1").arg(getpid()));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/kurve.qv2");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 1536 is 1.5 * 1024, which makes the decimal comma visible in the expected "1,50 KiB".
    file.write(QByteArray(1536, 'x'));
    // The data has to be on its way to the file before the time is set: a buffered write on close
    // would move the modification time to now.
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)),
                                 QFileDevice::FileModificationTime));
    file.close();

    QString date, size;
    QTimer look;
    // Execute below does not return until the dialog closes, so the reading is done by a timer
    // that fires in the dialog's own event loop. The list fills in the background; a tick that
    // finds no dialog or no row yet does nothing and the next one looks again. Rejecting the
    // dialog is what lets Execute return IDCANCEL.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        if (!list || !list->model())
            return;
        const QAbstractItemModel& rows = *list->model();
        const QModelIndex shown = list->rootIndex();
        for (int r = 0; r < rows.rowCount(shown); ++r)
            if (rows.index(r, 0, shown).data().toString() == "kurve.qv2") {
                // Qt's file list has the columns name, size, type and date, numbered from 0.
                size = rows.index(r, 1, shown).data().toString();
                date = rows.index(r, 3, shown).data().toString();
                dialog->reject();
            }
    });
    look.start(10);
    TOpenSaveData data(OFN_FILEMUSTEXIST, "Plot2D Dateien (*.QV2)|*.qv2", "QV2",
                       folder.toStdString());
    testseam::SetCancelUnscriptedModals(false); // the dialog is shown and read
    EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IDCANCEL);
    testseam::SetCancelUnscriptedModals(true);
    EXPECT_EQ(date.toStdString(), "05.03.24 14:07");
    EXPECT_EQ(size.toStdString(), "1,50 KiB");
    QDir(folder).removeRecursively();
}

// Pixels of the check-mark column of an item's row that differ from the row's background.
int MarkPixels(const QImage& menuImage, const QRect& row) {
    // The background is sampled near the right end at half height, away from mark and label. The
    // counted area is about as wide as the row is high and keeps 2 pixels off the edges: in a row
    // 24 high, x runs from left + 2 to left + 23.
    QRgb background = menuImage.pixel(row.right() - 2, row.center().y());
    int marked = 0;
    for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
        for (int x = row.left() + 2; x < row.left() + row.height(); ++x)
            marked += menuImage.pixel(x, y) != background;
    return marked;
}

TEST(ToolkitLook, MenuShowsAMarkOnlyOnCheckedItems) {
    TFrameWindow frame(nullptr, "Menü");
    frame.Attr.W = 400;
    frame.Attr.H = 300;
    auto menu = std::make_unique<TMenu>();
    TMenu& view = menu->AppendPopup("&Ansicht");
    view.AppendItem("&Raster", 221);
    view.AppendItem("&Achsen", 222);
    view.AppendItem("&Gitter", 223);
    frame.SetMenu(std::move(menu));
    ASSERT_TRUE(frame.Create());
    frame.ShowWindow(SW_SHOW);
    QWidget* shell = frame.Impl().TopWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell->windowHandle()));
    // The three items cover three histories: 221 is checked, 222 is never touched, 223 is checked
    // and then unchecked.
    frame.GetMenu()->CheckMenuItem(221, MF_CHECKED);
    frame.GetMenu()->CheckMenuItem(223, MF_CHECKED);
    frame.GetMenu()->CheckMenuItem(223, MF_UNCHECKED);

    // The user clicks the menu's title in the bar.
    auto* bar = shell->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* title = bar->actions().front();
    // The title's rectangle is relative to the menu bar but the click goes to the top window, so
    // the point is converted first.
    QPoint at = bar->mapTo(shell, bar->actionGeometry(title).center());
    QTest::mouseClick(shell->windowHandle(), Qt::LeftButton, {}, at);
    QMenu* popup = title->menu();
    ASSERT_TRUE(WaitUntil([popup] { return popup->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->windowHandle()));
    QImage image = popup->screen()->grabWindow(popup->winId()).toImage();
    ASSERT_FALSE(image.isNull());
    // A grab comes in device pixels: at a scale of 2, a popup 150 wide gives a picture 300 wide.
    // Scaled back, it fits the item rectangles, which are in the popup's own units.
    image = image.scaled(popup->size());
    int marks[3] = {};
    for (int i = 0; i < 3; ++i)
        marks[i] = MarkPixels(image, popup->actionGeometry(popup->actions()[i]));
    EXPECT_GT(marks[0], 0) << "the checked item shows its mark";
    EXPECT_EQ(marks[1], 0) << "an item never checked shows no box";
    EXPECT_EQ(marks[2], 0) << "an item checked and unchecked again shows no box";
    popup->close();
    frame.Destroy();
}

} // namespace
