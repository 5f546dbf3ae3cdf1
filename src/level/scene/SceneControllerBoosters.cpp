/*
 * Turns activated boosters, assistant wins and bought specials into special gems on the current
 * board. Each route ends up with a list of kinds, picks a random ordinary gem that is not a level
 * goal for each kind, and puts the special in its cell. The usual path empties the cell first and
 * fills it after CreateBoosterDuration, in a coroutine of its own, so callers wait for that time
 * before going on. TryGenerateBonusBooster swaps the gem at once. Results of awaited routines come
 * back through shared result objects.
 */
#include "level/scene/SceneController.h"

#include "board/boosters/BoostersManager.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "effects/gems/GemEffectParticleSystem.h"
#include "engine/math/Random.h"
#include "events/assistant/AssistantStartLevelCanvas.h"
#include "events/assistant/MagicAssistantSettings.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/status/SceneStatusController.h"
#include "state/GameState.h"

namespace game
{

namespace
{

constexpr float secondsBetweenSpecials = 0.3f;
constexpr float secondsAfterBoosters = 1.0f;
constexpr float boosterEffectLingerSeconds = 2.0f;
constexpr float boosterEffectDepth = -1.0f;

// Stripped is only a placeholder for a line special here; ChooseLineDirection settles it as
// horizontal or vertical when the special is placed.
std::vector<KindBomb> SpecialsOfBooster(Boosters booster)
{
    switch (booster)
    {
    case Boosters::Booster1:
        return {KindBomb::Stripped, KindBomb::Wrapped};
    case Boosters::Booster2:
        return {KindBomb::Colour};
    case Boosters::Booster3:
        return {KindBomb::Dragonfly, KindBomb::Dragonfly};
    default:
        return {KindBomb::Vertical};
    }
}

/// The assistant gives two specials for the first win in a row, and one more for each of the next two.
std::vector<KindBomb> SpecialsOfAssistant(int wins)
{
    std::vector kinds{KindBomb::Stripped, KindBomb::Wrapped, KindBomb::Dragonfly, KindBomb::Colour};
    // One win keeps two kinds, two wins keep three, and three or more keep all four: five wins
    // give min(6, 4) = 4. Zero needs its own case, since wins + 1 would still give one special.
    kinds.resize(wins < 1 ? 0 : std::min<std::size_t>(wins + 1, kinds.size()));
    return kinds;
}

KindBomb ChooseLineDirection(KindBomb type)
{
    if (type != KindBomb::Stripped)
        return type;
    return Random::Play().Range(-1, 1) < 0 ? KindBomb::Horizontal : KindBomb::Vertical;
}

void DeleteReplacedGem(const Ref<GemController>& gem)
{
    if (!gem)
        return;
    gem->Owner().SetName("Deleted");
    Destroy(gem->OwnerRef());
}

} // namespace

// Outside the event this is zero whatever the stored count, and zero wins make an empty list in
// SpecialsOfAssistant.
int SceneController::AssistantWins()
{
    return MagicAssistantSettings::IsEventRunning() ? MagicAssistantSettings::WinCount() : 0;
}

Routine SceneController::ApplyBoosters()
{
    const auto boosted = std::make_shared<CoroutineResult<bool>>();
    co_await TryApplyBoosters(boosted);
    // The result of the assistant's specials goes into an object nobody reads. Only boosters that
    // were really placed count for the heart below, so a level started with assistant specials
    // alone does not spend one here.
    co_await PlaceSpecials(SpecialsOfAssistant(AssistantWins()), std::make_shared<CoroutineResult<bool>>());
    if (!boosted->Object)
        co_return;

    heartDicreased = true;
    GameState::AddToVariable(-1, TypesOfVariable::Heart, false);
    GameState::SaveAsync();
    co_await Seconds(secondsAfterBoosters);
}

// Tries each activated booster once and reports whether at least one was placed. The result is
// written at the very end, so a caller may read it only after awaiting the whole routine.
Routine SceneController::TryApplyBoosters(BoolResult result)
{
    const auto settings = ExternalSettingsDefinition::instance();
    std::vector<Boosters> waiting = BoostersManager::instance().PopActivatedBoostersList();
    // Kept in a local because the status can change during the waits below, and the unfreezing
    // must match what was done here.
    const bool freezes = status->isReady() && settings->setFrozenFlagToSceneWhileApply;
    if (freezes)
        status->SetFrozen(true);

    bool generated = false;
    const auto placed = std::make_shared<CoroutineResult<bool>>();
    // Going from the back lets a placed booster be erased without moving those still to be tried:
    // erasing index 2 of three leaves 0 and 1 where they were.
    for (auto i = std::ssize(waiting) - 1; i >= 0; --i)
    {
        const Boosters booster = waiting[i];
        co_await GenerateBoostersVariant(booster, placed);
        if (!placed->Object)
            continue;
        generated = true;
        // The stock goes down only when the infinity check returns -1; with any other value the
        // booster is placed without being taken from it.
        if (GameState::CheckInfinityBoosterTime(booster) == -1)
            BoostersManager::instance().AddBooster(booster, -1, false, true);
        waiting.erase(waiting.begin() + i);
    }

    if (freezes)
        status->SetFrozen(false);
    // Boosters still in the list found no gem to replace. They are made active again only if the
    // setting allows a later attempt; otherwise the flag is cleared and they are left as they are.
    status->SetNeedToApplyBoosters(!waiting.empty() && settings->tryToApplyNonGeneratedBoostersAfterStatic);
    if (status->needToApplyBoosters())
        for (const Boosters booster : waiting)
            BoostersManager::instance().SetActive(booster, true);
    if (generated)
        GameState::SaveAsync();
    result->Object = generated;
}

Routine SceneController::GenerateBoostersVariant(Boosters booster, BoolResult generatedResult)
{
    co_await PlaceSpecials(SpecialsOfBooster(booster), generatedResult);
}

// Starts the specials one after another, then waits until the last one has had its creation time.
// Two successful kinds take 0.3 seconds plus CreateBoosterDuration. An empty list or a board with
// no suitable gem waits for nothing. The result is overwritten on every run, false included, so
// one object can serve several calls in turn.
Routine SceneController::PlaceSpecials(std::vector<KindBomb> kinds, BoolResult placedAny)
{
    bool placed = false;
    for (const KindBomb kind : kinds)
    {
        // The pause comes only after a first success, so kinds that fail before it cost no time.
        if (placed)
            co_await Seconds(secondsBetweenSpecials);
        placed |= TryGenerateBooster(kind);
    }
    if (placed)
        co_await Seconds(CreateBoosterDuration);
    placedAny->Object = placed;
}

// True means that the replacement has been started, not that the special already stands on the
// board. It appears after CreateBoosterDuration, and callers that need it must wait at least that
// long.
bool SceneController::TryGenerateBooster(KindBomb type)
{
    Ref<GemController> gem;
    Vec2i place{};
    if (!TryGetCoordintates(gem, place))
        return false;
    StartCoroutine(CreateBoosterAndEffect(ChooseLineDirection(type), place, gem));
    return true;
}

Routine SceneController::PlaceBoughtSpecials()
{
    // Their cells stand empty for a moment, and nothing may fall or be swapped into them.
    status->SetBlocked(true);
    status->SetFrozen(true);
    status->HoldStaticArea();
    status->SetStaticArea(false);
    // Each special that finds a gem leaves the list. Those that find none stay in boughtSpecials
    // and can be tried again by another call.
    std::erase_if(boughtSpecials, [this](KindBomb type) { return TryGenerateBooster(type); });
    // The specials are put down by separate coroutines that wait for the same duration, so the
    // extra frame gives them time to finish before the board is released.
    co_await Seconds(CreateBoosterDuration);
    co_await NextFrame();
    status->ReleaseStaticArea();
    status->SetFrozen(false);
    status->SetBlocked(false);
}

// On failure the gem is null and the coordinates are a default value that could be taken for a
// real cell, so the return value must be checked first.
bool SceneController::TryGetCoordintates(Ref<GemController>& gem, Vec2i& coordinates)
{
    const Gems candidates = GetGemListForBoosterApplying();
    gem = candidates.empty() ? nullptr : candidates[Random::Play().Index(candidates.size())];
    coordinates = gem ? gem->coordinates() : Vec2i();
    return !candidates.empty();
}

SceneController::Gems SceneController::GetGemListForBoosterApplying()
{
    const std::vector<std::string> goals = UIface->bar()->score()->GetObjects();
    Gems gems = GetListGemsWithTag("Gem");
    std::erase_if(gems, [&](const auto& gem) {
        // A gem is left out when its colour occurs anywhere in a goal's name: a goal called
        // "RedGem" would rule out the colour "Red". With no goals every gem tagged "Gem" stays a
        // candidate.
        return std::ranges::any_of(goals, [&](const std::string& goal) { return goal.find(gem->gemColor) != std::string::npos; });
    });
    return gems;
}

// The gem is marked destroyed and taken out of its cell at once, but its object lives on until the
// creation time is over. Then it is deleted and the special takes the cell. The effect outlasts
// this by two seconds. Code that looks at the board in between finds an empty cell.
Routine SceneController::CreateBoosterAndEffect(KindBomb type, Vec2i position, Ref<GemController> gem)
{
    const auto cell = CellAt(position);
    const auto effect =
        generationController->GetSceneObjectWithInstantiate("Effects", "Booster_fx", cell->Owner().Position(), true);
    if (effect)
    {
        effect->SetParent(currentBoard()->gemsContainer());
        effect->SetLocalPosition(Vec3(Vec2(effect->LocalPosition()), boosterEffectDepth));
    }
    if (gem)
        gem->SetDestroyed(true);
    currentBoard()->SetGem(cell, nullptr);
    co_await Seconds(CreateBoosterDuration);

    DeleteReplacedGem(gem);
    PutSpecial(type, position);
    co_await Seconds(boosterEffectLingerSeconds);
    Destroy(effect);
}

// Returns what the generator made, which callers must test for null. The appearance animation
// plays only while the scene is not yet ready.
Ref<GemController> SceneController::PutSpecial(KindBomb type, Vec2i position)
{
    const auto special = generationController->GenerateBomb(position.x, position.y, type, currentBoard(), false);
    currentBoard()->SetGem(CellAt(position), special);
    if (special && !status->isReady())
        StartCoroutine(special->Appearance());
    return special;
}

bool SceneController::TryGenerateBonusBooster(KindBomb type)
{
    Ref<GemController> gem;
    Vec2i place{};
    if (!TryGetCoordintates(gem, place))
        return false;
    // No cell is emptied beforehand here: the old gem is deleted and the special overwrites it
    // within the same call, so there is no gap to wait for.
    DeleteReplacedGem(gem);
    if (const auto special = PutSpecial(ChooseLineDirection(type), place))
        if (const auto effect = GenerateAssistantBonusBoosterEffect(special->OwnerRef()); effect && !status->isReady())
            effect->Start();
    return true;
}

Ref<GemEffectParticleSystem> SceneController::GenerateAssistantBonusBoosterEffect(const Ref<SceneObject>& parentTransform)
{
    const auto prefab = AssetBundlesManager::instance()->LoadResource<GemEffectParticleSystem>(Bundles::Match3::effects(),
                                                                                               "MagicAssistantBonusAppear", true);
    return prefab ? Instantiate(prefab, parentTransform) : nullptr;
}

Ref<AssistantStartLevelCanvas> SceneController::GetAssistantStartLevel()
{
    const auto prefab = AssetBundlesManager::instance()->LoadResource<AssistantStartLevelCanvas>(
        Bundles::Events::magic_assistant(), "AssistantStartLevelCanvas", true);
    if (!prefab)
        return nullptr;
    const auto canvas = Instantiate(prefab);
    canvas->Init();
    return canvas;
}

} // namespace game
