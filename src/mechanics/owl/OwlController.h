#pragma once

#include "board/components/ComponentsGemController.h"
#include "board/components/RandomColorToSpecificGemComponent.h"
#include "board/files/ObjectTileMap.h"
#include "core/tween/TweenSettings.h"
#include "engine/audio/AudioClip.h"

namespace game
{
class AnimatorGemComponent;
class OutlinedText;
class OwlOnLevelController;

/// An owl cage of the level file.
struct OwlTileMap : ObjectTileMap
{
    explicit OwlTileMap(const pugi::xml_node& element);

    int lives = 8;
    int selectPriority = 0;
};

/// A key of the level file.
struct OwlKeyTileMap : ObjectTileMap
{
    OwlKeyTileMap(const pugi::xml_node& element, std::string tileName);

    std::string nameSprite;
};

/// A cage with an owl in it. Only keys open it.
class OwlController final : public ComponentsGemController
{
public:
    static void Describe(Description<OwlController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
};

/// A coloured key that falls and matches like a gem, and opens a lock of a cage when it is destroyed.
class OwlKeyController final : public ComponentsGemController
{
public:
    static void Describe(Description<OwlKeyController>& d);

    std::string kind() const override;
    std::string namebaseName() const override;
    std::string spriteBundle() const override;
    bool CanBeAbsorbedByGoo() const override;
    /// A key that something would pull away is crushed where it stands, so that it goes to its cage.
    Routine CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type) override;
};

/// A cage's lives, its hits by keys and its calls for attention.
class OwlGemComponent final : public GemComponent
{
public:
    static void Describe(Description<OwlGemComponent>& d);

    void InputParameters(const OwlTileMap& record);
    void Init() override;
    /// Nothing but keys, and the mortar, hurt a closed cage. The mortar takes a life as it asks: never ask it just to know.
    Answer<bool> ConditionToCrush(DestroyType type, KindBomb bombType) override;
    OverrideStatus BeforeOnDestroyActions() override;

    void GetDamageFromKey();
    void Select();
    Vec3 LockPosition() const;

    int selectPriority = 0;
    int currentFlyingKeys = 0;
    int framesBeforeStatesUpdate = 60;
    Ref<SceneObject> cageLockTarget;
    Ref<OutlinedText> livesText;
    Vec2i skippedTurnsToAttentionRange{4, 8};
    /// A key turning in the lock.
    AssetRef<AudioClip> hitSound;

protected:
    void OnDestroy() override;

private:
    void UpdateText();
    Routine Watching();
    void LaunchAttentionIfNeed();
    void SetTrigger(const char* trigger);

    Ref<AnimatorGemComponent> animatorGemComponent;
    Ref<OwlOnLevelController> owlsOnLevelController;
    std::optional<int> randomedSkippedTurnsToAttention;
    int lastMadeMovesWhenDamageOrAttention = 0;
    bool watching = false;
};

/// A key's way to its cage.
class OwlKeyGemComponent final : public GemComponent
{
public:
    static void Describe(Description<OwlKeyGemComponent>& d);

    void InputParameters(const OwlKeyTileMap& record);
    void Init() override;
    Routine DestroyingCoroutine(DestroyType type, StatusHolder status) override;
    OverrideStatus BeforeOnDestroyActions() override;
    Answer<Ref<GemInPortalController>> PostProcessInPortalCopy(const Ref<GemInPortalController>& controller) override;

    TweenSettings movingToCageSettings{0.6f, Ease::InOutSine};
    float additionalDelayBeforeDestroying = 0.0f;

protected:
    void OnDestroy() override;

private:
    void LeaveForCage();

    Ref<OwlOnLevelController> owlsOnLevelController;
    bool addedToKeyList = false;
};

/// Gives a key placed as "owl_KeyRandom" a colour that makes no match where it stands.
class OwlKeyRandomColorToSpecificGemComponent final : public RandomColorToSpecificGemComponent
{
public:
    static void Describe(Description<OwlKeyRandomColorToSpecificGemComponent>& d);

protected:
    GemColor GetRandomKeyColorConsiderChancesAndNeighbours(const Ref<BoardController>& board, int column, int row) override;
    KindName GetKindName(GemColor gemColor) const override;
};
}
