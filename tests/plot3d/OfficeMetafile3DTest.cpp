// The 3-D window's picture saved as a metafile reads back in an office suite's drawing program as
// the window shows it: surfaces, box and axes at their places, in their colours.
#include <gtest/gtest.h>

#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/support/OfficePicture.h"
#include "tests/support/OutsideReaders.h"

namespace {

TEST_F(Plot3WindowTest, OfficeSuiteShowsTheMetafileAsTheWindowDoes) {
    QV_NEED_READER(ProgramInstalled("soffice"), "an office suite (soffice)");
    // A surface and a space curve entered as a user does, with the proposed formulas.
    for (UINT command : {kCmNew3Explicit, kCmNew3Curve}) {
        testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
        ASSERT_TRUE(w_->RouteCommand(command));
    }
    PumpWaitingMessages();
    w_->UpdateWindow();
    const TRect client = w_->GetClientRect();
    const InkPicture window = InkPicture::Of(TClientDC(*w_), client.Width(), client.Height());

    testseam::AnswerNextChooser(true, Path("flaechen.emf"));
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSaveEmf));
    ExpectOfficeShows(window, dir_, "flaechen.emf");
}

} // namespace
