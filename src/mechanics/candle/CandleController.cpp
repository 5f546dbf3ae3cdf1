/*
 * Supplies the fixed names under which a candle gem is known: its kind, its name base and the
 * bundle that its sprites come from.
 */
#include "mechanics/candle/CandleController.h"

#include "board/files/Kinds.h"
#include "board/gems/NameBase.h"
#include "boot/bundles/Bundles.h"
#include "engine/describe/Description.h"

namespace game
{
std::string CandleController::kind() const
{
    return Kinds::Candle;
}

std::string CandleController::namebaseName() const
{
    return NameBase::Candle;
}

std::string CandleController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::candle();
}
}

template class engine::Registered<game::CandleController>;
