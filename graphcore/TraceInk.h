#pragma once
// The ink of a traced curve's runs: every pixel a run passes is marked with that run, so that a
// later run can tell when it reaches a piece of the curve that an earlier run drew, and end
// there instead of drawing the piece again (a lobe of a figure eight behind its crossing).
#include <cstdint>
#include <vector>

class TraceInk {
public:
    // Pixels (0, 0) to (width - 1, height - 1); pixels outside are never inked.
    TraceInk(int width, int height);

    // The next run starts at pixel (x, y).
    void BeginRun(int x, int y);
    // Inks the pixels of the segment from (x0, y0) to (x1, y1) for the current run.
    void Line(int x0, int y0, int x1, int y1);
    // The current run at pixel (x, y) reached an earlier run: one of the 3 x 3 pixels around
    // it carries another run's ink. Not within two pixels of the run's start, where the other
    // half of its own trace begins.
    bool ReachesEarlierRun(int x, int y) const;

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::uint32_t& At(int x, int y) { return runs_[std::size_t(y) * width_ + x]; }
    std::uint32_t At(int x, int y) const { return runs_[std::size_t(y) * width_ + x]; }

    int width_;
    int height_;
    std::vector<std::uint32_t> runs_; // 0 where no run passed
    std::uint32_t run_ = 0;
    int startX_ = 0;
    int startY_ = 0;
};
