/*
 * Dresses, retires and steers a dragonfly that is an object of its own. One class picks the
 * sprites and lets the object outlive its picture until the trail is gone. The other runs the
 * flight: after each leg it checks what lies on the watched cell, and lengthens the path while
 * that is not acceptable. Its targetCell must be set before the flight starts.
 */
#include "specials/dragonfly/DragonflyFlyController.h"

#include "board/gems/NameBase.h"
#include "board/turn/CurrentLevel.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "specials/dragonfly/DragonflySpritesController.h"

namespace game
{
namespace
{
constexpr float secondsForTrailToDie = 2.0f;
// Matches the order of the wings field, hind wings first, while the sprites are numbered from the
// fore wings.
constexpr std::array freeFlyerWings{"wing_3", "wing_4", "wing_1", "wing_2"};
}

void DragonflyFlyController::Describe(Description<DragonflyFlyController>& d)
{
    d.Field("body", &DragonflyFlyController::body);
    d.Field("wings", &DragonflyFlyController::wings);
    d.Field("particles", &DragonflyFlyController::particles);
    d.Field("trail", &DragonflyFlyController::trail);
}

void DragonflyFlyController::SetSprite(KindBomb kind)
{
    kindBomb = kind;
    const bool isLine = kind == KindBomb::Horizontal || kind == KindBomb::Vertical;
    const std::string pack = isLine ? "02" : kind == KindBomb::Wrapped ? "03" : "01";
    body->sprite = DragonflySpritesController::LoadSprite(pack, "body");
    for (std::size_t i = 0; i < wings.size(); ++i)
        wings[i]->sprite = DragonflySpritesController::LoadSprite(pack, freeFlyerWings[i]);
}

void DragonflyFlyController::ActivateParticles()
{
    particles->emission = true;
}

void DragonflyFlyController::DisactivateParticles()
{
    particles->emission = false;
}

void DragonflyFlyController::DestroyObject()
{
    // Once detached, the object no longer hangs on its former parent while the trail dies out. Its
    // first child is switched off rather than the object itself, which still has to run the wait.
    Owner().SetParent(nullptr);
    Owner().Child(0)->SetActive(false);
    DisactivateParticles();
    StartCoroutine(WaitAndDestroy());
}

Routine DragonflyFlyController::WaitAndDestroy()
{
    co_await Seconds(secondsForTrailToDie);
    trail->SetEnabled(false);
    Destroy(OwnerRef());
}

void Dragonfly_Fly_Controller::Describe(Description<Dragonfly_Fly_Controller>& d)
{
    d.Field("countPoints", &Dragonfly_Fly_Controller::countPoints);
}

// With countPoints at 4 the legs are 1, 2 and 3, and the third is the dive. If the check fails
// after it, countPoints becomes 5 and the loop goes on with leg 4 as the new last one, without a
// hover between them. Below 2 points there is no leg at all.
Routine Dragonfly_Fly_Controller::FlyToTarget()
{
    Vec3 aim = AimAt(targetCell->Owner().Position());
    for (int i = 1; i < countPoints; ++i)
    {
        const bool isLast = i == countPoints - 1;
        co_await FlyToPoint(CreateNextPoint(Owner().Position(), aim, i, countPoints), isLast);
        if (!isLast)
            co_await Seconds(hoverSeconds);
        if (CheckTargetGemAndCell())
            continue;
        aim = AimAt(targetCell->Owner().Position());
        if (isLast)
            ++countPoints;
    }
}

bool Dragonfly_Fly_Controller::CheckTargetGemAndCell()
{
    // Stores the present gem even when the answer is false. A book or special that was turned down
    // once therefore counts as expected at the next call, and passes if it is still there.
    const auto expected = std::exchange(targetGem, turn::GemIn(targetCell));
    return targetGem && (targetGem == expected || !(turn::HasTag(targetGem, NameBase::Book) || turn::IsSpecial(targetGem)));
}
}

template class engine::Registered<game::DragonflyFlyController>;
template class engine::Registered<game::Dragonfly_Fly_Controller>;
