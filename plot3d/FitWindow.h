#pragma once
// The scene geometry of a 3-D window kept up to date: the scene box from the entries' boxes,
// the observer kept between its limits, and the 2-D view fitted around the projected scene.
#include "base/SpaceGeometry.h"
#include "plot3d/Axes3D.h"

class TPlot11Win;

// The scene box from the visible entries' boxes, then the observer clamp and the scaled
// observer; false (and nothing changed) when no entry is visible or the box did not move.
bool RecomputeSceneBox(TPlot11Win& w);
// Brings the observer between the near test and the far limit of the scene box; true when it
// moved.
bool ClampObserverDistance(TPlot11Win& w);
// The view axis and the projection coefficients of the window's observer.
void ComputeViewGeometry(TPlot11Win& w);
// Fits the 2-D view around the projected scene box (widened to the axis ends when given);
// texts anchored to the view follow the new half sizes.
void FitToWindow(TPlot11Win& w, const AxisEnds* axes);
