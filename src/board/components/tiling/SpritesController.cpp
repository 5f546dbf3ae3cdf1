/*
 * Redraws a covering's cell by asking, for each of its four corners, which neighbours it joins,
 * and turning the answer into a sprite for that quarter. Requests set a flag that the late update
 * acts on after a countdown; the redraw then goes from links to a piece, from the piece to a code,
 * and from the code to a sprite in a shared cache. Subclasses change the outcome by overriding the
 * link test or the choice of piece, while the tables stay common to all. Colour and visibility are
 * applied straight to the quarters that exist.
 */
#include "board/components/tiling/SpritesController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
using enum SpritesController::SpriteTypes;

/// In the order of SpriteTypes.
constexpr std::array pieceCodes{"10",   "11",   "02",   "03",   "08_2", "08_1", "08_3", "09_2", "09_1", "09_3", "06_2", "06_3",
                                "06_1", "07_2", "07_3", "07_1", "",     "15_2", "15_1", "",     "14_2", "14_1", "13_1", "13_2",
                                "12_1", "12_2", "05_1", "05_2", "04_1", "04_2", "01_2", "01_1", "01_4", "01_3"};

/// A corner's pieces, by which of its neighbours it joins: Vertical, Horizontal, Diagonal.
struct CornerPieces
{
    // One of the four diagonals; it is the key by which a row is found.
    Direction corner;
    Ref<SpriteRenderer> SpritesController::* renderer;
    // Rows are filled by position, so this order must match the table. The letters name the joined
    // sides: `vd` is vertical and diagonal without horizontal. `d`, the diagonal alone, is used
    // only by the kind that bridges corners.
    SpritesController::SpriteTypes none, v, vd, h, hd, hv, hvd, d;
};

// For example, a down left quarter joined only to the cell below takes VerticalLeftUp, whose code
// is "12_1"; joined only to the cell on its left it takes HorizontalDownRight, "04_2".
constexpr std::array cornerPieces{
    CornerPieces{Direction::DownLeft, &SpritesController::downLeftSprite, OuterDownLeft, VerticalLeftUp, InnerUpLeft_Up,
                 HorizontalDownRight, InnerDownRight_Right, InnerDownLeft, MiddleUpRight, DiagonalUpRight_Up},
    CornerPieces{Direction::DownRight, &SpritesController::downRightSprite, OuterDownRight, VerticalRightUp, InnerUpRight_Up,
                 HorizontalDownLeft, InnerDownLeft_Left, InnerDownRight, MiddleUpLeft, DiagonalUpLeft_Up},
    CornerPieces{Direction::UpLeft, &SpritesController::upLeftSprite, OuterUpLeft, VerticalLeftDown, InnerDownLeft_Down,
                 HorizontalUpRight, InnerUpRight_Right, InnerUpLeft, MiddleDownRight, DiagonalUpLeft_Down},
    CornerPieces{Direction::UpRight, &SpritesController::upRightSprite, OuterUpRight, VerticalRightDown, InnerDownRight_Down,
                 HorizontalUpLeft, InnerUpLeft_Left, InnerUpRight, MiddleDownLeft, DiagonalUpRight_Down}};

// The corner must be one of the four diagonals, because the search result is dereferenced without
// a test for the end.
const CornerPieces& PiecesOf(Direction corner)
{
    return *std::ranges::find(cornerPieces, corner, &CornerPieces::corner);
}

// Drops the vertical step, so DownLeft gives Left. A purely vertical direction leaves a zero
// offset, which the link test below expects to see as `Direction::None`.
Direction HorizontalPart(Direction direction)
{
    return DirectionOfOffset({DirectionOffset(direction).x, 0});
}

Direction VerticalPart(Direction direction)
{
    return DirectionOfOffset({0, DirectionOffset(direction).y});
}

// Answers null when the gem is null, has no cell, or has no cell one step that way, so callers can
// chain steps without testing each one.
Ref<CellController> CellBeside(const Ref<GemController>& gem, Direction direction)
{
    const auto cell = gem ? gem->myCell() : nullptr;
    return cell ? cell->cellAroundForChange.GetCellAroundOneStepped(direction) : nullptr;
}

// Asks the cell's own board, not the board of the gem from which the step began.
Ref<GemController> GemIn(const Ref<CellController>& cell)
{
    return cell ? cell->board->GetGem(cell) : nullptr;
}
}

void SpritesController::Describe(Description<SpritesController>& d)
{
    d.Field("gemController", &SpritesController::gemController);
    d.Field("upLeftSprite", &SpritesController::upLeftSprite);
    d.Field("upRightSprite", &SpritesController::upRightSprite);
    d.Field("downLeftSprite", &SpritesController::downLeftSprite);
    d.Field("downRightSprite", &SpritesController::downRightSprite);
}

void SpritesController::OnLateUpdate()
{
    // The count advances only while a request is pending, and further requests don't restart it.
    // With `framesForTimer` at 3, two late updates pass and the third redraws; at 0 or 1 the first
    // one does.
    if (!needUpdateSprites || ++timerCount < framesForTimer())
        return;
    needUpdateSprites = false;
    timerCount = 0;
    UpdateSprites();
}

Ref<CellController> SpritesController::GetAroundCell(Direction direction) const
{
    return CellBeside(gemController, direction);
}

Ref<GemController> SpritesController::GetAroundGem(Direction direction) const
{
    return GemIn(GetAroundCell(direction));
}

void SpritesController::UpdateSprites()
{
    // The braces fill `Links` in the order horizontal, vertical, diagonal. For UpLeft these are
    // the links Left, Up and UpLeft.
    for (const auto& pieces : cornerPieces)
        ShowPiece(pieces.corner, {GetDirectionedLink(HorizontalPart(pieces.corner)),
                                  GetDirectionedLink(VerticalPart(pieces.corner)), GetDirectionedLink(pieces.corner)});
}

void SpritesController::SetDefaultSprites()
{
    // Empty links pick the `none` piece in each corner, whichever subclass chooses.
    for (const auto& pieces : cornerPieces)
        ShowPiece(pieces.corner, {});
}

void SpritesController::ShowPiece(Direction corner, Links links)
{
    // A quarter without a renderer is skipped before any sprite is looked up. The enum value
    // indexes the codes, so both lists must keep the same order.
    if (const auto& renderer = this->*PiecesOf(corner).renderer)
        renderer->sprite = GetSprite(pieceCodes.at(static_cast<std::size_t>(ChoosePiece(corner, links))));
}

SpritesController::SpriteTypes SpritesController::ChoosePiece(Direction corner, Links links) const
{
    const CornerPieces& pieces = PiecesOf(corner);
    // The diagonal matters only as a refinement here: without a straight link it is ignored, and
    // the corner is drawn as an outer one.
    if (links.horizontal && links.vertical)
        return links.diagonal ? pieces.hvd : pieces.hv;
    if (links.horizontal)
        return links.diagonal ? pieces.hd : pieces.h;
    if (links.vertical)
        return links.diagonal ? pieces.vd : pieces.v;
    return pieces.none;
}

AssetRef<Sprite> SpritesController::GetSprite(const std::string& num) const
{
    // Static, so all controllers share the loaded pieces. The bundle is part of the key because
    // two bundles may use the same sprite name.
    static std::map<std::pair<std::string, std::string>, AssetRef<Sprite>> loaded;
    const std::string name = spriteName() + num;
    AssetRef<Sprite>& piece = loaded[{bundleName(), name}];
    // An entry that is still empty after a load is asked for again next time.
    if (!piece)
        piece = AssetBundlesManager::instance()->LoadResource<Sprite>(bundleName(), name, true);
    return piece;
}

// Leaves out unassigned quarters, so the loops over the result need no null test. The order
// decides whose colour `GetColor` reports.
std::vector<Ref<SpriteRenderer>> SpritesController::Quarters() const
{
    std::vector quarters{downLeftSprite, downRightSprite, upLeftSprite, upRightSprite};
    std::erase(quarters, nullptr);
    return quarters;
}

Color SpritesController::GetColor() const
{
    // The first existing quarter speaks for all of them; with none the answer is opaque black.
    const auto quarters = Quarters();
    return quarters.empty() ? Color(0.0f, 0.0f, 0.0f, 1.0f) : quarters.front()->color;
}

void SpritesController::SetColor(Color color)
{
    for (const auto& quarter : Quarters())
        quarter->color = color;
}

void SpritesController::SetAlpha(float alpha)
{
    // Only the alpha is written, so each quarter keeps its own red, green and blue.
    for (const auto& quarter : Quarters())
        quarter->color.a = alpha;
}

TrackedCoroutine SpritesController::ChangeColor(float time, Color endColor)
{
    // Every quarter blends from this one colour, so quarters that differed before are brought into
    // step at the start.
    const Color startColor = GetColor();
    std::vector<TrackedCoroutine> blends;
    for (const auto& quarter : Quarters())
        blends.push_back(StartCoroutine(CommonOperations::ChangeColor(quarter, startColor, endColor, time)));
    return StartCoroutine(CommonOperations::WaitCoroutines(std::move(blends)));
}

void SpritesController::SetEnable(bool enable)
{
    for (const auto& quarter : Quarters())
        quarter->SetEnabled(enable);
}

SpritesController::SpriteTypes DiagonalSpritesController::ChoosePiece(Direction corner, Links links) const
{
    // Only the diagonal alone is treated differently. A down left quarter then gets
    // DiagonalUpRight_Up, "14_1", where the base class would give OuterDownLeft, "02".
    const bool isBridge = links.diagonal && !links.horizontal && !links.vertical;
    return isBridge ? PiecesOf(corner).d : SpritesController::ChoosePiece(corner, links);
}

bool NonDiagonalSpritesController::GetDirectionedLink(Direction direction) const
{
    const Direction horizontal = HorizontalPart(direction);
    const Direction vertical = VerticalPart(direction);
    // The qualified call runs the base test without coming back into this override.
    const bool isLinked = SpritesController::GetDirectionedLink(direction);
    // A straight direction lacks one of the two parts, so it has no route to check and the plain
    // link decides.
    if (horizontal == Direction::None || vertical == Direction::None)
        return isLinked;
    return (isLinked && GetChainDirectionedLink({vertical, horizontal})) || GetChainDirectionedLink({horizontal, vertical});
}

bool NonDiagonalSpritesController::GetChainDirectionedLink(const std::vector<Direction>& directions) const
{
    // Each step starts from the gem that the last one found, and the walk stops at the first cell
    // without a joined gem. An empty list of steps counts as linked.
    Ref<GemController> current = gemController;
    return std::ranges::all_of(directions, [&](Direction step) {
        current = GemIn(CellBeside(current, step));
        return current && CheckIfGemIsNeighbour(current);
    });
}
}
