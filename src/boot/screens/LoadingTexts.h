#pragma once

#include "core/Game.h"

namespace game
{
/// "Loading", followed by one, two and three dots in turn.
class DottedLoadingText final : public Component
{
public:
    static void Describe(Description<DottedLoadingText>& d);
    void OnWake() override { StartCoroutine(CountDots()); }

private:
    Routine CountDots();

    std::string tag;
    float timeUpdate = 1.0f;
    int maxPoints = 3;
};

/// Says what the bundle loader is doing, and how far a download has come.
class BundleLoadingText final : public Component
{
public:
    static void Describe(Description<BundleLoadingText>& d);
    void OnEnable() override;
    void OnUpdate() override;

    float percentLoading = 0.0f;

private:
    std::string StatusLine() const;

    std::string _loadTag;
    std::string _unpackingTag;
    std::string _initializeTag;
    std::string currentText;
};

/// Says which step of how many is being done, and the percentage.
class DetailedLoadingText final : public Component
{
public:
    static void Describe(Description<DetailedLoadingText>& d);
    void OnWake() override;

    void Initialize(std::function<int()> currentIndex, std::function<int()> maxIndex);
    void UpdateText(float percent);

private:
    Ref<Text> textLoading;
    std::string tagBeforeInitialization;
    /// Its text has "{0}" for the step and "{1}" for their number.
    std::string loadingTag;
    std::function<int()> currentIndexDelegate;
    std::function<int()> maxIndexDelegate;
    std::string cachedLocalizedText;
};
}
