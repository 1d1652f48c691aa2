#pragma once
// Work of an object in progress, counted in the object's counter for as long as the scope lives,
// however the work ends: while the count is above zero the object answers what would start it
// again itself (a dialog that refuses its commands, or ignores the refill of its list, while it
// works on one of them).
class WorkScope {
public:
    explicit WorkScope(int& depth) : depth_(depth) { ++depth_; }
    ~WorkScope() { --depth_; }
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

private:
    int& depth_;
};
