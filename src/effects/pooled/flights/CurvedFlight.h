#pragma once

#include "core/frame/CustomSceneBehaviour.h"
#include "core/geometry/BezierPath.h"

namespace game
{
/// What the flights of gems and potions share: a picture, the object's first child, that crouches and then swings along a curve.
class CurvedFlight : public CustomSceneBehaviour
{
public:
    void SetAlpha(float alpha);

protected:
    /// Finds the picture and puts it to rest.
    void ResetPicture();
    /// Between these two the board isn't at rest, and the level cannot end.
    static void BeginCollecting();
    static void EndCollecting();

    /// Swings up and away from the end first, and comes in from the side of `approach`; so much nearer than both ends.
    BezierPath PathTo(Vec3 end, Vec2 approach, float nearer) const;
    Routine Follow(BezierPath path, float time);
    virtual float DepthAt(float /*ratio*/, float depthOfPath) const { return depthOfPath; }

    Routine Crouch(Vec3 scale);
    /// Takes the picture to this scale and height.
    Routine Reshape(Vec3 scale, float height, float time);
    /// Rocks the picture widely and then less, once a cycle, until it is arriving.
    Routine Vibrating(float cycle, float wideDegrees, float narrowDegrees);
    Routine Shrink(float time, float delay);
    Routine Fade(float alpha, float time, float delay);

    Ref<SceneObject> spriteTransform;
    Ref<SpriteRenderer> sprite;
    /// It is on the last fifth of its way.
    bool isArriving = false;
};
}
