// A map that calls a user-defined function draws its image in the range window, also after the
// function is changed and after the pair is saved and reopened; the grid keeps drawing its lines.
#include <gtest/gtest.h>

#include "framework/funcwin/FuncDlg.h"
#include "tests/mapper/MapperPair.h"

namespace {

constexpr Crossing kCrossings[] = {{1, 2}, {-3, 4}, {5, 5}, {-5, -5}, {2, -1}, {3, 1}};

class MapperUserFunctions : public MapperPairTest {
protected:
    // The function is entered, or with edit the only one replaced, in "Eigene Funktionen".
    static void EnterFunction(TDom2Win& domain, const char* name, const char* formula, bool edit) {
        ASSERT_TRUE(testseam::ChooseMenuItem(domain, kCmUserFunctions));
        ASSERT_TRUE(domain.FuncDialog);
        TFuncDlg& dialog = *domain.FuncDialog;
        if (edit)
            testseam::Click(dialog, kIdbEdit);
        testseam::TypeText(dialog, kIde1, name);
        testseam::TypeText(dialog, kIde2, formula);
        testseam::Click(dialog, kIdbApply);
        PumpWaitingMessages();
    }
    // The range shows U = factor x - y, V = x + y at the crossings; the domain its grid lines
    // and not the middle of a cell.
    static void ExpectImages(const MapperPair& pair, Real factor) {
        for (const Crossing& c : kCrossings) {
            SCOPED_TRACE(testing::Message() << factor << ": " << c.x << "," << c.y);
            EXPECT_TRUE(DrawnNear(*pair.range, factor * c.x - c.y, c.x + c.y));
            EXPECT_TRUE(DrawnNear(*pair.domain, c.x, c.y));
        }
        EXPECT_FALSE(DrawnNear(*pair.domain, 0.5L, 0.5L));
        EXPECT_FALSE(DrawnNear(*pair.range, factor * 0.5L - 0.5L, 1));
    }
};

TEST_F(MapperUserFunctions, RangeDrawsTheMapThroughTheFunctionBeforeAndAfterItChanges) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    EnterFunction(*pair.domain, "dop", "2x", false);
    NewMap(*pair.domain, "dop(x)-y", "x+y");
    ASSERT_EQ(pair.domain->ActiveMapEntry, 2);
    {
        SCOPED_TRACE("defined");
        ExpectImages(pair, 2);
    }

    // The changed function redraws both windows without any other action.
    EnterFunction(*pair.domain, "dop", "3x", true);
    EXPECT_TRUE(pair.domain->Modified);
    Real value = 0;
    EXPECT_EQ(pair.range->EvaluateText("dop(2)", value), 0);
    EXPECT_EQ(value, 6);
    {
        SCOPED_TRACE("changed");
        ExpectImages(pair, 3);
    }

    const std::string path = Path("dop.ma2");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmSaveAs));
    ClosePair(pair);
    frame_->OpenByExtension(path);
    PumpWaitingMessages();
    const MapperPair second = LastPair();
    ASSERT_NE(second.range, nullptr);
    Repaint(*second.domain);
    Repaint(*second.range);
    SCOPED_TRACE("reopened");
    ExpectImages(second, 3);
    // A number typed into one of the range window's own dialogs may call the function too.
    value = 0;
    EXPECT_EQ(second.range->EvaluateText("dop(2)", value), 0);
    EXPECT_EQ(value, 6);
}

} // namespace
