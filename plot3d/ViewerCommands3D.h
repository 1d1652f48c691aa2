#pragma once
// The observer commands of the 3-D window ("Betrachter" and "Drehen").
class TPlotRWin;

// Turns the window's observer by its rotation step about the vertical through the scene
// centre (about the z-axis while "rotation about the axis" is on); the observer dialog, the
// scaled observer and the projection follow. The document and the picture are left to the
// caller (the trip around the z-axis turns many times before it draws).
void RotateAboutZ(TPlotRWin& w, bool right);
// Registers the commands' handlers.
void RegisterViewerCommands3D();
