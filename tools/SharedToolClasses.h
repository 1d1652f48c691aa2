#pragma once
// Registers the classes of the tools both graph-window chains share (arc length, distance, line
// integrals, check data, ...) with the graph windows; the program calls it once at start.
void RegisterSharedToolClasses();
