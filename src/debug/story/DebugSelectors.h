#pragma once

#include "core/Game.h"
#include "events/GameEvent.h"

namespace engine
{
class Button;
}

namespace game
{
class Chapter;
class DebugScrollScriptController;

/// The story player's walk through every chapter and day of the story; it lists the missions of the day it stands on.
class DebugChaptersDaysSelector final : public Component
{
public:
    static void Describe(Description<DebugChaptersDaysSelector>& d);
    /// The finish picture's name in words, or "Chapter" and the number.
    static std::string GetHumanChapterName(const Chapter* chapter);
    /// A day's number as the player's texts write it ("Day 3" in English), or in English where they lack the label.
    static std::string DayName(int number);

    void Init(const Ref<DebugScrollScriptController>& player) { controller = player; }
    /// The first day of that number in the story; another number leaves the choice as it was.
    void LoadDay(int dayNumber);
    void RefreshSelector(bool refreshController);
    /// From the last chapter to the first.
    void NextChapter();
    /// From the first chapter to the last.
    void PreviousChapter();
    /// Round within the chapter.
    void NextDay() { StepDay(1); }
    void PreviousDay() { StepDay(-1); }

    const AssetRef<Chapter>& chapter() const { return currentChapter; }
    int dayIndex() const { return currentChapterDayIndex; }

private:
    void StepDay(int step);
    void ChooseChapter(int number, int fallbackNumber);

    Ref<Text> textChapterName;
    Ref<Text> textDayName;
    Ref<DebugScrollScriptController> controller;
    AssetRef<Chapter> currentChapter;
    int currentChapterDayIndex = 0;
};

/// A row of the story player that force-starts or finishes one limited-time event.
class DebugEventRow final : public Component
{
public:
    static void Describe(Description<DebugEventRow>& d);
    /// The events whose settings the content holds, in their order.
    static std::vector<GameEvent> KnownEvents();

    void OnWake() override;
    void OnDestroy() override;
    void Init(GameEvent event, const Ref<DebugScrollScriptController>& player);
    /// Only says that finishing is the way.
    void CompleteEvent();
    /// Finishes the event and closes the player.
    void FinishEvent();

private:
    Ref<Button> startButton;
    Ref<Button> completeButton;
    Ref<Button> finishButton;
    Ref<Text> text;
    GameEvent eventName = GameEvent::MagicForBeginners;
    Ref<DebugScrollScriptController> controller;
};

}
