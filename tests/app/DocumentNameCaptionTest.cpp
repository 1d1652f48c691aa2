// Every dialog and window whose caption names a graph window's document follows the name when
// "Speichern unter" gives the document a new one and when "Neu" empties it, in every window kind.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/TextHelpers.h"
#include "graphcore/Plot11Win.h"
#include "mapper/Dom2Win.h"
#include "resources/Ids.h"
#include "tests/app/DocumentKindsTest.h"
#include "tools/SharedToolClasses.h"

namespace {

struct NamingCase {
    const char* kind;
    UINT open;             // the launcher's command
    const char* extension; // of the kind's documents
    UINT fileNew;          // "Neu"
    // Opens the dialogs and windows of the graph window that name its document.
    std::function<void(TZEBWin&)> openAll;
    // Their captions, with the document's file name for "%".
    std::vector<std::string> captions;
};

// The equation dialog of the command accepted with its own formula.
void AcceptEquation(TFrameWindow& window, UINT command) {
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    EXPECT_TRUE(testseam::ChooseMenuItem(window, command)) << command;
    PumpWaitingMessages();
}

// A curve or surface, then the commands and the time window of kind k.
std::function<void(TZEBWin&)> GraphDialogs(UINT equation, std::vector<UINT> commands, int k) {
    return [=](TZEBWin& window) {
        auto& w = dynamic_cast<TPlot11Win&>(window);
        AcceptEquation(w, equation);
        for (UINT command : commands)
            EXPECT_TRUE(testseam::ChooseMenuItem(w, command)) << command;
        w.OpenTool(SharedTool::TimeWindow, k);
        PumpWaitingMessages();
    };
}

// A map with the dialog's own formulas, then the Jacobi data at a point.
void JacobiData(TZEBWin& window) {
    auto& domain = dynamic_cast<TDom2Win&>(window);
    AcceptEquation(domain, kCmNewMap);
    domain.JacobiData({0.5L, 0.5L});
}

const NamingCase kCases[] = {
    {"2-D",
     kCmPlot2d,
     ".qv2",
     kCmFileNew,
     GraphDialogs(kCmNewExplicit, {kCmShowInventory, kCmPointList, kCmNotes}, 0),
     {"Inventar f\xFCr %", "Punkte [%]", "Notizen [%]", "x-Fenster f\xFCr %"}},
    {"3-D",
     kCmPlot3d,
     ".qv3",
     kCmFileNew,
     GraphDialogs(kCmNew3Explicit, {kCmShowInventory, kCmSlices, kCmPointList}, 2),
     {"Inventar f\xFCr %", "Schnitte f\xFCr %", "Punkte [%]", "z-Fenster f\xFCr %"}},
    {"mapper", kCmMapXy, ".ma2", kCmPlaneXy, JacobiData, {"Jacobi-Daten f\xFCr %"}},
};

std::string WithName(std::string caption, const std::string& name) {
    caption.replace(caption.find('%'), 1, name);
    return caption;
}

// The captions of the window's dialogs and windows that are open.
std::vector<std::string> OpenCaptions(TWindow& window) {
    std::vector<std::string> captions;
    for (TWindow* child : window.Children())
        if (child->GetHandle() && child->IsWindowVisible())
            captions.push_back(child->GetCaption());
    return captions;
}

class DocumentNameCaption : public DocumentKindsTest {
protected:
    // The tools the program registers at its start (the 3-D window registers them too).
    DocumentNameCaption() : DocumentKindsTest("qvnamecaption") { RegisterSharedToolClasses(); }
    void ExpectCaptions(TZEBWin& w, const NamingCase& c, const std::string& name) {
        const std::vector<std::string> shown = OpenCaptions(w);
        for (const std::string& caption : c.captions)
            EXPECT_TRUE(std::find(shown.begin(), shown.end(), WithName(caption, name)) !=
                        shown.end())
                << c.kind << ": no \"" << WithName(caption, name) << "\" among "
                << testing::PrintToString(shown);
    }
};

TEST_F(DocumentNameCaption, FollowsSaveAsAndNewInEveryWindowKind) {
    for (const NamingCase& c : kCases) {
        TZEBWin* w = Open(c.open);
        ASSERT_NE(w, nullptr) << c.kind;
        c.openAll(*w);
        const std::string first = FileNameOfPath(w->FileData.FileName);
        ExpectCaptions(*w, c, first);

        w->FileData.FileName = Path(std::string("neu") + c.extension);
        w->Named = true;
        ASSERT_TRUE(w->SaveAs()) << c.kind;
        ExpectCaptions(*w, c, std::string("neu") + c.extension);

        // "Neu" hides some of them; those still open name the new document.
        EXPECT_TRUE(testseam::ChooseMenuItem(*w, c.fileNew)) << c.kind;
        PumpWaitingMessages();
        for (const std::string& caption : OpenCaptions(*w))
            EXPECT_EQ(caption.find("neu"), std::string::npos) << c.kind << ": " << caption;
        w->Modified = false;
        w->CloseWindow();
        PumpWaitingMessages();
    }
}

} // namespace
