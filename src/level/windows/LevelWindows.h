#pragma once

#include "core/Game.h"
#include "shop/Advertisements.h"

/// What the windows round a level have in common.
namespace game::LevelWindows
{

/// Leads a player who has given the level up to the next try, or to the map when no life is left for one.
void OfferAnotherTry(int lives, bool byPauseMenu);

/// Starts a rewarded video, whose result reaches the button's owner only while the button exists.
/// When none is ready, a tooltip on the button says so and the answer is false.
bool ShowVideo(const Ref<RectTransform>& button, VideoType type, std::function<void(ShowBannerResult)> onResult);

}
