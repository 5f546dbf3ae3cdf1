#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"
#include "engine/animation/Ease.h"

#include <array>
#include <functional>

namespace engine
{
struct AnimationCurve;
}

namespace game
{
class CellController;
class GemController;
class GemMatchEffectController;
class SimpleAnimation;

/// The animations of a single board object. They change no game state. Ask the object for them rather than this class, so
/// that its kind can replace them.
///
/// Most are registered with the object: their body runs on it, makes it `animated`, and has a finish action that puts things
/// right however it ends. Nothing here stops one animation to start another; those that must not overlap refuse to start.
class GemEffectsDatabase
{
public:
    using Gem = Ref<GemController>;
    using Keys = std::array<Vec3, 4>;

    GemEffectsDatabase() = delete;

    static constexpr int MoveToCounterSortingOrder = 1;

    /// How a registered animation runs.
    struct Registration
    {
        /// It doesn't make the object `animated`.
        bool canRunWithOtherAnimations = false;
        /// Runs once, whether the body ends, is stopped, times out or loses its object.
        std::function<void()> finish;
        std::optional<float> timeout;
    };

    /// Registers the body with the object, not yet playing.
    static std::shared_ptr<SimpleAnimation> Register(const Gem& gem, Routine body, Registration registration);
    /// Registers and plays the body, and waits for it. Stopping the waiting routine leaves the animation running.
    static Routine Animate(Gem gem, Routine body, Registration registration);
    static Routine Animate(Gem gem, Routine body);

    // Building blocks, not registered. `smooth` eases in and out.

    static Routine Scaling(const Ref<SceneObject>& curTransform, float time, float startScale, float targetScale, bool smooth);
    /// To the target in `percentForIn` (0 to 1) of the time, and back in the rest.
    static Routine SclaingInOut(Ref<SceneObject> curTransform, float time, float startScale, float targetScale,
                                float percentForIn, bool smooth);
    static Routine Coloring(const Gem& gem, float time, Color startColor, Color targetColor, bool smooth);
    /// To the target in `percentFisrt` (0 to 1) of the time, and back in the rest.
    static Routine Flashing(Gem gem, float time, Color startColor, Color targetColor, float percentFisrt, bool smooth);
    /// Through the first three colours, and then at once to the last.
    static Routine ChangeColor(Gem gem, std::vector<Color> colors, std::vector<float> times);
    static Routine NormalizeColor(Gem gem, float delay);
    static Routine PositionOffset(const Ref<SceneObject>& curTransform, float time, Vec3 startPosition, Vec3 targetPosition,
                                  bool smooth);
    /// Moves `curTransform` out by `offset` per cell of `direction` and back, from where `spriteTransform` is.
    static Routine Wobble(Ref<SceneObject> spriteTransform, Ref<SceneObject> curTransform, float time, Vec2i direction,
                          float offset, bool smooth);
    /// Rocks the sprite once to each side, by `offset` degrees.
    static Routine Shaking(const Gem& gem, float time, float offset, Quat startRotation);

    // Falling, landing and rest. `rotatedGem` is for a sprite that rests turned by a quarter.

    /// One frame's pose: stretched along the fall, and leaning into a diagonal.
    static void DropShrink(const Gem& gem, float currentSpeed, bool rotatedGem);
    static Vec3 GetShrinkScaling(const Gem& gem, float ratio, bool rotatedGem);
    static Quat GetShrinkRotation(const Gem& gem, float ratio);
    /// The landing bounce.
    static Routine DoStop(Gem gem, Vec3 direction, bool rotatedGem);
    static Keys GetScalesToStop(const Gem& gem, Vec3 direction, float ratio, bool rotatedGem);
    static Keys GetPositionsToStop(const Gem& gem, Vec3 direction, float ratio);
    /// Fades in, and with `changeScale` grows, in step with the fall into its cell.
    static Routine DropAppearance(Gem gem, bool changeScale);
    static Routine BackToNormalForm(Gem gem, Ref<SceneObject> spriteTransform, bool checkForIsAnimated, float time);
    static Routine BackToNormalFormForCrush(const Gem& gem);

    // Swaps, bumps, waves and vibration

    /// The swap, already running; none in fast mode. The main object passes in front.
    static TrackedCoroutine Changing(const Gem& gem, const Ref<CellController>& targetCell, bool isMain);
    /// The bump of a refused move.
    static Routine Burst(Gem gem, Direction direction);
    /// The push of a blast wave.
    static Routine DoWave(Gem gem, Ref<SceneObject> spriteTransform, Vec3 direction, bool isVibrated, float timeDurationOn,
                          float timeDurationOff);
    static Routine WobbleByDragonfly(Gem gem, Gem dragonfly, float time, float offset);
    /// Rocks until the lives of the checked object change, or it is destroyed.
    static Routine VibrateCoroutine(Gem gem, Gem gemControllerForFlagsChecking, Ref<SceneObject> transformToVibrate,
                                    bool ignoreDestroyed, bool checkForExists);
    static Routine VibrateCoroutine(const Gem& gem, bool ignoreDestroyed, bool checkForExists);
    /// The same, a little enlarged.
    static Routine VibrateWithScaleCoroutine(Gem gem, Gem gemControllerForFlagsChecking, Ref<SceneObject> transformToVibrate,
                                             bool ignoreDestroyed, bool checkForExists);
    static Routine VibrateWithScaleCoroutine(const Gem& gem, Ref<SceneObject> transformToVibrate, bool ignoreDestroyed,
                                             bool checkForExists);
    static Routine VibrateWithScaleCoroutine(const Gem& gem, bool ignoreDestroyed, bool checkForExists);
    /// The breathing pulse that goes with a vibration.
    static Routine ScalingCoroutine(Gem gem, bool ignoreDestroyed);

    // Hints: one cycle and its pause

    /// For the object to move, which leans towards its partner.
    static Routine HintMainCoroutine(const Gem& gem, Vec2i direction, bool isIncrease, bool shouldFlash);
    /// For the other objects of the match, which rock in place.
    static Routine HintCoroutine(Gem gem, bool isIncrease);
    static Routine HintAnyDirection(Gem gem, bool isIncrease);

    // Fades, release and destruction

    /// After a fade-out the object's animations stay off until it fades in again.
    static Routine FadingCoroutine(const Gem& gem, float time, float startAlpha, float targetAlpha, bool smooth);
    /// The pop of an object that a cover lets go.
    static Routine GetFreedom(const Gem& gem, const Ref<SceneObject>& spriteTransform);
    /// Swells and fades.
    static Routine DestroyingEffect(Gem gem);
    /// The flash of a matched gem from the pool, in its place and turned like its sprite.
    static Ref<GemMatchEffectController> GetMatchEffect(const Ref<SceneObject>& myTransform,
                                                        const Ref<SceneObject>& spriteTransform);

    // Flights

    /// Is pulled into a blast, shrinking and fading.
    static Routine MoveToEpicentr(const Gem& gem, Vec3 targetPosition, float time);
    /// Flies along a bow, frozen meanwhile.
    static Routine MoveBezierTo(const Gem& gem, Vec3 position, float time);
    /// Flies above the board to the goal counter of that name, by the curve if there is one and else by the ease.
    static Routine MoveToCounter(Ref<SceneObject> transformToMove, std::string namebaseName,
                                 std::shared_ptr<const AnimationCurve> curve, Ease ease, float movingTime,
                                 std::optional<float> targetScale, Ref<SortingGroup> sortingGroup);
    static Routine MoveToCounter(Ref<SceneObject> transformToMove, std::string namebaseName, Ease ease, float movingTime,
                                 std::optional<float> targetScale, Ref<SortingGroup> sortingGroup);
    static Routine MoveToCounter(Ref<SceneObject> transformToMove, std::string namebaseName,
                                 std::shared_ptr<const AnimationCurve> curve, float movingTime, std::optional<float> targetScale,
                                 Ref<SortingGroup> sortingGroup);
};
}
