/*
 * Reads the tips from the current locale's bundle and shows a few of them in rotation. Init loads
 * the list, puts back the tip that was last on show, and starts DisplayHints, which draws a random
 * selection once and repeats it. The static currentTag carries the last tip's tag from one viewer
 * to the next.
 */
#include "boot/screens/LoadingHintViewer.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "core/util/CollectionsFunctions.h"
#include "engine/describe/Description.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"

#include <algorithm>
#include <pugixml.hpp>

namespace game
{
void LoadingHintViewer::Describe(Description<LoadingHintViewer>& d)
{
    d.Field("timeForHint", &LoadingHintViewer::timeForHint);
    d.Field("maxHintsAtOneTime", &LoadingHintViewer::maxHintsAtOneTime);
}

std::vector<LoadingHintViewer::Hint> LoadingHintViewer::ParseHints(const std::string& xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    std::vector<Hint> hints;
    for (const pugi::xpath_node& found : document.select_nodes("//Hint"))
    {
        const pugi::xml_node hint = found.node();
        // A condition that is missing or unknown becomes None, so such a hint is shown to
        // everybody.
        hints.push_back({hint.attribute("tag").as_int(), hint.text().get(),
                         ParseEnum<HintCondition>(hint.attribute("condition").value()).value_or(HintCondition::None)});
    }
    return hints;
}

void LoadingHintViewer::Init()
{
    hintText = GetComponent<Text>();
    if (AssetBundlesManager::isInstantiated())
        if (const auto file = AssetBundlesManager::instance()->LoadResource<TextAsset>(
                LocaleController::instance().GetCurrentLocale(), "MainLoadingHints", false))
            hintList = ParseHints(file->text);
    // Needs the list to be filled already. At the first start the tag is -1, and unless a hint has
    // that tag the line is empty.
    SetHint(currentTag);
    StartCoroutine(DisplayHints());
}

void LoadingHintViewer::SetHint(int tag)
{
    const auto hint = std::ranges::find(hintList, tag, &Hint::tag);
    hintText->text = hint == hintList.end() ? "" : hint->text;
    // A tag without a text leaves currentTag as it was, so the place is not lost.
    if (!hintText->text.empty())
        currentTag = tag;
}

// Returns fewer than count when too few hints meet their condition, and perhaps none.
std::vector<LoadingHintViewer::Hint> LoadingHintViewer::GetRandomHints(int count) const
{
    std::vector<Hint> drawn;
    for (Hint& hint : CollectionsFunctions::Shuffle(hintList, Random::Looks()))
        if (std::ssize(drawn) < count && IsSatisfyToCondition(hint.hintCondition))
            drawn.push_back(std::move(hint));
    return drawn;
}

Routine LoadingHintViewer::DisplayHints()
{
    if (hintList.size() == 1)
        hintText->text = hintList.front().text;
    if (hintList.size() <= 1)
        co_return;
    // A tip carried over has already been read for a while, so it gets a quarter of the time: 1.25
    // seconds of the default 5.
    if (currentTag >= 0)
        co_await Seconds(timeForHint / 4.0f);
    const std::vector<Hint> selection = GetRandomHints(maxHintsAtOneTime);
    while (true)
    {
        for (const Hint& hint : selection)
        {
            currentTag = hint.tag;
            hintText->text = hint.text;
            co_await Seconds(timeForHint);
        }
        // With an empty selection this is the loop's only wait; without it the coroutine would
        // never give the frame back.
        co_await NextFrame();
    }
}
}

template class engine::Registered<game::LoadingHintViewer>;
