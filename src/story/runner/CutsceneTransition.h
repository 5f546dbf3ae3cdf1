#pragma once

#include "core/Game.h"

#include <string>

namespace game
{

/// How an opening cutscene is entered.
enum class TransitionType
{
    None,
    /// The characters fade out and back in.
    Alpha,
    Blackout,
    /// A black screen with a localised text on it.
    BlackoutWithText
};

/// An opening cutscene and the transition that leads into it. Missions, cutscene nodes and days carry one.
struct CutsceneTransitionInfo
{
    static void Describe(Description<CutsceneTransitionInfo>& d);

    static constexpr int defaultTextSize = 120;

    CutsceneTransitionInfo() = default;
    CutsceneTransitionInfo(AssetRef<Template> cutscene, TransitionType type, std::string textTag = {})
        : cutsceneToTransition(std::move(cutscene)), transitionType(type), blackoutTextLocaleTag(std::move(textTag))
    {
    }

    AssetRef<Template> cutsceneToTransition;
    TransitionType transitionType = TransitionType::None;
    /// Between the entering transition and the cutscene.
    float pauseBetweenTransitionDuration = 0.0f;
    std::string blackoutTextLocaleTag;
    int blackoutTextSize = defaultTextSize;
    float appearDuration = 1.0f;
    float textAppearDuration = 1.0f;
    float disappearDuration = 1.0f;
    bool showTransitionEvenIfCutsceneIsNull = false;
};

}
