#pragma once

#include "core/Game.h"
#include "engine/platform/TimeSpan.h"
#include "story/missions/NodeRefs.h"
#include "story/runner/RewindSettings.h"

#include <functional>

namespace engine
{
class Button;
class Toggle;
class Image;
}

namespace game
{
class DebugScrollScriptController;
class DebugWindowsList;
class DebugFunctionsList;
class DebugChaptersDaysSelector;
class DebugEventRow;
class MouseCameraController;

/// One mission of the day in the testers' story player: play its cutscenes alone, rewind the story up to it, or up to a stage.
class DebugScrollScriptElement final : public Component
{
public:
    static void Describe(Description<DebugScrollScriptElement>& d);

    void OnWake() override;
    void LoadMission(const Ref<DebugScrollScriptController>& controller, MissionNodePtr mission,
                     std::function<TypesOfSkip()> skipGetter);

    /// The digits that open the name of the first stage's cutscene, or else the mission's id.
    static std::string IdText(const MissionNode& mission);
    static bool IsLastMission(const MissionNode& mission);
    static bool IsLastMissionInDebug(const MissionNode& mission);

    /// Closes the player, and plays every stage of the mission as cutscenes, apart from the story's order.
    void ButtonPlayOnClick();
    /// Closes the player, and rewinds the story to the mission's start; nothing for a completed mission.
    void ButtonRewindToOnClick();
    /// Rewinds up to and through one stage, and leaves the player open.
    void ButtonStageOnClick(int stageIndex);

    const MissionNodePtr& shownMission() const { return mission; }

private:
    std::shared_ptr<RewindSettings> Rewind(bool includeMission) const;

    Ref<Text> textMissionName;
    Ref<Toggle> toggleCompleted;
    Ref<RectTransform> containerStages;
    Ref<Button> buttonStagePrefab;
    Ref<Button> buttonPlay;
    Ref<Button> buttonRewindTo;
    Ref<Image> elementBackground;
    Color defaultBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color lastMissionBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color lastMissionInDebugBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color lastMissionInBothBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<RectTransform> rectTransform;
    std::function<TypesOfSkip()> skipGetter;
    MissionNodePtr mission;
    Ref<DebugScrollScriptController> controller;
};

/// The map's debug panel from which a tester drives the story: the missions of a day, the speed of their cutscenes, the
/// days and chapters, a new game that keeps the clock's offset, and the event, window and function lists. While it is open
/// the camera is held and a running cutscene waits.
class DebugScrollScriptController final : public Component
{
public:
    static constexpr int firstRowY = -25;
    static constexpr int rowStep = 65;
    static constexpr int rowHeight = 80;
    static constexpr int extraHeight = 240;

    static void Describe(Description<DebugScrollScriptController>& d);
    static TypesOfSkip NextSkip(TypesOfSkip skip);

    void OnWake() override;
    void OnDestroy() override;

    void Init();
    void LoadSctipts(int day);
    void AddScript(MissionNodePtr mission);
    void SetEvents();
    void ChangeSpeed();
    /// A new game, which keeps the clock's offset saved before it.
    void NewGame();
    void ShowTiles();
    /// Writes over every cell of the map its place, its blocks and the figures on it, or takes that away again.
    void ShowCellsData();
    void SwitchTouchMove();
    void ShowEvents();
    void ShowWindows();
    void ShowFunctions();
    void Next();
    void Prev();
    void Close();

    TypesOfSkip skip = TypesOfSkip::Instantly;
    int currentDay = 0;
    std::vector<Ref<DebugScrollScriptElement>> rows() const;

private:
    void PauseLocation();
    void UnpauseLocation();
    Routine WaitForStartCutsceneAndPause(TimeSpan savedOffset);
    static void Flip(const Ref<SceneObject>& object);

    Ref<DebugScrollScriptElement> scriptElement;
    Ref<RectTransform> content;
    Ref<DebugEventRow> EventRowPrefab;
    Ref<SceneObject> EventRowContainer;
    Ref<Text> dayText;
    Ref<Text> speedButtonText;
    Ref<Button> buttonEvents;
    Ref<Button> buttonWindows;
    Ref<Button> buttonFunctions;
    /// Optional: hidden when no area has walkable cells to show.
    Ref<Button> buttonTiles;
    /// Optional: hidden when no area has cells.
    Ref<Button> buttonCells;
    Ref<DebugWindowsList> windowsList;
    Ref<DebugFunctionsList> functionsList;
    Ref<DebugChaptersDaysSelector> chaptersDaysSelector;
    int yPosition = firstRowY;
    bool paused = false;
    /// The camera that it holds; a new game brings another, which it leaves alone.
    Ref<MouseCameraController> blockedCamera;
};

}
