#pragma once

#include "core/Game.h"
#include "core/frame/Waits.h"

#include <memory>
#include <string>

namespace game
{
enum class InAppReviewResult
{
    UnknownError = 0,
    Unsupported = 1,
    NoError = 2
};
using ReviewResultHolder = std::shared_ptr<CoroutineResult<InAppReviewResult>>;

/// The store's library of review sheets: one call asks for a review flow, the next shows it. Each answers an error code,
/// empty for success. This desktop game has no store, so its library answers every request with an error.
class StoreReviewLibrary : public std::enable_shared_from_this<StoreReviewLibrary>
{
public:
    virtual ~StoreReviewLibrary() = default;
    /// An empty code, with the flow's information, or the error's name.
    virtual Routine RequestReviewFlow(std::shared_ptr<std::string> errorCode, std::shared_ptr<bool> information) = 0;
    virtual Routine LaunchReviewFlow(std::shared_ptr<std::string> errorCode) = 0;

    static std::shared_ptr<StoreReviewLibrary> MakeAbsent();
};

/// One way of asking for a rating.
class BaseInAppReviewsController : public std::enable_shared_from_this<BaseInAppReviewsController>
{
public:
    virtual ~BaseInAppReviewsController() = default;
    virtual Routine TryShow(ReviewResultHolder result) = 0;
};

/// The store's own sheet: asked for, then shown.
class AndroidInAppReviewsController final : public BaseInAppReviewsController
{
public:
    explicit AndroidInAppReviewsController(std::shared_ptr<StoreReviewLibrary> library = StoreReviewLibrary::MakeAbsent())
        : reviewManager(std::move(library))
    {
    }
    Routine TryShow(ReviewResultHolder result) override;

private:
    std::shared_ptr<StoreReviewLibrary> reviewManager;
    bool hasReviewInfo = false;
};

/// The other platform answers that it has no such sheet.
class AppleInAppReviewsController final : public BaseInAppReviewsController
{
public:
    Routine TryShow(ReviewResultHolder result) override;
};

/// The game's own rating window.
class DefaultInAppReviewsController final : public BaseInAppReviewsController
{
public:
    Routine TryShow(ReviewResultHolder result) override;
};

/// Asks the player for a rating when the map's queued event runs: through the store's sheet where the settings allow
/// it, otherwise, or where the platform has none, through the game's own window.
class InAppReviewsManager
{
public:
    static InAppReviewsManager& instance();

    /// A new holder is made when none is given. Whatever the outcome, the current level is noted as the last asked.
    Routine TryShow(ReviewResultHolder result = nullptr);

    std::shared_ptr<BaseInAppReviewsController> controller = std::make_shared<AndroidInAppReviewsController>();

private:
    static Routine ShowCoroutine(ReviewResultHolder result);
};
}
