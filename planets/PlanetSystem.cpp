/*
 * Builds, repairs, edits and integrates an n-body system held in the tables of one entry. In each
 * block, indexes 0 to n-1 are the bodies and index n is their centre of mass. Records feed the
 * start rows, Restart copies those into the current rows, and Step advances only the current rows,
 * from which DisplayPositions derives what is drawn. Mass shares must be up to date before a
 * centre is computed, so NormaliseMasses comes before CentreOfMass.
 */
#include "planets/PlanetSystem.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"
#include "base/Random.h"
#include "base/SpaceGeometry.h"

using namespace planet;

namespace {

constexpr int kRandomBodies = 3;
constexpr Real kRandomRadius = 2.4L;
constexpr Real kRandomSpeed = 0.3L;
constexpr std::int16_t kFirstColour = 4;
constexpr Real kDefaultComputations = 100;
constexpr Real kDefaultDuration = 0.002L;
constexpr std::int16_t kDefaultPointSize = 3;

std::string NumberedName(std::string_view name, int i) {
    return std::string(name) + " " + std::to_string(i);
}

// The value when it is finite and within [low, high], else the fallback.
Real InRange(Real value, Real low, Real high, Real fallback) {
    return std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

} // namespace

PlotSubRec MakeBodyRecord(std::int16_t colour, std::int16_t width, Real mass,
                          const Point3& position, const Point3& velocity, std::string_view name,
                          const std::function<std::string(Real)>& format) {
    PlotSubRec r(static_cast<std::uint16_t>(kRecordKind), -1, -1, -1, 0, 0, 0);
    r.pen = {colour, width, 0};
    r.step = mass;
    r.start = position;
    r.AllocTexts();
    r.SetText(0, format(velocity.x));
    r.SetText(1, format(velocity.y));
    // The third velocity text is a constant, so velocity.z is not stored in the record.
    r.SetText(2, "0.0");
    r.SetText(kNameText, name);
    return r;
}

// ---- the record ----

void PlanetSystem::MakeRandomSystem(const RecordNames& names) {
    BodyCount(e_) = kRandomBodies;
    Gravity(e_) = 1;
    Duration(e_) = kDefaultDuration;
    Positions(e_) = kManyPositions;
    Computations(e_) = kDefaultComputations;
    StepSize(e_) = Duration(e_) / Computations(e_);
    EdgeStop(e_) = FollowOn(e_) = MarkersOn(e_) = 1;
    Relative(e_) = 0;
    // Index n is the centre record, so relative mode would refer to the centre of mass.
    ReferenceRecord(e_) = kRandomBodies;
    PointSize(e_) = kDefaultPointSize;
    e_.attached.clear();
    // The last pass, i = n, makes the centre record. The mass and start rows it writes are
    // replaced by the two calls after the loop.
    for (int i = 0; i <= kRandomBodies; ++i) {
        // The angle windows are 0.7 to 1.2, 2.7 to 3.2 and 4.7 to 5.2 for the bodies, so any two
        // are at least 1.5 radians apart and start far beyond the collision distance.
        const Real theta = RandomBetween(2 * i + 0.7L, 2 * i + 1.2L);
        const Point3 p{kRandomRadius * std::cos(theta), kRandomRadius * std::sin(theta), 0};
        // This is the radius direction turned by a quarter circle, so the motion starts along the
        // tangent.
        const Point3 v{-kRandomSpeed * std::sin(theta), kRandomSpeed * std::cos(theta), 0};
        const std::string name =
            i < kRandomBodies ? NumberedName(names.body, i) : std::string(names.centre);
        PlotSubRec r = MakeBodyRecord(static_cast<std::int16_t>(kFirstColour + i), 1, 1, p, v, name,
                                      names.format);
        r.serial = static_cast<std::int16_t>(i);
        e_.attached.push_back(std::move(r));
        Mass(i) = 1;
        Row(kStartPosition, i) = Row(kPosition, i) = p;
        Row(kStartVelocity, i) = Row(kVelocity, i) = v;
    }
    NormaliseMasses();
    CentreOfMass(kStartPosition);
}

// The share goes into y of each mass row and leaves the mass itself in x. Masses 1, 1 and 2 give
// shares 0.25, 0.25 and 0.5 and a total of 4. The sum leaves out row n, so repeated calls do not
// count the old total again.
void PlanetSystem::NormaliseMasses() {
    const int n = Bodies();
    Real total = 0;
    for (int i = 0; i < n; ++i)
        total += Mass(i);
    for (int i = 0; i < n; ++i)
        Row(kMass, i).y = Mass(i) / total;
    Mass(n) = total;
}

void PlanetSystem::CentreOfMass(std::size_t base) {
    const int n = Bodies();
    Point3 p, v;
    for (int i = 0; i < n; ++i) {
        // The shares add up to 1, so no division is needed: shares 0.25 and 0.75 at x = 0 and x =
        // 4 put the centre at x = 3.
        const Real share = Row(kMass, i).y;
        p = p + share * Row(base, i);
        v = v + share * Row(base + kRecordRows, i);
    }
    Row(base, n) = p;
    Row(base + kRecordRows, n) = v;
}

bool PlanetSystem::MakeSound() {
    // A read entry may come without its tables.
    e_.points.resize(std::max<std::size_t>(e_.points.size(), kDisplayCopy + kRecordRows));
    // A square matrix of pair factors, addressed as i * kRecordRows + j whatever the body count.
    e_.reals.resize(std::max<std::size_t>(e_.reals.size(), kRecordRows * kRecordRows));
    e_.pixelPairs.resize(std::max<std::size_t>(e_.pixelPairs.size(), kMaxBodies), {0, 0});
    const int records = static_cast<int>(e_.attached.size());
    if (records < kMinBodies + 1)
        return false;
    // The count is bounded by the tables and by the records there are.
    const int most = std::min(kMaxBodies, records - 1);
    // The early return guarantees most >= kMinBodies, which std::clamp requires of its bounds. A
    // count of 9 with 5 records becomes 4, the fifth record being the centre.
    const int n = std::clamp<int>(BodyCount(e_), kMinBodies, most);
    BodyCount(e_) = static_cast<std::int16_t>(n);
    e_.attached.resize(static_cast<std::size_t>(n) + 1);
    if (ReferenceRecord(e_) < 0 || ReferenceRecord(e_) > n)
        ReferenceRecord(e_) = static_cast<std::int16_t>(n);
    if (PointSize(e_) < 1 || PointSize(e_) > kMostBodyWidth)
        PointSize(e_) = kDefaultPointSize;
    Gravity(e_) = InRange(Gravity(e_), kTiny, 1e100L, 1);
    Duration(e_) = InRange(Duration(e_), kTiny, 1e100L, kDefaultDuration);
    Positions(e_) = InRange(Positions(e_), 0, kManyPositions, kManyPositions);
    Computations(e_) = InRange(Computations(e_), 1, kMostComputations, kDefaultComputations);
    // Derived anew because its inputs may just have changed. The lower limit of 1 on the
    // computations keeps the divisor from being zero.
    StepSize(e_) = Duration(e_) / RoundToInt(Computations(e_));
    for (PlotSubRec& r : e_.attached)
        if (!(std::isfinite(r.step) && r.step > kTiny))
            r.step = 1;
    return true;
}

void PlanetSystem::UnpackRecords(const RecordNames& names) {
    if (!MakeSound()) {
        MakeRandomSystem(names);
        return;
    }
    // Read only after MakeSound, which may have changed the count.
    const int n = Bodies();
    for (int i = 0; i <= n; ++i) {
        PlotSubRec& r = Record(i);
        if (!r.texts)
            r.AllocTexts();
        const auto& texts = *r.texts;
        const Point3 v{ParseLongDouble(texts[0]), ParseLongDouble(texts[1]),
                       ParseLongDouble(texts[2])};
        // One coordinate that is not finite sends the whole point to the origin; the velocity is
        // treated likewise.
        Row(kStartPosition, i) = Finite(r.start) ? r.start : Point3{};
        Row(kStartVelocity, i) = Finite(v) ? v : Point3{};
        Mass(i) = r.step;
    }
    // The loop also filled row n from the centre record; these calls replace that with computed
    // values. Restart comes last so that the current rows receive the computed centre too.
    NormaliseMasses();
    CentreOfMass(kStartPosition);
    Restart();
}

// ---- integration ----

void PlanetSystem::Restart() {
    const int n = Bodies();
    for (int i = 0; i <= n; ++i) {
        Row(kPosition, i) = Row(kStartPosition, i);
        Row(kVelocity, i) = Row(kStartVelocity, i);
    }
}

StepFault PlanetSystem::PairFactors() {
    const int n = Bodies();
    const Real g = Gravity(e_);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const Real r = Distance3(Row(kPosition, i), Row(kPosition, j));
            // This test must come first: a NaN distance would pass the comparison below, and an
            // infinite one would give a harmless-looking factor of 0.
            if (!std::isfinite(r))
                return StepFault::BeyondLimits;
            if (r < kCollisionDistance)
                return StepFault::Collision;
            // The cube is needed because the factor is later multiplied by the difference vector,
            // whose length is r. With g = 1 and r = 2 the factor is 0.125, and times 2 that gives
            // 0.25, or g / r².
            const Real f = g / (r * r * r);
            if (!std::isfinite(f))
                return StepFault::BeyondLimits;
            e_.reals[static_cast<std::size_t>(i * kRecordRows + j)] = f;
            e_.reals[static_cast<std::size_t>(j * kRecordRows + i)] = f;
        }
    return StepFault::None;
}

void PlanetSystem::PositionIncrements() {
    const Real h = StepSize(e_);
    for (int i = 0; i < Bodies(); ++i)
        Row(kIncrement, i) = h * Row(kVelocity, i);
}

StepFault PlanetSystem::AccumulateForces() {
    const int n = Bodies();
    const Real h = StepSize(e_);
    for (int i = 0; i < n; ++i) {
        const Point3& p = Row(kPosition, i);
        Point3 a;
        for (int j = 0; j < n; ++j)
            if (j != i)
                a = a + e_.reals[static_cast<std::size_t>(i * kRecordRows + j)] * Mass(j) *
                            (Row(kPosition, j) - p);
        const Point3 v = Row(kVelocity, i) + h * a;
        if (!Finite(v) || !Finite(p + Row(kIncrement, i)))
            return StepFault::BeyondLimits;
        // Held back until every body has passed, so a fault at a later body leaves the velocity
        // rows untouched.
        newVelocity_[static_cast<std::size_t>(i)] = v;
    }
    return StepFault::None;
}

void PlanetSystem::AdvancePositions() {
    const int n = Bodies();
    for (int i = 0; i < n; ++i) {
        // Uses the increment made from the old velocity, as explicit Euler demands.
        Row(kPosition, i) = Row(kPosition, i) + Row(kIncrement, i);
        Row(kVelocity, i) = newVelocity_[static_cast<std::size_t>(i)];
    }
    CentreOfMass(kPosition);
}

StepFault PlanetSystem::Step() {
    if (const StepFault f = PairFactors(); f != StepFault::None)
        return f;
    PositionIncrements();
    if (const StepFault f = AccumulateForces(); f != StepFault::None)
        return f;
    AdvancePositions();
    return StepFault::None;
}

void PlanetSystem::DisplayPositions(bool keepPrevious) {
    const int n = Bodies();
    // A copy, taken once, so all bodies are shifted by the same origin.
    const Point3 origin = Relative(e_) != 0 ? Row(kPosition, ReferenceRecord(e_)) : Point3{};
    for (int i = 0; i < n; ++i) {
        if (keepPrevious)
            Row(kPreviousDisplay, i) = Row(kDisplay, i);
        Row(kDisplay, i) = Row(kDisplayCopy, i) = Row(kPosition, i) - origin;
    }
}

Point3 PlanetSystem::StartDisplay(int i) {
    const Point3 origin = Relative(e_) != 0 ? Row(kStartPosition, ReferenceRecord(e_)) : Point3{};
    return Row(kStartPosition, i) - origin;
}

// ---- adding and deleting bodies ----

bool PlanetSystem::AddBody(const RecordNames& names) {
    const int n = Bodies();
    if (n + 1 > kMaxBodies)
        return false;
    PlotSubRec& old = Record(n);
    // Copied before the next statement overwrites that text with the new body's name.
    const std::string centreName = old.texts ? (*old.texts)[kNameText] : std::string(names.centre);
    old.SetText(kNameText, NumberedName(names.body, n));
    PlotSubRec centre =
        MakeBodyRecord(old.pen.colourIndex, old.pen.penWidth, 1, {}, {}, centreName, names.format);
    centre.pen = old.pen;
    centre.SetText(0, "0.0");
    centre.SetText(1, "0.0");
    centre.serial = static_cast<std::int16_t>(n + 1);
    // This may reallocate the records, so the reference old must not be used afterwards.
    e_.attached.push_back(std::move(centre));
    // The old centre keeps its rows: the new body starts at the start centre of mass with its
    // velocity and the total mass.
    for (std::size_t block : {kPosition, kVelocity, kStartPosition, kStartVelocity})
        Row(block, n + 1) = {};
    // A starting value only: shares, total and centre are not recomputed here, so NormaliseMasses
    // and then CentreOfMass must follow once editing is done.
    Mass(n + 1) = 1;
    BodyCount(e_) = static_cast<std::int16_t>(n + 1);
    // A reference to the centre follows it to its new index; a reference to a body stays.
    if (ReferenceRecord(e_) == n)
        ReferenceRecord(e_) = static_cast<std::int16_t>(n + 1);
    return true;
}

bool PlanetSystem::DeleteBody(int i) {
    const int n = Bodies();
    if (i < 0 || i >= n || n <= kMinBodies)
        return false;
    e_.attached.erase(e_.attached.begin() + i);
    // Reading k + 1 up to n moves the centre row down as well. With n = 4 and i = 1, rows 2, 3 and
    // 4 become 1, 2 and 3, and 3 is the new centre index.
    for (std::size_t block : {kPosition, kVelocity, kMass, kStartPosition, kStartVelocity})
        for (int k = i; k < n; ++k)
            Row(block, k) = Row(block, k + 1);
    BodyCount(e_) = static_cast<std::int16_t>(n - 1);
    Relative(e_) = 0;
    ReferenceRecord(e_) = static_cast<std::int16_t>(n - 1);
    return true;
}
