/*
 * Runs the tabbed pages of the testers' overlay and the folding of its panel. On waking,
 * DebugBaseView sets up its pages and chooses the first; later its tab buttons call Activate,
 * which marks one pair as shown and passes that page's lockGameplayInput on to DebugMode. That
 * lock is shared static state, so the view gives it up when disabled or destroyed and takes it
 * again when enabled.
 */
#include "debug/DebugViews.h"

#include "debug/DebugMode.h"
#include "debug/widgets/DebugButtons.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

namespace game
{

void DebugBaseScreen::Describe(Description<DebugBaseScreen>& d)
{
    d.Field("lockGameplayInput", &DebugBaseScreen::lockGameplayInput);
}

void PairViewButton::Describe(Description<PairViewButton>& d)
{
    d.Field("button", &PairViewButton::button);
    d.Field("screen", &PairViewButton::screen);
}

void PairViewButton::Init() const
{
    // OnWake calls this for each pair before one is chosen; a page without an IInitable component
    // is passed over.
    if (const auto initable = screen ? screen->GetComponent<IInitable>() : nullptr)
        initable->Init();
}

void PairViewButton::SetActive(bool active)
{
    isActivated = active;
    if (button)
        button->SetActive(active);
    if (screen)
        screen->Owner().SetActive(active);
}

void DebugBaseView::Describe(Description<DebugBaseView>& d)
{
    d.Field("pairs", &DebugBaseView::pairs);
}

void DebugBaseView::OnWake()
{
    for (const PairViewButton& pair : pairs)
        pair.Init();
    if (!pairs.empty())
        Activate(pairs.front().screen);
}

void DebugBaseView::OnStart()
{
    // The handler keeps its own reference to the screen and is filed under this view, the key by
    // which OnDestroy removes it.
    for (const PairViewButton& pair : pairs)
        if (const auto button = pair.button ? pair.button->GetComponent<Button>() : nullptr)
            button->onClick.Add(this, [this, screen = pair.screen] { Activate(screen); });
}

void DebugBaseView::OnEnable()
{
    // OnDisable dropped the lock but left isActivated as it was, so the chosen page's lock can be
    // restored.
    const auto shown = std::ranges::find_if(pairs, &PairViewButton::isActivated);
    if (shown != pairs.end() && shown->screen && shown->screen->lockGameplayInput)
        DebugMode::SetIgnoreGameplayInput(true);
}

void DebugBaseView::OnDisable()
{
    DebugMode::SetIgnoreGameplayInput(false);
}

void DebugBaseView::OnDestroy()
{
    for (const PairViewButton& pair : pairs)
        if (const auto button = pair.button ? pair.button->GetComponent<Button>() : nullptr)
            button->onClick.Remove(this);
    DebugMode::SetIgnoreGameplayInput(false);
}

void DebugBaseView::Activate(const Ref<DebugBaseScreen>& screen)
{
    // Only the first pair of that screen is chosen, also when two show it.
    const auto chosen = screen ? std::ranges::find(pairs, screen, &PairViewButton::screen) : pairs.end();
    // The others are hidden before the chosen pair is shown. If two pairs share a page, hiding the
    // second switches that page off, and only the later SetActive(true) brings it back.
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair)
        if (pair != chosen)
            pair->SetActive(false);
    if (chosen == pairs.end())
        return;
    chosen->SetActive(true);
    DebugMode::SetIgnoreGameplayInput(screen->lockGameplayInput);
}

Ref<DebugBaseScreen> DebugBaseView::activeScreen() const
{
    const auto shown = std::ranges::find_if(pairs, &PairViewButton::isActivated);
    return shown == pairs.end() ? nullptr : shown->screen;
}

void DebugInfoView::Describe(Description<DebugInfoView>& d)
{
    d.Field("baseView", &DebugInfoView::baseView);
    d.Operation("Hide", &DebugInfoView::Hide);
    d.Operation("Unhide", &DebugInfoView::Unhide);
    d.Operation("Enable", &DebugInfoView::Enable);
    d.Operation("Disable", &DebugInfoView::Disable);
    d.Operation("EnableDisable", &DebugInfoView::EnableDisable);
}

void DebugInfoView::Unfold(bool isOpen)
{
    const auto rect = GetComponent<RectTransform>();
    // With no size delta the panel is as large as its anchors span: in a parent 800 wide it is 800
    // wide when open and 0 when folded.
    rect->SetAnchors({0.0f, 0.0f}, {isOpen ? 1.0f : 0.0f, 1.0f});
    rect->SetSizeDelta({});
    baseView->SetActive(isOpen);
}

}

template class engine::Registered<game::DebugBaseScreen>;
template class engine::Registered<game::DebugBaseView>;
template class engine::Registered<game::DebugInfoView>;
