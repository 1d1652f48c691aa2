#pragma once
// The mapper pair of the xy-plane opened as a user opens it, for the live tests.
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

// "Fenster" > "Abbildungen" > "Ebene xy" from the launcher; once both windows show their first
// pictures (kept in domain and range), the domain window is clicked to the front.
inline live::UserScript& OpenMapperPair(live::UserScript& user, live::Pixels& domain,
                                        live::Pixels& range) {
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"})
        .Wait("the pair is shown", [] {
            return !live::WindowsCaptioned(kMapperDomain).empty() &&
                   !live::WindowsCaptioned(kMapperRange).empty();
        });
    // Shown, the pair draws its first pictures in a run of the domain window: the user clicks
    // once they are drawn, as the click is meant for the window at rest.
    WaitDrawn(user, kMapperDomain, domain);
    return WaitDrawn(user, kMapperRange, range)
        .Expect("click the domain window", [] { return ClickWindowCaptioned(kMapperDomain); })
        .WaitActive(kMapperDomain)
        .Settle();
}
