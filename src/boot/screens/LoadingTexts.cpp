/*
 * Writes three kinds of loading line: a word with growing dots, the state of the bundle loader,
 * and a step count with a percentage. The first runs by itself as a coroutine, the second asks
 * AssetBundlesManager anew at each update, and the third changes only when its owner calls
 * UpdateText.
 */
#include "boot/screens/LoadingTexts.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "ui/widgets/ProgressBarController.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{
namespace
{
// The labels may not be loaded this early, so a fixed English word stands in for them.
std::string LoadingWord(const std::string& tag)
{
    return LocaleController::instance().areLabelsLoaded ? LocaleController::instance().GetLabel(tag) : "Loading: ";
}
}

void DottedLoadingText::Describe(Description<DottedLoadingText>& d)
{
    d.Field("tag", &DottedLoadingText::tag);
    d.Field("timeUpdate", &DottedLoadingText::timeUpdate);
    d.Field("maxPoints", &DottedLoadingText::maxPoints);
}

Routine DottedLoadingText::CountDots()
{
    const auto textField = GetComponent<Text>();
    // Read once: labels that load later do not change the word of a running line.
    const std::string currentText = LoadingWord(tag);
    // The dots still to come keep their room, unseen, so that the centred word stands still as they appear.
    const auto dotted = [&](int shown) {
        // With maxPoints 3 and one dot shown, two more follow in a fully transparent colour. The
        // max matters when maxPoints is 0: the loop still asks for one dot, and a length of -1
        // would make std::string throw.
        return fmt::format("{}{}<color=#00000000>{}</color>", currentText, std::string(shown, '.'),
                           std::string(std::max(maxPoints - shown, 0), '.'));
    };
    textField->text = dotted(0);
    // With maxPoints 3 the counts run 1, 2, 3, 1 and so on; the bare word is seen only at the
    // start.
    for (int countPoints = 1;; countPoints = countPoints < maxPoints ? countPoints + 1 : 1)
    {
        co_await RealSeconds(timeUpdate);
        textField->text = dotted(countPoints);
    }
}

void BundleLoadingText::Describe(Description<BundleLoadingText>& d)
{
    d.Field("_loadTag", &BundleLoadingText::_loadTag);
    d.Field("_unpackingTag", &BundleLoadingText::_unpackingTag);
    d.Field("_initializeTag", &BundleLoadingText::_initializeTag);
}

void BundleLoadingText::OnEnable()
{
    currentText = LoadingWord(_loadTag);
    // Writes the line at once, so that no old text shows until the first update.
    OnUpdate();
}

void BundleLoadingText::OnUpdate()
{
    GetComponent<Text>()->text = StatusLine();
}

std::string BundleLoadingText::StatusLine() const
{
    using Phase = AssetBundlesManager::Phase;
    const auto bundles = AssetBundlesManager::instance();
    const Phase phase = bundles->currentPhase();
    if (phase == Phase::Initialization)
        return LoadingWord(_initializeTag);
    if (phase == Phase::Unpacking || phase == Phase::Loading)
        return LoadingWord(_unpackingTag);
    // Counts the bundle in progress, not the finished ones: with 2 of 5 ready it says (3/5). When
    // all 5 are ready, min keeps it at (5/5) instead of (6/5).
    const int count = bundles->countBundlesToDownload();
    return fmt::format("{} ({}/{}): {}", currentText, std::min(bundles->readyDownloadedBundles() + 1, count), count,
                       ProgressBarController::GetProgressString(percentLoading));
}

void DetailedLoadingText::Describe(Description<DetailedLoadingText>& d)
{
    d.Field("textLoading", &DetailedLoadingText::textLoading);
    d.Field("tagBeforeInitialization", &DetailedLoadingText::tagBeforeInitialization);
    d.Field("loadingTag", &DetailedLoadingText::loadingTag);
}

void DetailedLoadingText::OnWake()
{
    textLoading->text = tagBeforeInitialization.empty() ? "" : LocaleController::instance().GetLabel(tagBeforeInitialization);
}

// Has to come before UpdateText, which does nothing without both delegates. The line is empty in
// between.
void DetailedLoadingText::Initialize(std::function<int()> currentIndex, std::function<int()> maxIndex)
{
    currentIndexDelegate = std::move(currentIndex);
    maxIndexDelegate = std::move(maxIndex);
    cachedLocalizedText = LocaleController::instance().GetLabel(loadingTag);
    textLoading->text.clear();
}

void DetailedLoadingText::UpdateText(float percent)
{
    // The pattern is known only at run time, hence fmt::runtime; a malformed label throws here.
    // "Step {0} of {1}" with 2 and 7 begins the line with "Step 2 of 7: ".
    if (currentIndexDelegate && maxIndexDelegate)
        textLoading->text = fmt::format(fmt::runtime(cachedLocalizedText), currentIndexDelegate(), maxIndexDelegate()) + ": " +
                            ProgressBarController::GetProgressString(percent);
}
}

template class engine::Registered<game::DottedLoadingText>;
template class engine::Registered<game::BundleLoadingText>;
template class engine::Registered<game::DetailedLoadingText>;
