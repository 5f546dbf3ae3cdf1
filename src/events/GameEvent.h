#pragma once

namespace game
{
/// The limited-time events. The numbers stand in the bundle list.
enum class GameEvent
{
    MagicForBeginners,
    HolidayOfLight,
    MagicAssistant,
    SpecialOffer,
    Halloween,
    NewYear,
    Genie,
    ValentinesDay
};
}
