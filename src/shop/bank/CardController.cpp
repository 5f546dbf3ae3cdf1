/*
 * Fills a card with up to two rewards, steps its animation and flies the reward pictures away.
 * SetBonusImage stores a kind and a filled flag for one of the two slots and draws its picture and
 * amount. MoveBonus later copies the pictures of the filled slots and sends all copies to one
 * target, so it has nothing to fly until a slot was set. The flags tell whether a slot's kind
 * means anything, which is why the bonus queries test them first. The animation runs apart from
 * this, through the animator's parameters.
 */
#include "shop/bank/CardController.h"

#include "board/boosters/BoosterIssues.h"
#include "board/boosters/BoostersManager.h"
#include "boot/resources/AtlasManager.h"
#include "core/tween/MoveAnimationController.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "shop/bank/ShopFormat.h"

#include <fmt/format.h>

namespace game
{
namespace
{
/// The map's counters draw the endless lives with a picture of their own, when they have one.
constexpr const char* countersAtlas = "map_hud";
}

void CardController::Describe(Description<CardController>& d)
{
    d.Field("animator", &CardController::animator);
    d.Field("imageBonus", &CardController::imageBonus);
    d.Field("imageBonus2", &CardController::imageBonus2);
    d.Field("textLabel", &CardController::textLabel);
    d.Field("textLabel2", &CardController::textLabel2);
    d.Field("imageCoat", &CardController::imageCoat);
    d.Field("textCoat", &CardController::textCoat);
    d.Field("spritePrefs", &CardController::spritePrefs);
    d.Field("bombsPref", &CardController::bombsPref);
    d.Field("amuletPref", &CardController::amuletPref);
    d.Field("dragonflyPref", &CardController::dragonflyPref);
    d.Field("infinityHeartPref", &CardController::infinityHeartPref);
    d.Field("coinsPref", &CardController::coinsPref);
    d.Field("rect", &CardController::rect);
    d.Field("id", &CardController::id);
}

void CardController::OnWake()
{
    // An id outside the list leaves the coat as the content set it.
    if (imageCoat && id >= 0 && id < static_cast<int>(spritePrefs.size()) && imageCoat->sprite != spritePrefs[id])
        imageCoat->sprite = spritePrefs[id];
    // Ids count from zero and days from one: id 0 is shown as day 1.
    SetText(id + 1);
}

void CardController::SetText(int dayNumber)
{
    if (!textCoat)
        return;
    const std::string format = LocaleController::instance().GetLabel("dayFormat");
    try
    {
        // The format is known only at run time, hence fmt::runtime, and a malformed one throws
        // here instead of failing to compile. A label of "Day {}" with 3 gives "Day 3".
        textCoat->text = fmt::format(fmt::runtime(format), dayNumber);
    }
    catch (const fmt::format_error&)
    {
        // A translation that lost its place for the number still names the day.
        textCoat->text = fmt::format("{} {}", format, dayNumber);
    }
}

AssetRef<Sprite> CardController::PictureOf(Boosters type) const
{
    switch (type)
    {
    case Boosters::Booster1:
        return bombsPref;
    case Boosters::Booster2:
        return amuletPref;
    case Boosters::Booster3:
        return dragonflyPref;
    case Boosters::InfinityLives:
        return infinityHeartPref;
    case Boosters::Coins:
        return coinsPref;
    default:
        // Crystals, mortars, double coins and the endless boosters are gifts of the tiers too, each with its own picture.
        if (const auto& config = BoostersConfig::instance(); config && config->DoesHaveSprite(type))
            return config->GetSprite(type);
        // The last resort, also taken when there is no booster configuration.
        return bombsPref;
    }
}

void CardController::SetBonusImage(Boosters type, float value, bool next)
{
    const AssetRef<Sprite> picture = PictureOf(type);
    // Setting the same slot again replaces its reward; the other slot is left alone.
    if (next)
    {
        bonusId2 = type;
        filled2 = true;
        SetSprite(imageBonus2, textLabel2, picture, type, value);
    }
    else
    {
        bonusId = type;
        filled = true;
        SetSprite(imageBonus, textLabel, picture, type, value);
    }
}

void CardController::SetSprite(const Ref<Image>& image, const Ref<Text>& text, const AssetRef<Sprite>& picture, Boosters type,
                               float value) const
{
    if (text)
        text->text = FormatBonusAmount(type, value);
    if (!image)
        return;
    // Cleared first, so that the test below tells whether the atlas gave a picture and not whether
    // an older one was still there.
    image->sprite = nullptr;
    // The atlas is searched by the picture's own name, so a null picture has to be ruled out
    // before the lookup.
    if (type == Boosters::InfinityLives && picture &&
        AtlasManager::instance().IsSpriteInAtlas(countersAtlas, picture->name, true))
        image->sprite = AtlasManager::instance().GetSprite(countersAtlas, picture->name, true);
    if (!image->sprite)
        image->sprite = picture;
    // The pictures of the gifts are drawn at sizes of their own: each keeps the slot's box, whole.
    image->preserveAspect = true;
}

void CardController::OpenAnimation()
{
    if (animator)
        animator->SetTrigger("AlreadyOpened");
}

void CardController::NextAnimation()
{
    // The stage advances even when there is no animator to show it.
    ++stage;
    if (animator)
        animator->SetInteger("Stage", stage);
}

bool CardController::IsFinished() const
{
    // A card without an animator is never finished, so code that waits for this must not wait on
    // such a card.
    return animator && animator->GetBool("CardIsShow");
}

// The flag comes first because an unfilled slot's kind was not set by SetBonusImage and must not
// count.
bool CardController::hasHeartBonus() const
{
    return (filled && BoostersManager::isHeartBonus(bonusId)) || (filled2 && BoostersManager::isHeartBonus(bonusId2));
}

bool CardController::hasCoinBonus() const
{
    return (filled && BoostersManager::isCoinBonus(bonusId)) || (filled2 && BoostersManager::isCoinBonus(bonusId2));
}

// The place for coins depends on the whole card. Coins beside lives go to coinsPosition, while
// coins alone or beside a booster go to livesPosition; lives go to livesPosition in either case,
// and other kinds to bonusPosition.
Vec3 CardController::GetTargetPosition(Boosters type, Vec3 bonusPosition, Vec3 livesPosition, Vec3 coinsPosition) const
{
    if (BoostersManager::isCoinBonus(type))
        return hasHeartBonus() ? coinsPosition : livesPosition;
    if (BoostersManager::isHeartBonus(type))
        return livesPosition;
    return bonusPosition;
}

Routine CardController::MoveBonus(Vec3 bonusPosition, Vec3 livesPosition, Vec3 coinsPosition, Ref<SceneObject> parent)
{
    if (!parent)
        co_return;
    std::vector<Ref<SceneObject>> copies;
    for (const auto& [image, slotFilled] : {std::pair(imageBonus2, filled2), std::pair(imageBonus, filled)})
    {
        // A slot without a sprite is passed over too, as there would be no picture to fly.
        if (!image || !slotFilled || !image->sprite)
            continue;
        const Vec3 from = image->Owner().Position();
        const auto copy = BoostersManager::makeBonusCopy(image->OwnerRef(), parent);
        // The copy hangs under a new parent, so the icon's position is converted to an anchored
        // one there; without this it could start somewhere else.
        if (const auto copyRect = copy->GetComponent<RectTransform>())
            copyRect->SetAnchoredPosition(copyRect->AnchoredPositionAt(from));
        copies.push_back(copy);
    }
    Ref<RectTransform> top;
    if (const auto scaler = Owner().GetComponentInParent<CanvasScaler>())
        top = scaler->GetComponent<RectTransform>();
    // The first slot's kind decides for both copies.
    const Vec3 target = GetTargetPosition(bonusId, bonusPosition, livesPosition, coinsPosition);
    // The flights all start before the wait below, so two copies move at the same time.
    std::vector<TrackedCoroutine> flights;
    for (const auto& copy : copies)
        flights.push_back(BoostersManager::LaunchMovingBonus(copy->GetOrAddComponent<MoveAnimationController>(), target, top));
    // The condition may refer to flights because the vector lives in this coroutine's frame across
    // the wait. With no copies, none_of holds from the start.
    co_await Until([&flights] { return std::ranges::none_of(flights, [](const auto& flight) { return flight.keepWaiting(); }); });
    for (const auto& copy : copies)
        if (copy)
            Destroy(copy);
}
}

template class engine::Registered<game::CardController>;
