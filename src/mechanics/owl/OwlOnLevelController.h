#pragma once

#include "core/tween/TweenSettings.h"
#include "level/status/AdditionComponent.h"

#include <map>

namespace game
{
class OwlGemComponent;
class OwlKeyGemComponent;

/// Keeps the level's cages and keys, chooses the cage that the keys open, and flies each destroyed key to it.
class OwlOnLevelController final : public AdditionComponent
{
public:
    void Init() override;
    void OnSceneReady() override { SelectNewActiveOwl(); }

    int owlKeysCount() const { return static_cast<int>(listOfOwlKeys.size()); }

    void AddToList(const Ref<OwlGemComponent>& cage);
    void DeleteFromList(const Ref<OwlGemComponent>& cage);
    void AddKeyToList(const Ref<OwlKeyGemComponent>& key);
    void DeleteKeyFromList(const Ref<OwlKeyGemComponent>& key);
    /// Selects a cage when none is; none when no cage is left.
    Ref<OwlGemComponent> GetActiveOwl();
    void SelectNewActiveOwl();
    Ref<OwlGemComponent> selectedOwl() const { return currentSelectedOwl; }
    void OwlKeyOnCrush(const Ref<OwlKeyGemComponent>& key, const TweenSettings& tweenSettings);
    /// The lives that the listed cages still miss, without the keys on their way.
    int GetNeededKeys() const;
    int flyingKeys() const { return totalCurrentFlyingOwlKeys; }

private:
    Routine LaunchKeyAnimation(Ref<GemController> key, TweenSettings tweenSettings);
    void IncreaseFlyingKeysCount(const Ref<OwlGemComponent>& cage);
    void DecreaseFlyingKeysCount(const Ref<OwlGemComponent>& cage);
    void DeleteOwlCageFromListIfNeed(const Ref<OwlGemComponent>& cage);
    void MakeDamageToCageFromKey(const Ref<OwlGemComponent>& cage);

    /// The highest priority first.
    std::map<int, std::vector<Ref<OwlGemComponent>>, std::greater<>> listOfOwls;
    std::vector<Ref<OwlKeyGemComponent>> listOfOwlKeys;
    Ref<OwlGemComponent> currentSelectedOwl;
    int totalCurrentFlyingOwlKeys = 0;
};
}
