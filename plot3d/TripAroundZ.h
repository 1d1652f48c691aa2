#pragma once
// The trip around the z-axis: the scene photographed while the observer turns once about the
// vertical axis through the scene centre, then played back until the key A.
class TPlotRWin;

// "Fahrt um die z-Achse ...": photos of one full turn (as many as memory allows up to the photo
// count, which becomes the number made), each turned by one step "Links" further, then played
// back; space turns the direction, L and S change the wait. Observer, rotation step and
// picture are those of before the trip afterwards.
void TripAroundZ(TPlotRWin& w);

// Registers the trip with the window's command table (Commands3D.h).
void RegisterTripCommands();
