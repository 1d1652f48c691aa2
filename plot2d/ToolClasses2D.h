#pragma once
// Registers the tool dialog classes of the 2-D window (zeros, extrema, intersections, Riemann
// sums, ...) and those of the shared tools; the program calls it once at start.
void RegisterToolClasses2D();
