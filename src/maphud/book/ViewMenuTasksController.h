#pragma once

#include "core/services/EventManager.h"
#include "maphud/book/ViewMenuTaskBaseController.h"
#include "story/missions/NodeRefs.h"

#include <any>

namespace game
{
class MissionController;
class ProgressBarTasksController;
enum class ShowBannerResult;

/// The book's page of tasks: a card for each open mission, the day's progress bar, and a card when the story has nothing
/// more for now. Cards fly in as missions open and out as they are completed.
class ViewMenuTasksController final : public ViewMenuTaskBaseController
{
public:
    static void Describe(Description<ViewMenuTasksController>& d);

    /// Whence cards fly in, until the view knows its canvas's width.
    static constexpr float defaultStartCardPositionX = 2000.0f;

    void OnDestroy() override;

    /// At a day's end the book also waits for its bar to fill, so that the day's chest leaves a full bar.
    bool isWait() const override;
    bool waitMissionComplete() const { return waitMissionsToCompleteCount > 0; }
    void Instantiate() override;
    void RefreshCardPositions() override;
    /// The day's progress, without animation.
    void SetProgress();
    void InitMissions();
    void AddAdvertisementCardIfNeed(bool endContent);
    void AddCoinAdvertisement();
    Routine ShowNoContentMessageCard();

    void OnAddMission(MissionNodePtr mission);
    void OnCompleteMission(int missionId);
    void OnAddProgress(int missionId);
    void OnAddStage(int previousStage, int stage);
    void OnAddDay(int previousStage, int stage);
    void OnAdvertisementResult(ShowBannerResult result);

    Routine AddItemWithAnimation(Ref<SceneObject> cloneItemTask, Ref<SceneObject> content, int count, float time, float width);
    Routine CompleteTaskWithAnimation(Ref<SceneObject> cloneItemTask, Ref<SceneObject> content, float time, bool isFirst);
    Routine AppearCards() override { return InternalAppearCards(false); }
    Routine InternalAppearCards(bool ignoreProgressBar);
    Routine DisappearCards() override;
    Routine AppearCard(Ref<RectTransform> card) override;
    Routine DisappearCard(Ref<RectTransform> card) override;
    Routine DisappearSecondCard(Ref<RectTransform> card);

    /// "TaskCard".
    AssetRef<Template> itemTaskPref;
    /// The card of a story that has nothing more yet, and of one told to its end.
    AssetRef<Template> noContentMessageCardPref;
    AssetRef<Template> storyEndCardPref;
    /// "AdvertisementCard" of the interface bundle when none is set.
    AssetRef<Template> advertisementCardPref;
    Ref<ProgressBarTasksController> progressBarController;
    Ref<CanvasGroup> progressBarGroup;

private:
    /// A card made for the mission and bound to the book, still unplaced.
    Ref<MissionController> MakeCard(const MissionNodePtr& mission);
    void OnAddMissionEvent(const std::any& argument);
    void OnCompleteMissionEvent(const std::any& argument);
    void OnAddProgressEvent(const std::any& argument);
    void OnAddStageEvent(const EventManager::EventArguments& arguments);
    void OnAddDayEvent(const EventManager::EventArguments& arguments);

    bool subscribed = false;
    Ref<CanvasGroup> noContentMessageCardGroup;
    float startCardPositionX = defaultStartCardPositionX;
    int waitMissionsToCompleteCount = 0;
    bool waitAddNewTask = false;
    /// The anchor of the advert card's tooltip.
    Ref<RectTransform> buttonAdvertisement;
    RoutineHandle showingNoContentCoroutine;
};

}
