// The window kinds of the program. A kind that is not given here is greyed in the launcher's
// menu; each window kind adds its maker to `kinds` when it exists.
#include "app/ProgramKinds.h"

#include "mapper/MapperKinds.h"
#include "planets/PlotXWin.h"
#include "plot2d/Plot2Win.h"
#include "plot2d/ToolClasses2D.h"
#include "plot3d/Plot3Win.h"
#include "plot3d/PlotSWin.h"
#include "quiz/PlotGWin.h"

WindowKinds ProgramWindowKinds() {
    RegisterToolClasses2D();
    WindowKinds kinds;
    kinds.plot2d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlot2Win>(&parent, title.c_str());
    };
    // ==== the mapper (mapper/MapperKinds.cpp) ====
    kinds.mapper = MapperWindowMakers();
    // ==== end of the mapper ====
    // ==== the function quiz (quiz/PlotGWin.cpp) ====
    kinds.quiz = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlotGWin>(&parent, title.c_str());
    };
    // ==== end of the function quiz ====
    // ==== 3-D window ====
    kinds.plot3d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlot3Win>(&parent, title.c_str());
    };
    // The 2-D window's solids of revolution and section solids go to linked 3-D windows.
    RegisterSolidWindowMaker();
    // ==== end of 3-D window ====
    // ==== planets window maker ====
    kinds.planets = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlotXWin>(&parent, title.c_str());
    };
    // ==== end of planets window maker ====
    return kinds;
}
