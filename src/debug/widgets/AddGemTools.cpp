/*
 * A popup for editing one board cell while a level runs. Show places it over the cell and stores
 * the cell with its gem; AddGem, AddBomb and Remove each pass Replace a way to make the new gem,
 * and Replace swaps it in and closes the popup. current holds the open popup, so showing another
 * closes the one before.
 */
#include "debug/widgets/AddGemTools.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "boot/resources/LoadManager.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/InterfaceController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{

void AddGemTools::Describe(Description<AddGemTools>& d)
{
    d.Operation("AddGem", &AddGemTools::AddGem);
    d.Operation("AddBomb", &AddGemTools::AddBomb);
    d.Operation("Remove", &AddGemTools::Remove);
    d.Operation("Close", &AddGemTools::Close);
}

void AddGemTools::Show(const Ref<CellController>& cell, const Ref<GemController>& gem)
{
    if (current)
        current->Close();
    // Without a cell nothing is loaded, so such a call merely closes the popup that was open.
    const auto source =
        cell ? LoadManager::instance()->LoadResource<AddGemTools>(LoadSettings::FirstRun("AddGemTools")) : nullptr;
    if (!source)
        return;

    const auto hud = SceneController::instance()->UIface;
    current = Instantiate(source, hud->OwnerRef());
    current->cell = cell;
    current->gem = gem;
    // Half of the free space on each axis, the farthest the popup may move. A 1000 by 600 hud and
    // a 200 by 100 popup give 400 and 250, so a cell at 450, 0 puts it at 400, 0.
    const Vec2 room = (hud->GetComponent<RectTransform>()->size() - current->GetComponent<RectTransform>()->size()) / 2.0f;
    const Vec2 overCell = hud->Owner().InverseTransformPoint(cell->Owner().Position());
    current->GetComponent<RectTransform>()->SetAnchoredPosition(glm::clamp(overCell, -room, room));
}

void AddGemTools::AddGem(const std::string& gemColor)
{
    Replace([&] {
        return SceneController::Generation()->GenerateSpecificGem(cell->column, cell->row, KindName{Kinds::Gems, gemColor},
                                                                  SceneController::instance()->currentBoard(), true);
    });
}

void AddGemTools::AddBomb(const std::string& type)
{
    // Text that names no bomb becomes None and then a null gem, which clears the cell as Remove
    // does.
    const KindBomb kind = EnumFunctions::TryParse<KindBomb>(type).value_or(KindBomb::None);
    Replace([&] {
        const auto board = SceneController::instance()->currentBoard();
        return kind == KindBomb::None ? nullptr
                                      : SceneController::Generation()->GenerateBomb(cell->column, cell->row, kind, board, false);
    });
}

void AddGemTools::Remove()
{
    Replace([] { return nullptr; });
}

void AddGemTools::Replace(const std::function<Ref<GemController>()>& make)
{
    if (gem)
    {
        cell->SetBusy(false, gem);
        gem->Owner().SetName("Deleted");
        gem->Owner().SetActive(false);
        Destroy(gem->OwnerRef());
    }
    // make runs after the old gem has been released and hidden.
    SceneController::instance()->currentBoard()->SetGem(cell, make());
    SceneController::Status()->SetStaticArea(false);
    // Closing comes last because it destroys this popup, whose cell is used up to here.
    Close();
}

void AddGemTools::Close()
{
    Destroy(OwnerRef());
    current = nullptr;
}

}

template class engine::Registered<game::AddGemTools>;
