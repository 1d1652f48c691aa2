// The "Ansicht" dialog (Strg+V) as a user opens it at 14 decimals, in the planets window, which
// starts with them, and in a 2-D window set to them: every number field shows its whole number.
#include <gtest/gtest.h>

#include <utility>

#include "resources/Ids.h"
#include "tests/live/FieldChecks.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

// The view dialog opened by its key in the window "Unbenannt1.qv2"; each of its number fields
// whole; the dialog closed again.
void ExpectWholeViewFields(live::UserScript& user) {
    user.Key('V', MK_CONTROL).WaitActive("Ansicht").Settle();
    for (const auto& [id, name] :
         {std::pair{kIde1, "links"}, std::pair{kIde2, "rechts"}, std::pair{kIde3, "unten"},
          std::pair{kIde4, "oben"}, std::pair{kIde5, "x-Pos"}, std::pair{kIde6, "y-Pos"},
          std::pair{kIde7, "Breite"}})
        ExpectWholeNumber(user, id, name);
    user.ClickText("Schlie\xDF"
                   "en")
        .WaitActive(kUntitled2D);
}

} // namespace

TEST(ViewFieldsLive, ThePlanetsWindowShowsWholeNumbersInItsViewDialog) {
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(90));
    OpenStoppedPlanetsWindow(user);
    ExpectWholeViewFields(user);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

TEST(ViewFieldsLive, The2DWindowShowsWholeNumbersInItsViewDialogAtFourteenDecimals) {
    constexpr int kDecimals = 14;
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(90));
    OpenFirst2DWindow(user);
    SetDecimals(user, kUntitled2D, kDecimals);
    ExpectWholeViewFields(user);
    EXPECT_TRUE(user.Run()) << user.Failure();
}
