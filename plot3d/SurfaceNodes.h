#pragma once
// The nodes of a surface entry's mesh, each row's nodes evaluated in batches: node by node
// what FillMeshNodes gives with the window's ProjectSurfacePoint, bit for bit.
#include <functional>
#include <span>

#include "base/SpaceGeometry.h"
#include "plot3d/PointCache.h"

class TPlot11Win;

// Fills the nodes of entry index's mesh (an explicit, cylindrical or parametric surface) as
// FillMeshNodes does with ProjectSurfacePoint; false, and nothing written, when they do not fit.
// `stop` is asked between the batches (between the nodes where they are walked one by one); once
// it says yes, the nodes left are undefined.
bool FillSurfaceNodes(TPlot11Win& w, int index, MeshSize mesh, const MeshRange& range,
                      std::span<Point3> nodes, const std::function<bool()>& stop);
