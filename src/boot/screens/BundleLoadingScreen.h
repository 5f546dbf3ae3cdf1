#pragma once

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/screens/MainLoadingScreen.h"

namespace game
{
class BundleLoadingText;

/// The block of the download screen that says what has gone wrong.
class ErrorPartOnLoadingScreen final : public Component
{
public:
    using Errors = std::vector<AssetBundlesManager::Error>;

    static void Describe(Description<ErrorPartOnLoadingScreen>& d);
    static std::string GetAllErrorsText(const Errors& errors, const std::vector<std::string>& lostBundles);

    void SetEnabled(bool enable, const Errors& errors, const std::vector<std::string>& lostBundles);

private:
    Ref<Text> errorMessages;
};

/// Covers the download of the bundles; its bar is the download's, not the main loading's.
class BundleLoadingScreen final : public MainLoadingScreen
{
public:
    static void Describe(Description<BundleLoadingScreen>& d);
    void OnWake() override { EnableErrorMode(false); }
    void OnStart() override { SetCount(0.0f); }
    void OnUpdate() override;

    void EnableErrorMode(bool status);
    void SetCount(float progress) { SetProgress(progress); }
    /// The advice to find a faster connection.
    const Ref<CanvasGroup>& GetHintCanvasGroup() const { return hintCanvasGroup; }

private:
    /// Takes the download's percentage, and gives the one to show: it glides up, and jumps down.
    float Glide(float percent);

    float currentProgress = 0.0f;
    float lastProgress = 0.0f;
    float timeSinceCurrentProgressUpdate = 0.0f;
    float currentProgressUpdateInterval = 0.5f;
    Ref<BundleLoadingText> bundleLoadingText;
    Ref<Text> loadingText;
    Ref<ErrorPartOnLoadingScreen> errorPart;
};
}
