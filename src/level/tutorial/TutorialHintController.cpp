/*
 * Runs the text bubble of the tutorials: it is copied from a template, filled and anchored for a
 * remark, fitted to the rows of the board, and faded. Spread and Deepen reshape it against
 * remembered factors, so any change can be taken back, and anchoring a remark resets them.
 * SetDataToHint therefore comes before EndOnRowEdge or RiseAboveRows, which adjust the place it
 * chose. Both measure in world units and convert to the bubble's own units before they move it.
 */
#include "level/tutorial/TutorialHintController.h"

#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/tutorial/Remark.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace game
{

namespace
{

/// How far the card's picture reaches below its paper: its shadow, in the bubble's units.
constexpr float cardShadow = 8.0f;
/// Edges closer than this are one edge.
constexpr float edgeTolerance = 0.01f;

/// The cell stands under the bubble's span, left to right.
bool IsUnder(const Rect& cell, const Rect& span)
{
    // The comparison is strict, so a cell that only touches the span's side is not under it.
    return cell.x < span.Max().x && span.x < cell.Max().x;
}

/// A line at the height `edge` runs through the cell rather than along one of its sides.
bool Cuts(float edge, const Rect& cell)
{
    // For a cell from 1 to 2, an edge at 1.5 cuts it, while one at 1.005 counts as its lower side.
    return cell.y + edgeTolerance < edge && edge < cell.Max().y - edgeTolerance;
}

}

void TutorialHintController::Describe(Description<TutorialHintController>& d)
{
    d.Field("canvas", &TutorialHintController::canvas);
    d.Field("hintRectTransform", &TutorialHintController::hintRectTransform);
    d.Field("hintCanvasGroup", &TutorialHintController::hintCanvasGroup);
    d.Field("hintText", &TutorialHintController::hintText);
    d.Field("continueObj", &TutorialHintController::continueObj);
}

Ref<TutorialHintController> TutorialHintController::Instantiate(const Ref<GenerationController>& generationController)
{
    const std::string name = "TrainingCanvas";
    const Ref<SceneObject> source =
        generationController
            ? generationController->GetSceneObject(templatesKind, name)
            : AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Match3::Tutorials::level(), name);
    if (!source || !source->GetComponent<TutorialHintController>())
        return nullptr;
    // The qualifier is needed: inside this class the bare name finds this very method.
    const auto hint = engine::Instantiate(source)->GetComponent<TutorialHintController>();
    hint->Init(Camera::main(), "Dialogs");
    return hint;
}

void TutorialHintController::Init(const Ref<Camera>& worldCamera, const std::string& sortingLayerName)
{
    canvas->worldCamera = worldCamera;
    canvas->sortingLayer = sortingLayerName;
}

void TutorialHintController::SetHintActive(bool isActive)
{
    hintRectTransform->Owner().SetActive(isActive);
}

void TutorialHintController::SetSortingOrder(int sortingOrder)
{
    canvas->sortingOrder = sortingOrder;
}

void TutorialHintController::SetDataToHint(const Remark& currentRemark, bool addFieldOffset)
{
    SetTextToHintArea(currentRemark.text);
    PositionHintAreaByRemark(currentRemark, addFieldOffset);
    continueObj->SetActive(currentRemark.actionType == Remark::ActionType::click);
}

void TutorialHintController::SetTextToHintArea(const std::string& text)
{
    hintText->text = text;
}

void TutorialHintController::PositionHintAreaByRemark(const Remark& currentRemark, bool addFieldOffset)
{
    const bool besideBar = addFieldOffset && NavigationController::isBarVertical;
    const bool belowBar = addFieldOffset && !NavigationController::isBarVertical;
    // A vertical bar takes room at the side, so the anchor moves to 55% of the width.
    const float boardCentre = besideBar ? 0.55f : 0.5f;
    // Takes back the scale, width and depth that RiseAboveRows gave the bubble for an earlier
    // remark; otherwise each remark would start from the last one's shape.
    const auto place = [this](Vec2 anchor, Vec2 position) {
        hintRectTransform->Owner().SetLocalScale(Vec3(1.0f));
        Spread(1.0f, 1.0f);
        Deepen(0.0f);
        hintRectTransform->SetAnchors(anchor);
        hintRectTransform->SetAnchoredPosition(position);
    };

    // A remark with the position none matches no branch and leaves the bubble's place and shape as
    // they are.
    if (currentRemark.position == Remark::Position::down)
        place({boardCentre, 0.0f}, {0.0f, 100.0f});
    else if (currentRemark.position == Remark::Position::middle)
        place(Vec2(0.5f), {besideBar ? 30.0f : 0.0f, belowBar ? -30.0f : 0.0f});
    else if (currentRemark.position == Remark::Position::up)
        // Away from the board, the card stands at the top of the screen, and a window under it makes room for it.
        place({boardCentre, 1.0f}, {0.0f, belowBar ? -200.0f : (addFieldOffset ? -110.0f : -76.0f)});
}

void TutorialHintController::EndOnRowEdge(const std::vector<Rect>& cells, const std::vector<Rect>& lit)
{
    const auto card = Card();
    // The card's height is a divisor further down.
    if (!card || card->size().y <= 0.0f)
        return;
    const Rect bounds = card->WorldBounds();
    const auto under = [&](const Rect& cell) { return IsUnder(cell, bounds); };
    const auto cutAt = [&](float edge) {
        return std::ranges::find_if(cells, [&](const Rect& cell) { return under(cell) && Cuts(edge, cell); });
    };
    const auto cut = cutAt(bounds.y);
    if (cut == cells.end())
        return;
    // Moves the card down to the lower side of the row it cuts. With its bottom at 3.4 in a cell
    // from 3 to 4, the shift is -0.4, and a top at 5.4 comes to 5.
    const float shift = cut->y - bounds.y;
    const float top = bounds.Max().y + shift;
    // Looks for lit cells between the new bottom and the new top, which the moved card would
    // cover.
    const bool hidesLit = std::ranges::any_of(
        lit, [&](const Rect& cell) { return under(cell) && cell.Max().y > cut->y + edgeTolerance && cell.y < top; });
    // Hiding a lit cell or cutting another row at the top would be no gain, so the bubble stays
    // put.
    if (hidesLit || cutAt(top) != cells.end())
        return;
    // World height per unit of the card, which turns the shift into an anchored offset.
    const float worldPerUnit = bounds.height / card->size().y;
    hintRectTransform->SetAnchoredPosition(hintRectTransform->anchoredPosition() + Vec2(0.0f, shift / worldPerUnit));
}

// Both factors count from the original width, not from the present one, so passing 1 restores it.
// They must not be 0, because the next call divides by them.
void TutorialHintController::Spread(float factor, float textFactor)
{
    const auto card = Card();
    // Going from 1.25 to 1.5 multiplies the present width by 1.2.
    const float change = factor / spread;
    const float textChange = textFactor / textSpread;
    spread = factor;
    textSpread = textFactor;
    if (!card)
        return;
    // The parts move sideways in step with the width but are not resized here, so each keeps its
    // relative place.
    for (const auto& part : hintRectTransform->Owner().Children())
        if (const auto rect = part->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(rect->anchoredPosition() * Vec2(change, 1.0f));
    card->SetSize(card->size() * Vec2(change, 1.0f));
    if (const auto text = hintText->Owner().GetComponent<RectTransform>())
        text->SetSize(text->size() * Vec2(textChange, 1.0f));
    // The mark's few words would shrink first.
    for (const auto& rect : continueObj->GetComponentsInChildren<RectTransform>(true))
        rect->SetSize(rect->size() * Vec2(change, 1.0f));
}

void TutorialHintController::Deepen(float depth)
{
    const auto card = Card();
    // The depth is absolute as well; only the difference from the last one is applied, and 0
    // undoes it.
    const float change = depth - deepened;
    deepened = depth;
    if (!card || change == 0.0f)
        return;
    card->SetSize(card->size() + Vec2(0.0f, change));
    // With the pivot in the middle, half the change keeps the top edge still: 10 units more height
    // and 5 units down lower only the bottom, by 10. The text rides on the card, so it goes up by
    // the same 5 to stay in place.
    card->SetAnchoredPosition(card->anchoredPosition() - Vec2(0.0f, change / 2.0f));
    if (const auto text = hintText->Owner().GetComponent<RectTransform>())
        text->SetAnchoredPosition(text->anchoredPosition() + Vec2(0.0f, change / 2.0f));
}

Ref<RectTransform> TutorialHintController::Card() const
{
    // The card is whatever directly holds the text; callers have to cope with null.
    return hintText && hintText->Owner().Parent() ? hintText->Owner().Parent()->GetComponent<RectTransform>() : nullptr;
}

Rect TutorialHintController::Outline() const
{
    const SceneObject& hint = hintRectTransform->Owner();
    const auto card = Card();
    std::optional<Rect> outline;
    // Measured while the bubble may still be hidden: what counts is what will show once it opens.
    for (const auto& graphic : hint.GetComponentsInChildren<Graphic>(true))
    {
        bool shown = graphic->Enabled();
        Vec2 least = graphic->rectTransform().WorldBounds().Min();
        Vec2 most = graphic->rectTransform().WorldBounds().Max();
        // Climbs from the graphic to the bubble but leaves out the bubble's own state, so a closed
        // bubble can be measured. One inactive holder on the way hides the graphic.
        for (const SceneObject* holder = &graphic->Owner(); shown && holder != &hint; holder = holder->Parent().Get())
        {
            shown = holder->ActiveSelf();
            // A mask clips what lies beneath it, so one on the graphic's own object is passed
            // over.
            if (holder != &graphic->Owner() && (holder->GetComponent<Mask>() || holder->GetComponent<RectMask>()))
            {
                const Rect window = holder->GetComponent<RectTransform>()->WorldBounds();
                least = glm::max(least, window.Min());
                most = glm::min(most, window.Max());
            }
        }
        // Leaves the shadow out of the outline. On a card 160 units and 3.2 world units high, the
        // bottom rises by 8 * 3.2 / 160 = 0.16.
        if (card && &graphic->Owner() == &card->Owner() && card->size().y > 0.0f)
            least.y += cardShadow * (most.y - least.y) / card->size().y;
        // Also drops graphics that their masks clip away entirely.
        if (!shown || least.x >= most.x || least.y >= most.y)
            continue;
        outline =
            outline ? Rect::Between(glm::min(outline->Min(), least), glm::max(outline->Max(), most)) : Rect::Between(least, most);
    }
    return outline.value_or(hintRectTransform->WorldBounds());
}

// True means that the bubble now stands clear of the rows below it, moved or not. False means that
// no edge would do; widths tried on the way are set back to 1, so it keeps the shape and place
// that anchoring gave it.
bool TutorialHintController::RiseAboveRows(const std::vector<Rect>& cells, const std::vector<Rect>& lit, float ceiling)
{
    // Below these the text would no longer be read at a glance.
    constexpr float smallest = 0.8f;
    constexpr float smallestText = 21.0f;
    const Rect outline = Outline();
    const Rect hint = hintRectTransform->WorldBounds();
    if (outline.height <= 0.0f || hint.height <= 0.0f)
        return false;
    const auto under = [&](const Rect& cell) { return IsUnder(cell, outline); };
    std::vector<float> edges;
    for (const Rect& cell : cells)
        if (under(cell))
            for (const float edge : {cell.y, cell.Max().y})
                edges.push_back(edge);
    // No edge lies above the bubble's bottom, so there is nothing to rise over. This also covers a
    // bubble with no cells under it.
    if (std::ranges::none_of(edges, [&](float edge) { return edge > outline.y + edgeTolerance; }))
        return true;

    // From the highest edge down: the first that hides no lit cell and leaves the bubble room enough.
    std::ranges::sort(edges, std::greater<>());
    for (const float edge : edges)
    {
        const auto above = [&](const Rect& cell) { return under(cell) && cell.Max().y > edge + edgeTolerance; };
        // Gives up instead of trying on: each lower edge hides the same cells and perhaps more.
        if (std::ranges::any_of(lit, above))
            return false;
        // Columns may be offset against each other, so one cell's side can run through its
        // neighbour.
        const bool cuts = std::ranges::any_of(cells, [&](const Rect& cell) { return under(cell) && Cuts(edge, cell); });
        // With the ceiling at 6, the edge at 1.5 and an outline 5 high, the scale is 4.5 / 5 =
        // 0.9. Lower edges leave more room, so a scale that is too small here may still pass
        // further down.
        const float scale = std::min(1.0f, (ceiling - edge) / outline.height);
        if (cuts || scale < smallest)
            continue;
        // Only as much lower: as wide as before, it still hides the rows above the edge from end to end. Its text keeps
        // its lines, unless they had to shrink to fit: then they grow as long as before, and shrink less.
        Spread(1.0f / scale, 1.0f);
        // A laid-out size below the wanted one shows that the text had to shrink to fit, so it
        // gets the extra width too.
        if (hintText->layout().fontSize() < hintText->fontSize)
            Spread(1.0f / scale, 1.0f / scale);
        // Judges the size as it appears after scaling: 24 at 0.9 gives 21.6 and passes, 23 gives
        // 20.7 and does not. An unscaled bubble is exempt.
        if (scale < 1.0f && hintText->layout().fontSize() * scale < smallestText)
        {
            // The next edge has to be tried from the original widths.
            Spread(1.0f, 1.0f);
            continue;
        }
        SceneObject& owner = hintRectTransform->Owner();
        // Anchored positions are in the parent's units, so the bubble's own scale is divided out.
        // This has to come before the rescaling, as it pairs the old height with the old scale.
        const float worldPerUnit = hint.height / (hintRectTransform->size().y * owner.LocalScale().y);
        owner.SetLocalScale(owner.LocalScale() * scale);
        // Measured afresh, because scaling and spreading have moved the bottom.
        const float lift = edge - Outline().y;
        hintRectTransform->SetAnchoredPosition(hintRectTransform->anchoredPosition() + Vec2(0.0f, lift / worldPerUnit));
        // The portrait and the mark hang below the card; the card comes down to the edge between them, so that no strip
        // of the hidden row shows under it.
        if (const auto card = Card())
            Deepen((card->WorldBounds().y - edge) / (worldPerUnit * scale) + cardShadow);
        // Widening comes last, since it measures the bubble at its final scale.
        std::vector<Rect> hidden;
        std::ranges::copy_if(cells, std::back_inserter(hidden), above);
        ReachOver(hidden);
        return true;
    }
    return false;
}

void TutorialHintController::ReachOver(const std::vector<Rect>& cells)
{
    if (cells.empty())
        return;
    const float least = std::ranges::min(cells, {}, &Rect::x).x;
    const float most = std::ranges::max(cells, {}, [](const Rect& cell) { return cell.Max().x; }).Max().x;
    const float centre = hintRectTransform->WorldBounds().Center().x;
    // The portrait does not grow as it moves out, so a few rounds close in on the width.
    for (int round = 0; round < 4; ++round)
    {
        const Rect outline = Outline();
        // Both sides have to lie beyond the centre, or the divisions below would get a zero or
        // negative divisor.
        if (outline.x >= centre || outline.Max().x <= centre)
            return;
        // The side that lacks more decides. With the centre at 0, cells from -6 to 5 and an
        // outline from -4 to 5, the factors are 1.5 and 1, so 1.5 is taken.
        const float wider = std::max((centre - least) / (centre - outline.x), (most - centre) / (outline.Max().x - centre));
        // Stops when the cells are covered to within a thousandth; the bubble is never narrowed
        // here.
        if (wider <= 1.001f)
            return;
        // Spread expects a factor from the original width, hence the product. The text's own
        // factor is passed on unchanged, so its lines do not break anew.
        Spread(spread * wider, textSpread);
    }
}

Routine TutorialHintController::ShowingHintArea(float time, bool isOpen)
{
    const float target = isOpen ? 1.0f : 0.0f;
    // Has to be active before the fade, or an opening bubble would not be seen to appear.
    SetHintActive(true);
    // Starts from the opposite end whatever the present alpha, so opening a bubble that is already
    // open makes it fade in again from nothing.
    co_await CommonOperations::ChangeAlpha(hintCanvasGroup, 1.0f - target, target, time);
    // When closing, the bubble is switched off only now, after the fade has run its course.
    SetHintActive(isOpen);
}

}

template class engine::Registered<game::TutorialHintController>;
