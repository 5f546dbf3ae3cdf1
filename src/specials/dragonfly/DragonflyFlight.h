#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// How a dragonfly moves: from waypoint to waypoint, with a hop and a turn before each leg. Speeds are per nominal frame.
class DragonflyFlight
{
public:
    /// Where the flying picture points when it isn't turned, in degrees from the x axis.
    static constexpr float startAngle = 54.0f;
    static constexpr float topSpeed = 1.5f;
    static constexpr float lowestSpeed = 0.1f;
    /// After every leg but the last.
    static constexpr float hoverSeconds = 0.5f;

    explicit DragonflyFlight(CustomSceneBehaviour& flyer) : flyer(flyer) {}
    virtual ~DragonflyFlight() = default;

    /// A random point of a path of `countIterations` points, of which the start is number 0.
    static Vec3 CreateNextPoint(Vec3 position, Vec3 targetPosition, int currentIteration, int countIterations);
    /// The largest board with a margin: waypoints stay inside it.
    static Rect GetValidBoardSize();
    static Vec3 AddToResultVectorForNewPoint(Vec3 resultVector, Vec3 addition, Rect boardSize);
    /// Pushes a point away from the target, so that the last leg has a run-up.
    static Vec3 CorrectNewPointIfPreLast(Vec3 newPoint, Vec3 targetPosition, Rect boardSize);
    /// The rotation, in degrees, that points the nose along this way.
    static float Heading(Vec3 way);

    /// An ordinary leg brakes from its middle on. The last one dives all the way, and shrinks at its end.
    /// With `additionMoving` it sets off at once and at top speed.
    Routine FlyToPoint(Vec3 point, bool lastPoint, bool slowMoving = false, bool additionMoving = false);
    Routine Rotate(Vec3 startPosition, Vec3 targetPosition);
    /// The turn without the hop.
    Routine FastRotate(Vec3 startPosition, Vec3 targetPosition);
    /// The hop.
    Routine LastJump();

    virtual void StartTrail() {}
    virtual void PauseTrail() {}

    Component* RoutineOwner() const { return &flyer; }

protected:
    /// The speed of the next frame, from the present one and the share of the leg that is flown.
    using Pace = std::function<float(float speed, float ratio)>;

    /// What the hop moves.
    virtual Ref<SceneObject> hopTransform() const { return flyer.OwnerRef(); }
    /// The target, in front of both itself and the dragonfly.
    Vec3 AimAt(Vec3 target) const;
    Vec3 EndOfLeg(Vec3 point) const;
    /// Flies straight to `end` with the trail on. Over the last `shrinkLength` units the scale goes to `endScale`, if any.
    Routine Travel(Vec3 end, float speed, Pace pace, std::optional<float> endScale, float shrinkLength);

private:
    CustomSceneBehaviour& flyer;
};
}
