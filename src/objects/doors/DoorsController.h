#pragma once

#include "core/Game.h"
#include "engine/ui/PointerEvents.h"

#include <any>
#include <string>
#include <vector>

namespace engine
{
class Animation;
}

namespace game
{
class EffectController;

/// A door between two areas that the story opens and closes; it stays as it was left after a restart.
class DoorsController final : public Component
{
public:
    static void Describe(Description<DoorsController>& d);
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Both are given the two areas' names.
    void Open(const std::vector<std::any>& objects);
    void Close(const std::vector<std::any>& objects);

    Ref<Animation> animation;
    std::string inputMap;
    std::string outputMap;
    bool isOpen = false;
    /// Opens not yet matched by a close; never below 0.
    int openCount = 0;

private:
    /// inputMap, "_", outputMap.
    std::string VariableName() const;
    /// The event names this door's two areas, in either order.
    bool IsMine(const std::vector<std::any>& objects) const;
    void PlayClip(const std::string& clip);
};

/// A spot on the map whose photo opens in a window when tapped.
class PhotoSelect final : public Component, public PressHandler
{
public:
    static void Describe(Description<PhotoSelect>& d);
    void OnStart() override;
    /// A press that began on the spot was released over it.
    void OnPointerClick(const PointerEventData& data) override;

    void Show();

    static constexpr const char* tag = "PhotoSelect";

    AssetRef<Sprite> sprite;
    bool isActive = true;
    bool canShowThroughEvent = true;
};

/// Lines an object's place up with the grid in the editing tools.
class CoordCorrector final : public Component
{
public:
    static void Describe(Description<CoordCorrector>& d);

    void CorrectInSOSC();
    void CorrectInChangeMap();
    void AutoDestroy();

    bool autoDestroy = false;
};

/// A group of spots that change together: once one has changed, the group's effect plays over all of them.
class ChangingGroupController final : public Component
{
public:
    static void Describe(Description<ChangingGroupController>& d);

    /// Loads the group's effect.
    Routine Launch();
    Routine Play();

    const Ref<EffectController>& effectController() const { return _effectController; }
    const Ref<Animation>& animation() const { return _animation; }
    bool isFinish() const { return _isFinish; }

    /// Both the effect's template and its clip.
    std::string animationName;
    RoutineHandle launchCoroutine;

private:
    Ref<EffectController> _effectController;
    Ref<Animation> _animation;
    bool _isFinish = false;
};

}
