/*
 * Reads what a surprise box may hide and runs its opening. InputParameters fills items, from which
 * SurpriseBoxGemComponent picks; Init finds that component, and CrushCoroutine relies on it to let
 * the hidden gem out before the box is destroyed.
 */
#include "covers/surprise/SurpriseBoxController.h"

#include "boot/bundles/Bundles.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "core/util/StringFunctions.h"
#include "covers/base/BlockerEffects.h"
#include "covers/surprise/SurpriseBoxGemComponent.h"
#include "covers/surprise/SurpriseBoxTileMap.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
std::string SurpriseBoxController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::surprise_box();
}

std::vector<std::string> SurpriseBoxController::SplitParameters(const std::string& text)
{
    using namespace StringFunctions;
    if (text.empty())
        return {};
    // A space becomes a separator too, so "a; b" turns into a, an empty entry and b.
    return Split(ReplaceAll(ReplaceAll(std::string(Trim(text)), "\"", ""), " ", ";"), ';');
}

std::vector<int> SurpriseBoxController::InputChances(const SurpriseBoxTileMap& record)
{
    std::vector<int> chances;
    for (const std::string& entry : SplitParameters(record.elementsChances))
    {
        const auto chance = StringFunctions::ParseNumber<int>(entry);
        if (!chance && !entry.empty())
            Logger::LogError(fmt::format("Не удалось преобразовать {0} в int!", entry));
        // An entry that is no number still takes its place with a chance of 0, which keeps the
        // chances in step with the names: "10; 20" gives 10, 0, 20. Empty entries do so without an
        // error.
        chances.push_back(chance.value_or(0));
    }
    return chances;
}

void SurpriseBoxController::InputParameters(const SurpriseBoxTileMap& record)
{
    items = ChancedItemsWrapper<std::string>{SplitParameters(record.possibleElements), InputChances(record)}.Wrap();
}

bool SurpriseBoxController::Init(bool anyway, bool useLaunchAnimation)
{
    BlockerEffects::Prepare(effectsKind);
    logicComponent = TryGetGemComponent<SurpriseBoxGemComponent>(true);
    return GemController::Init(anyway, useLaunchAnimation);
}

void SurpriseBoxController::SetMask()
{
    mask = GetComponentInChildren<SpriteMask>();
}

Routine SurpriseBoxController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    constexpr float secondsUntilOpen = 0.2f;
    BeforeCrushActions();
    co_await PauseBetweenHits(type);
    SoundManager::instance()->PlayCrackSurpriseBox();
    Destroying(type);
    co_await Presentation::Pause(secondsUntilOpen);
    logicComponent->StartReleaseOfAbsorbedGem();
    // The box waits for its own animation before it finishes the release.
    co_await Presentation::Look(While([this] { return animated(); }));
    logicComponent->FinishReleaseOfAbsorbedGem();
    AfterCrushActions();
    Counters::instance()->surpriseBoxes().AddCrush(1);
    // Comes last, since the steps above still use the box and its component.
    Destruct();
}
}

template class engine::Registered<game::SurpriseBoxController>;
