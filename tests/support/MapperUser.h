#pragma once
// The user of a mapper pair in the fuzz target and in the tests that replay its inputs: opens a
// document in the domain window and presses A there once while it is read (the read draws both
// windows: the press ends both drawings), then once in each window while it is painted, and
// again while what was saved is read back.
#include <optional>

#include "graphcore/PlotWin.h"
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "tests/support/ImpatientUser.h"

class MapperUser {
public:
    MapperUser(TDom2Win& domain, TRan2Win& range) : domain_(domain), range_(range) {
        reader_.emplace(domain_);
    }

    // The afterRead of a round trip: both windows painted by paint(window), each with its
    // impatient user, then the user of the read back.
    template <typename Paint>
    void PaintBoth(Paint paint) {
        reader_.reset();
        for (TPlotWin* w : {static_cast<TPlotWin*>(&domain_), static_cast<TPlotWin*>(&range_)}) {
            const ImpatientUser user(*w);
            paint(*w);
        }
        reader_.emplace(domain_);
    }

private:
    TDom2Win& domain_;
    TRan2Win& range_;
    std::optional<ImpatientUser> reader_;
};
