#include "playtest/script/Script.h"

#include "services/reviews/InAppReviewsManager.h"
#include "ui/system/WindowManager.h"

namespace playtest
{
namespace
{
void AskForRating(Script&, Arguments&)
{
    game::WindowManager::instance()->StartCoroutine(game::InAppReviewsManager::instance().TryShow());
}

const Commands serviceCommands{
    {"rating", "", "asks for a rating as the map does at a threshold: the game's own window", AskForRating},
};
}
}
