#pragma once

#include "boot/start/GameConfig.h"
#include "core/Game.h"

#include <memory>
#include <vector>

namespace game
{
class LocationMapController;
class MenuSelect;

/// One lesson of the map: when it may start, and the guided steps that it runs.
class LocationMapTutorial : public SettingsAsset, public std::enable_shared_from_this<LocationMapTutorial>
{
public:
    static void Describe(Description<LocationMapTutorial>& d);

    /// Its level, last mission and variable all hold; right after a mission only when it allows that.
    bool CanLaunchTutorial(bool afterMission) const;
    virtual Routine Launch(Ref<LocationMapController> locationMap) = 0;

    bool useLevel = false;
    int neededLevel = 0;
    bool useLastMission = false;
    MissionNodeIdHolder neededLastMission;
    bool useGlobalVariable = false;
    std::string neededGlobalVariable;
    bool canLaunchAfterMission = false;
    /// The game has no content editor, where this would start the lesson whatever its conditions.
    bool forceRunInEditor = false;
};

/// Teaches the play button, and then the play button of the play window.
class TutorialPlayButton final : public LocationMapTutorial
{
public:
    static void Describe(Description<TutorialPlayButton>& d);

    Routine Launch(Ref<LocationMapController> locationMap) override;
    Routine TrainingPlayClick(Ref<LocationMapController> locationMap);
    Ref<SceneObject> CratePlayButtonTraining(const LocationMapController& locationMap) const;
    Ref<SceneObject> CreatePlayClickTraining() const;

    /// Seconds between the end of the lesson and the next one of the list.
    static constexpr float restSeconds = 5.0f;

    AssetRef<Template> playButtonTrainingPrefab;
    AssetRef<Template> playClickTrainingPrefab;
};

/// Teaches picking a variant in the variant menu, and then confirming it.
class TutorialSelectItem final : public SettingsAsset, public std::enable_shared_from_this<TutorialSelectItem>
{
public:
    static void Describe(Description<TutorialSelectItem>& d);

    Routine Launch(Ref<LocationMapController> locationMap, Ref<MenuSelect> menu);
    Routine TrainingSelectApply(Ref<LocationMapController> locationMap, Ref<MenuSelect> menu);
    Ref<SceneObject> CreateSelectButtonTraining(const Ref<SceneObject>& parent) const;

    AssetRef<Template> selectButtonTrainingPrefab;
};

/// The map's lessons in the order that they are tried.
class LocationMapTutorials final : public SettingsAsset, public std::enable_shared_from_this<LocationMapTutorials>
{
public:
    static void Describe(Description<LocationMapTutorials>& d);

    /// Runs, one after another, every lesson whose conditions hold when its turn comes.
    Routine LaunchTutorialsIfNeed(Ref<LocationMapController> locationMap, bool afterMission);
    Routine LaunchTutorialSelectItem(Ref<LocationMapController> locationMap, Ref<MenuSelect> menu);

    AssetRef<TutorialSelectItem> tutorialSelectItem;
    std::vector<AssetRef<LocationMapTutorial>> tutorials;
};

}
