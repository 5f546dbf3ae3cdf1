#pragma once

#include "core/frame/LevelState.h"
#include "specials/base/BombCrushController.h"

namespace engine
{
class Animation;
}

namespace game
{
class AmuletChargingController;
class GemColourChargeEffectController;
class LightingController;

/// The special that destroys every object of one colour: it sends a beam to each, and then crushes them together.
/// With another special it turns that colour's gems into such specials; with its twin it clears the board.
class ColourBombController final : public BombCrushController
{
public:
    using Gems = std::vector<Ref<GemController>>;

    static constexpr const char* effectsKind = "ColourEffects";

    static void Describe(Description<ColourBombController>& d);

    std::string namebaseName() const override { return "ColourBomb"; }
    std::string spriteName() const override { return "amulet_icon"; }
    /// Its beams take their time on a large board.
    float isDestroyedTimeout() const override { return 30.0f; }

    void ResetFields() override;
    bool OnDestroyActions() override;
    void OnDestroy() override;

    void SetGemColor(const std::string& /*color*/) override {}
    void SetColor(Color color, bool withPartner = true) override;
    void StartIdle() override;
    void StopAnimation() override;
    bool IsAnimatedByObject() const override;
    Ref<AnimatedEffectController> GetAppearAnimation() override;

    Routine CrushCoroutine(DestroyType type, std::optional<int> relatedMove) override;
    Routine DestroyingCoroutine(DestroyType type) override;
    Routine DestroyGemsNormal(Ref<CellController> startCell, KindBomb type) override;
    void DestroyGemsBot(const Ref<CellController>& startCell, KindBomb type) override;

    Routine WithStrippedCoroutine(Bomb pair, bool isMoved) override;
    Routine WithWrappedCoroutine(Bomb pair, bool isMoved) override;
    Routine WithDragonflyCoroutine(Bomb pair, bool isMoved) override;
    Routine WithColourCoroutine(Bomb pair, bool isMoved) override;
    /// Turns the plain gems of a colour into specials of that kind, and sets them off.
    Routine SpecialDestroyGems(Bomb pair, std::string pairColor, KindBomb targetType);

    void AddToPotionList(const Gems& gems);

    /// The colours that charging bombs have claimed; one that chooses for itself avoids them.
    static inline LevelState<std::vector<std::string>> busyColors;

    /// Empty lets the bomb choose the commonest.
    std::string targetColor;
    /// The match of the gem that it was swapped with, when a potion wants it.
    Gems listInPotion;

private:
    struct Target
    {
        /// False once the piece has left the board, even if the pool has sent its object back since.
        bool IsSamePiece() const { return gem && gem->lifeId() == lifeId; }
        bool IsFree() const { return IsSamePiece() && !gem->destroyed() && !gem->frozen(); }

        Ref<GemController> gem;
        int lifeId = 0;
    };

    void ClaimColor();
    void ReleaseColor();
    void FindTargets();
    Gems GetListOfGems() const;
    void RemoveFrozenGemsFromList();
    void BlockGems();
    void UnblockGems();
    void Release(const Target& target);

    /// Sends the beams and waits for the last to land. `escort` is the kind of its pair, if it has one.
    Routine Charging(KindBomb escort);
    static Routine WaitGemToCharge(Ref<GemController> element);
    Ref<LightingController> GetChargeLight(const Ref<GemController>& targetGem, float timeToWait);
    Ref<SceneObject> TakeEffect(const std::string& name, Vec3 position) const;
    void CarryFog(const Ref<CellController>& startCell) const;
    Routine WaitDestroyedFirst();
    Routine Explode();

    Routine WithSpecial(std::string comboName, Bomb pair, bool isMoved);
    Target TurnIntoSpecial(const Ref<GemController>& gem, KindBomb kind);
    bool IsThereInListAnimatedElements() const;
    Routine MergeWithTwin(Bomb pair);
    Routine ExpandAfterAbsorb();
    Routine DestroyGemsDoubleColour(Bomb pair);
    int CalclulateRadiusForComboExplode() const;

    Routine LightsIDLE();
    void StopLights();

    std::vector<Target> targets;
    std::optional<std::string> claimedColor;
    bool destroyedFirst = false;
    Ref<AmuletChargingController> chargeEffect;
    std::vector<Ref<GemColourChargeEffectController>> glows;
    Ref<Animation> lightsAnimation;
    TrackedCoroutine lightsCoroutine;
};
}
