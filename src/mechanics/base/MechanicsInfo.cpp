#include "mechanics/base/MechanicsInfo.h"

#include "board/gems/NameBase.h"

namespace game
{
namespace
{
/// Who is asked first about a name that several might claim. Any other mechanic comes after these, by its name.
constexpr std::array<std::string_view, 8> askingOrder{NameBase::Basket,        NameBase::SurpriseBox, NameBase::Scroll,
                                                      NameBase::Candle,        NameBase::OwlCage,     NameBase::PredatoryFlower,
                                                      NameBase::IceAlarmClock, NameBase::Unicorn};

std::pair<std::ptrdiff_t, std::string> TurnOf(const std::unique_ptr<BaseMechanic>& mechanic)
{
    const std::string name = mechanic->MechanicNamebase();
    return {std::ranges::find(askingOrder, name) - askingOrder.begin(), name};
}

struct MechanicsRegistry
{
    std::vector<MechanicsInfo::Maker> makers;
    std::vector<std::unique_ptr<BaseMechanic>> mechanics;

    /// Made on first use, since mechanics register before `main`.
    static MechanicsRegistry& Get()
    {
        static MechanicsRegistry registry;
        return registry;
    }
};
}

void MechanicsInfo::Register(Maker make)
{
    MechanicsRegistry::Get().makers.push_back(make);
    Destroy();
}

void MechanicsInfo::InitIfNeed()
{
    auto& [makers, mechanics] = MechanicsRegistry::Get();
    if (!mechanics.empty())
        return;
    for (const Maker make : makers)
        mechanics.push_back(make());
    std::ranges::stable_sort(mechanics, {}, TurnOf);
}

const std::vector<std::unique_ptr<BaseMechanic>>& MechanicsInfo::GetMechanics()
{
    InitIfNeed();
    return MechanicsRegistry::Get().mechanics;
}

const BaseMechanic* MechanicsInfo::TryGetMechanicByName(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const auto& mechanic : GetMechanics())
        if (mechanic->IsTargetNameBelongsToMechanic(name))
            return mechanic.get();
    return nullptr;
}

void MechanicsInfo::Destroy()
{
    MechanicsRegistry::Get().mechanics.clear();
}
}
