#pragma once

namespace game
{
/// The kinds of the map's deferred events and of its event icons, written by name in content. The numbers are kept.
enum class TypesOfEvents
{
    Empty,
    GetBooster,
    NoLives,
    SystemEvent,
    HeartEvent,
    DailyRewards,
    RunTaskWindow,
    EvaluateGameView,
    EventWindow,
    MagicAssistant,
    Vault,
    OpenVaultWindow,
    OpenVaultWindowFirst,
    MagicForBeginners,
    ChapterFinish,
    Cutscene,
    Blackout,
    ChangeInterfaceAppearance,
    FoundSavesWindow,
    MagicAssistantCheckChange,
    SpecialOffer,
    WelcomeBackBonus,
    MagicForBeginnersCheckChange,
    Halloween,
    NewYear,
    Genie,
    ValentinesDay
};
}
