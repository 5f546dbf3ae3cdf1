/*
 * Gives resting fog some movement during play. Init starts one endless loop, which waits for play
 * and then for a random calm, draws a few tiles and stirs them in a coroutine of their own, so the
 * next calm does not wait for the batch. Tiles join through AddToList and stay listed, so each
 * draw filters a copy of the list.
 */
#include "covers/fog/FogOnLevelEffectLauncher.h"

#include "core/services/Presentation.h"
#include "covers/fog/FogController.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
constexpr float shortestCalm = 3.0f;
constexpr float longestCalm = 10.0f;
constexpr float longestGapBetweenWisps = 0.5f;
constexpr std::size_t tilesPerWisp = 3;

bool IsLevelInPlay()
{
    const auto status = SceneController::Status();
    return status && status->isReady() && !status->isEnd() && !status->isStopped() && !status->isFrozen() &&
           !status->isBlocked() && !status->isPause();
}
}

void FogOnLevelEffectLauncher::AddToList(const Ref<FogController>& fog)
{
    if (std::ranges::find(fogTiles, fog) == fogTiles.end())
        fogTiles.push_back(fog);
}

Routine FogOnLevelEffectLauncher::WaitAndLaunchEffects()
{
    while (true)
    {
        co_await Until(IsLevelInPlay);
        co_await Seconds(Random::Looks().Range(shortestCalm, longestCalm));
        // Asked again, for play may have stopped during the calm. Seven listed tiles give 7 / 3 =
        // 2 wisps; two tiles give 0, which is raised to 1.
        if (IsLevelInPlay() && !Presentation::silent())
            StartCoroutine(AsyncStartEffects(GetRandomFog(std::max<std::size_t>(1, fogTiles.size() / tilesPerWisp))));
    }
}

Routine FogOnLevelEffectLauncher::AsyncStartEffects(Tiles fogs)
{
    for (const auto& fog : fogs)
    {
        // Time passes between wisps, so a tile may have gone since it was drawn.
        if (!fog)
            continue;
        fog->PlayCalm();
        co_await Seconds(Random::Looks().Range(0.0f, longestGapBetweenWisps));
    }
}

FogOnLevelEffectLauncher::Tiles FogOnLevelEffectLauncher::GetRandomFog(std::size_t count) const
{
    Tiles available = fogTiles;
    std::erase_if(available, [](const auto& fog) { return !fog || !fog->CanBeCountedAsNeighbour(false); });
    Tiles chosen;
    while (chosen.size() < count && !available.empty())
    {
        const auto pick = available.begin() + Random::Looks().Index(available.size());
        chosen.push_back(*pick);
        available.erase(pick);
    }
    return chosen;
}
}
