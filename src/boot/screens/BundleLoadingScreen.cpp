/*
 * Drives the loading screen while bundles download, showing smoothed progress, or error texts once
 * the downloads have stopped without success. OnUpdate chooses between the two from the state of
 * the bundle loader. Glide smooths the number, and EnableErrorMode swaps the hint and the loading
 * text for the error part.
 */
#include "boot/screens/BundleLoadingScreen.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/screens/LoadingTexts.h"
#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

namespace game
{
void ErrorPartOnLoadingScreen::Describe(Description<ErrorPartOnLoadingScreen>& d)
{
    d.Field("errorMessages", &ErrorPartOnLoadingScreen::errorMessages);
}

// Each error adds its label, so a repeated error repeats its text, and any kind but the failed
// list reads as needUpdate. Lost bundles add one message, however many there are, and are not
// named.
std::string ErrorPartOnLoadingScreen::GetAllErrorsText(const Errors& errors, const std::vector<std::string>& lostBundles)
{
    LocaleController& texts = LocaleController::instance();
    std::string all;
    for (const AssetBundlesManager::Error error : errors)
        all += texts.GetLabel(error == AssetBundlesManager::Error::CouldNotLoadAssetBundlesList ? "couldNotDownloadAssetBundles"
                                                                                                : "needUpdate");
    if (!lostBundles.empty())
        all += texts.GetLabel("lostBundles") + "\n" + texts.GetLabel("askRelaunch");
    return all;
}

// The text is built only on showing; hiding leaves the old one in place until the next time.
void ErrorPartOnLoadingScreen::SetEnabled(bool enable, const Errors& errors, const std::vector<std::string>& lostBundles)
{
    Owner().SetActive(enable);
    if (enable)
        errorMessages->text = GetAllErrorsText(errors, lostBundles);
}

void BundleLoadingScreen::Describe(Description<BundleLoadingScreen>& d)
{
    d.Inherit<MainLoadingScreen>();
    d.Field("currentProgressUpdateInterval", &BundleLoadingScreen::currentProgressUpdateInterval);
    d.Field("bundleLoadingText", &BundleLoadingScreen::bundleLoadingText);
    d.Field("loadingText", &BundleLoadingScreen::loadingText);
    d.Field("errorPart", &BundleLoadingScreen::errorPart);
}

void BundleLoadingScreen::OnUpdate()
{
    const auto bundles = AssetBundlesManager::instance();
    // With no download running, a successful end leaves the screen as it stands.
    if (!AssetBundlesLoader::hasActiveDownloads)
    {
        if (!bundles->loader->successfully())
            EnableErrorMode(true);
        return;
    }
    // An error during a running download changes nothing yet; the error part appears only when the
    // downloads have stopped.
    if (!bundles->loader->errors.empty())
        return;
    EnableErrorMode(false);
    bundleLoadingText->percentLoading = Glide(bundles->percentLoading());
    SetCount(bundleLoadingText->percentLoading);
}

float BundleLoadingScreen::Glide(float percent)
{
    constexpr float negligible = 0.01f;
    // The comparison is with the last accepted target, so changes too small to count add up until
    // they pass the threshold together.
    if (std::abs(percent - currentProgress) > negligible)
    {
        // On a rise from 20 to 50 the glide starts at 20, and halfway through the interval it
        // gives 35. On a fall from 50 to 30 both ends become 30, so the number drops at once.
        lastProgress = std::min(currentProgress, percent);
        currentProgress = percent;
        timeSinceCurrentProgressUpdate = 0.0f;
    }
    else
        timeSinceCurrentProgressUpdate += Time::Delta();
    // An interval of about zero turns smoothing off and keeps the division below from dividing by
    // zero.
    if (std::abs(currentProgressUpdateInterval) < negligible)
        return currentProgress;
    return Lerp(lastProgress, currentProgress, timeSinceCurrentProgressUpdate / currentProgressUpdateInterval);
}

void BundleLoadingScreen::EnableErrorMode(bool status)
{
    hintCanvasGroup->Owner().SetActive(!status);
    loadingText->Owner().SetActive(!status);
    // The error part and the loader may each be absent; the hint and the loading text are switched
    // regardless.
    if (const auto loader = AssetBundlesManager::instance()->loader; errorPart && loader)
        errorPart->SetEnabled(status, loader->errors, loader->lostRequiredBundles);
}
}

template class engine::Registered<game::ErrorPartOnLoadingScreen>;
template class engine::Registered<game::BundleLoadingScreen>;
