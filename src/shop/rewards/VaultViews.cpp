/*
 * Draws the vault's state: the icon on the map with its bubble, the effect of a purchase, the
 * explaining view and a badge of days. The icon and its bubble ask SafeEventController for capital
 * and fullness at each update and keep no copy of the fullness, so they must be refreshed after
 * the vault changes. The purchase effect works from what Init hands it, so Init has to come before
 * Launch. Parts that the layout leaves out are skipped.
 */
#include "shop/rewards/VaultViews.h"

#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SafeEventController.h"

namespace game
{
namespace
{
/// Arrows nearer than this to the middle step make way for it.
constexpr float crowdedArrow = 340.0f;
constexpr float arrowShift = 100.0f;

SafeEventController& TheVault()
{
    return SafeEventController::instance();
}

/// Start, sufficient, final: the picture tells how far the vault has come.
AssetRef<Sprite> PictureFor(const std::vector<AssetRef<Sprite>>& pictures, int capital)
{
    // Exactly three pictures are needed; with any other number there is none. Fullness is asked
    // first, so a full vault gets the last picture even if it can also be devastated.
    if (pictures.size() != 3)
        return nullptr;
    return pictures[TheVault().IsFull(capital) ? 2 : TheVault().IsCanBeDevastated(capital) ? 1 : 0];
}
}

void VaultCapitalBubbleIconController::Describe(Description<VaultCapitalBubbleIconController>& d)
{
    d.Inherit<VaultCapitalBubbleController>();
    d.Field("capitalArea", &VaultCapitalBubbleIconController::capitalArea);
    d.Field("fullLabelArea", &VaultCapitalBubbleIconController::fullLabelArea);
}

// The value only sets the number; whether the label replaces it depends on the vault itself, not
// on this value.
void VaultCapitalBubbleIconController::SetCapital(int value)
{
    VaultCapitalBubbleController::SetCapital(value);
    UpdateImage();
}

void VaultCapitalBubbleIconController::UpdateImage()
{
    if (TheVault().IsFull())
        ShowFullLabel();
    else
        ShowCapitalArea();
}

// The counterpart of ShowCapitalArea: each switches one area on and the other off, so the two
// don't overlap.
void VaultCapitalBubbleIconController::ShowFullLabel()
{
    if (fullLabelArea)
        fullLabelArea->SetActive(true);
    if (capitalArea)
        capitalArea->SetActive(false);
}

void VaultCapitalBubbleIconController::ShowCapitalArea()
{
    if (fullLabelArea)
        fullLabelArea->SetActive(false);
    if (capitalArea)
        capitalArea->SetActive(true);
}

Routine VaultCapitalBubbleIconController::ChangeScoreCoroutine(int targetScore, float time)
{
    // The number is shown while it counts, even if the vault is already full; the label returns at
    // the end.
    ShowCapitalArea();
    // Kept apart, so that every step counts from the same number.
    const int start = capital;
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        // Calls the base version on purpose: this class's own SetCapital would choose the area
        // again each frame and cover the running number of a full vault. From 100 to 250, half the
        // time gives 175; fractions are cut off.
        VaultCapitalBubbleController::SetCapital(start +
                                                 static_cast<int>(static_cast<float>(targetScore - start) * elapsed / time));
        co_await NextFrame();
    }
    // Lands on the exact target, also when `time` is zero and the loop never runs.
    VaultCapitalBubbleController::SetCapital(targetScore);
    if (TheVault().IsFull())
        ShowFullLabel();
}

void VaultUiButton::Describe(Description<VaultUiButton>& d)
{
    d.Field("image", &VaultUiButton::image);
    d.Field("bubbleCapital", &VaultUiButton::bubbleCapital);
    d.Field("shine", &VaultUiButton::shine);
    d.Field("pictures", &VaultUiButton::pictures);
    d.Operation("InvokeStartApper", &VaultUiButton::InvokeStartApper);
}

void VaultUiButton::OnStart()
{
    UpdateImage();
    UpdateCapitalInBubble();
    UdpateShineEnable();
}

// Also run by OnEnable. The three steps don't depend on one another, so a missing part leaves the
// others working.
void VaultUiButton::InvokeStartApper()
{
    UpdateImage();
    UpdateCapitalInBubble();
    UdpateShineEnable();
}

void VaultUiButton::UpdateImage()
{
    if (const auto picture = PictureFor(pictures, TheVault().capital()); picture && image)
    {
        // The sprite is set before the size, since the native size is that of the current sprite.
        // Without a picture, the image stays as it was.
        image->sprite = picture;
        image->SetNativeSize();
    }
}

void VaultUiButton::UpdateCapitalInBubble()
{
    // A negative capital is shown as 0.
    if (bubbleCapital)
        bubbleCapital->SetCapital(std::max(0, TheVault().capital()));
}

void VaultUiButton::UdpateShineEnable()
{
    if (shine)
        shine->SetActive(TheVault().IsFull());
}

void VaultBuyEffectController::Describe(Description<VaultBuyEffectController>& d)
{
    d.Field("animationComponent", &VaultBuyEffectController::animationComponent);
    d.Field("scoreBubble", &VaultBuyEffectController::scoreBubble);
    d.Field("canvasGroup", &VaultBuyEffectController::canvasGroup);
    // The clip calls these three, so their registered names have to match its events.
    d.Operation("EnablePlaying", &VaultBuyEffectController::EnablePlaying);
    d.Operation("DisablePlaying", &VaultBuyEffectController::DisablePlaying);
    d.Operation("HideVaultWindow", &VaultBuyEffectController::HideVaultWindow);
}

void VaultBuyEffectController::Init(bool full, int currentCapital, const Ref<WindowVaultController>& window)
{
    isFull = full;
    windowVaultController = window;
    // Hidden until Playing shows it, so the bubble's text can be set unseen.
    EnableDisplaying(false);
    if (scoreBubble)
        scoreBubble->text = std::to_string(currentCapital);
}

RoutineHandle VaultBuyEffectController::Launch()
{
    return isFull ? LaunchFull() : LaunchHalfFull();
}

void VaultBuyEffectController::EnableDisplaying(bool enable)
{
    // Only the alpha changes; the object itself stays active.
    if (canvasGroup)
        canvasGroup->alpha = enable ? 1.0f : 0.0f;
}

void VaultBuyEffectController::HideVaultWindow()
{
    if (windowVaultController)
        windowVaultController->OnNeedToHideWindow();
}

RoutineHandle VaultBuyEffectController::Play(const std::string& clip)
{
    return StartCoroutine(Playing(clip));
}

// Takes the clip's name by value, as the coroutine can outlive the string given to Play.
Routine VaultBuyEffectController::Playing(std::string clip)
{
    if (!animationComponent)
        co_return;
    // Raised before the wait below, which would otherwise end at its first check.
    isPlaying = true;
    EnableDisplaying(true);
    animationComponent->Play(clip);
    // The clip's own event ends the wait; a clip that ends without it does too.
    co_await While([this, clip] { return animationComponent && isPlaying && animationComponent->IsPlaying(clip); });
    // Lowers the flag also when the clip ended without its event.
    isPlaying = false;
}

void ViewVaultController::Describe(Description<ViewVaultController>& d)
{
    d.Inherit<ViewController>();
    d.Field("arrows", &ViewVaultController::arrows);
    d.Field("steps", &ViewVaultController::steps);
    d.Operation("Click", &ViewVaultController::Click);
}

void ViewVaultController::OnStart()
{
    // As every view, it takes the vault's window away; the vault's icon on the map opens it again.
    ViewController::OnStart();
    PlaceArrows();
}

void ViewVaultController::PlaceArrows()
{
    // Arrow i lies between steps i and i + 1, so two arrows need three steps. The second step is
    // the middle one that distances are measured from.
    if (steps.size() < arrows.size() + 1 || steps.size() < 2)
        return;
    for (std::size_t i = 0; i < arrows.size(); ++i)
    {
        const auto& arrow = arrows[i];
        if (!arrow || !steps[i] || !steps[i + 1])
            continue;
        // Measured before the arrow moves, so its place in the layout decides about the shift, not
        // the midpoint.
        const float distance = glm::length(arrow->anchoredPosition() - steps[1]->anchoredPosition());
        const Vec3 middle = (steps[i]->Owner().Position() + steps[i + 1]->Owner().Position()) * 0.5f;
        // The midpoint is in world space and has to be converted to the arrow's anchored
        // coordinates.
        arrow->SetAnchoredPosition(arrow->AnchoredPositionAt(middle));
        // An arrow that began 300 from the middle step is shifted by 100, the first to positive x
        // and later ones to negative; one that began at 340 or more stays at the midpoint.
        if (distance < crowdedArrow)
            arrow->SetAnchoredPosition(arrow->anchoredPosition() + Vec2(i == 0 ? arrowShift : -arrowShift, 0.0f));
    }
}

void ViewVaultController::OnUpdate()
{
    // Taps and Escape are ignored until the view is initialized and after the first click.
    if (isInitialize && !isClicked && (Input::GetMouseButtonUp() || Input::GetKeyUp(KeyCode::Escape)))
        Click();
}

void ViewVaultController::Click()
{
    // Click is also registered as an operation, so it can arrive by two ways; only the first call
    // starts the destruction.
    if (std::exchange(isClicked, true))
        return;
    StartCoroutine(Destroying());
}

void VaultTimerController::Describe(Description<VaultTimerController>& d)
{
    d.Field("canvasGroup", &VaultTimerController::canvasGroup);
    d.Field("background", &VaultTimerController::background);
    d.Field("textArea", &VaultTimerController::textArea);
}

void VaultTimerController::SetDays(int value)
{
    days = value;
    UpdateText();
}

void VaultTimerController::UpdateText()
{
    if (textArea)
        textArea->text = std::to_string(days);
}

void VaultTimerController::Show(std::optional<int> value)
{
    // Zero is a count and shows "0". Without a count, the old days stay in the text but are
    // invisible.
    if (value)
        SetDays(*value);
    if (canvasGroup)
        canvasGroup->alpha = value ? 1.0f : 0.0f;
}

}

template class engine::Registered<game::VaultCapitalBubbleIconController>;
template class engine::Registered<game::VaultUiButton>;
template class engine::Registered<game::VaultBuyEffectController>;
template class engine::Registered<game::ViewVaultController>;
template class engine::Registered<game::VaultTimerController>;
