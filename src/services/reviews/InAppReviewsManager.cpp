/*
 * Runs one request for a rating as a chain of coroutines that report through a shared result
 * holder. The manager picks a controller, awaits it, turns to the game's window if the answer is
 * Unsupported, and then records the level. The store controller itself awaits its library twice,
 * first for the review information and then for the sheet.
 */
#include "services/reviews/InAppReviewsManager.h"

#include "core/log/Logger.h"
#include "services/reviews/ReviewsConfig.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
class AbsentStoreReviewLibrary final : public StoreReviewLibrary
{
public:
    Routine RequestReviewFlow(std::shared_ptr<std::string> errorCode, std::shared_ptr<bool> information) override
    {
        *errorCode = "PlayStoreNotFound";
        *information = false;
        co_return;
    }
    Routine LaunchReviewFlow(std::shared_ptr<std::string> errorCode) override
    {
        *errorCode = "PlayStoreNotFound";
        co_return;
    }
};
}

std::shared_ptr<StoreReviewLibrary> StoreReviewLibrary::MakeAbsent()
{
    return std::make_shared<AbsentStoreReviewLibrary>();
}

Routine AndroidInAppReviewsController::TryShow(ReviewResultHolder result)
{
    // The library outlives this controller's replacement while its calls run.
    const auto library = reviewManager;
    if (!hasReviewInfo)
    {
        const auto error = std::make_shared<std::string>();
        const auto information = std::make_shared<bool>(false);
        co_await library->RequestReviewFlow(error, information);
        if (!error->empty())
        {
            Logger::LogError(*error);
            result->Object = InAppReviewResult::UnknownError;
        }
        else
        {
            hasReviewInfo = *information;
            result->Object = InAppReviewResult::NoError;
        }
    }
    // A failed request ends here with the error already in the holder, so no sheet is launched
    // without review information.
    if (result->Object != InAppReviewResult::NoError)
        co_return;
    const auto error = std::make_shared<std::string>();
    co_await library->LaunchReviewFlow(error);
    // The information serves a single launch. It is dropped on success and failure alike, so the
    // next call requests it again.
    hasReviewInfo = false;
    if (!error->empty())
    {
        Logger::LogError("LaunchCoroutine: " + *error);
        result->Object = InAppReviewResult::UnknownError;
    }
    else
        result->Object = InAppReviewResult::NoError;
}

Routine AppleInAppReviewsController::TryShow(ReviewResultHolder result)
{
    result->Object = InAppReviewResult::Unsupported;
    co_return;
}

Routine DefaultInAppReviewsController::TryShow(ReviewResultHolder result)
{
    result->Object = InAppReviewResult::NoError;
    // The routine does not wait for the window: NoError means that it was launched, not that the
    // player gave a rating.
    WindowManager::instance()->LaunchEstimateGameView();
    co_return;
}

InAppReviewsManager& InAppReviewsManager::instance()
{
    static InAppReviewsManager manager;
    return manager;
}

Routine InAppReviewsManager::TryShow(ReviewResultHolder result)
{
    // The controllers write to the holder without a null check, so one must exist before they run.
    return ShowCoroutine(result ? result : std::make_shared<CoroutineResult<InAppReviewResult>>());
}

Routine InAppReviewsManager::ShowCoroutine(ReviewResultHolder result)
{
    // This is a reference to the manager's field, so a controller put in below also stays for
    // later calls.
    auto& controller = instance().controller;
    if (!controller)
    {
        Logger::LogError("controller is null");
        controller = std::make_shared<DefaultInAppReviewsController>();
    }
    if (!ReviewsConfig::instance().enableAndroidInAppReviews)
        controller = std::make_shared<DefaultInAppReviewsController>();
    // The copy keeps the controller alive through the wait, even if the public field is replaced
    // meanwhile.
    const auto asking = controller;
    co_await asking->TryShow(result);
    if (result->Object == InAppReviewResult::Unsupported)
    {
        const auto ownWindow = std::make_shared<DefaultInAppReviewsController>();
        co_await ownWindow->TryShow(result);
    }
    ReviewsConfig::SetLastLevelWhenEstimateShown(PlayingData::instance().currentLevel());
}
}
