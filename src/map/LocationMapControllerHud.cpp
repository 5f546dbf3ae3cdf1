#include "map/LocationMapController.h"

#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "core/tween/CommonOperations.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "events/GameEventController.h"
#include "map/LocationMapCanvasController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"

namespace game
{
namespace
{
constexpr float hudSeconds = 0.2f;

template <class Widget>
Ref<Widget> PlaceWidget(const std::string& folder, const std::string& name, const Component& parent)
{
    const auto source = LoadManager::instance()->LoadResource<SceneObject>(ResourceFolders::GetPath(folder, name));
    return source ? Instantiate(source, parent.OwnerRef())->GetComponent<Widget>() : nullptr;
}
}

void LocationMapController::InitButtons()
{
    if (!topUIButtons)
        topUIButtons = PlaceWidget<TopUIButonsController>(ResourceFolders::UI::views(), "TopUIButtons", *canvas);
    if (!playButton)
        playButton =
            PlaceWidget<LocationMapInterfaceController>(ResourceFolders::UI::buttons(), "PlayButtonLocation", *canvasButton);
    if (playButton)
    {
        playButton->Owner().SetName("PlayButton");
        playButton->GetComponent<Button>()->onClick.Add(this, [this] { ClickButtonLoadLevelWindow(); });
    }
}

void LocationMapController::ClickButtonLoadLevelWindow()
{
    const bool isLetThrough = blockInterface == BlockInterface::Free || blockInterface == BlockInterface::OnlyPlayWindow;
    if (!playButton || !playButton->visible || Input::touchCount() > 1 || !Controllers::lua->isEnded() || !isLetThrough)
        return;
    SoundManager::instance()->PlayButtonClick();
    LoadLevelWindow();
}

Routine LocationMapController::AppearInterface()
{
    const std::vector transitions{StartCoroutine(AppearButtonInterface(true, true)), AppearTableInterface()};
    co_await CommonOperations::WaitCoroutines(transitions);
}

Routine LocationMapController::DisappearInterface()
{
    const std::vector transitions{StartCoroutine(DisappearButtonInterface(true, true)), DisappearTableInterface()};
    co_await CommonOperations::WaitCoroutines(transitions);
}

Routine LocationMapController::AppearButtonInterface(bool /*isTaskButton*/, bool isPlayButton)
{
    if (isPlayButton && playButton && playButton->Owner().ActiveInHierarchy())
        co_await playButton->Appear(hudSeconds);
}

Routine LocationMapController::DisappearButtonInterface(bool /*isTaskButton*/, bool isPlayButton)
{
    if (playButton && playButton->Owner().ActiveInHierarchy())
        co_await TopUIButonsController::SetElementAppearance(playButton, !isPlayButton, hudSeconds);
}

RoutineHandle LocationMapController::AppearTableInterface()
{
    return SetAppearance(true, true, true, true, GameEventController::IsRunningEventCurrency(), hudSeconds);
}

RoutineHandle LocationMapController::DisappearTableInterface()
{
    return SetAppearance(false, false, false, false, false, hudSeconds);
}

RoutineHandle LocationMapController::DisappearTableBankOpenInterface()
{
    return SetAppearance(false, true, false, false, false, hudSeconds);
}

RoutineHandle LocationMapController::SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable,
                                                   bool showSettingsButton, bool showEventCurrencyTable, float time)
{
    if (!topUIButtons)
        return nullptr;
    return topUIButtons->SetAppearance(showHeartTable, showCoinTable, showCrystalTable, showSettingsButton,
                                       showEventCurrencyTable, time, false);
}

}
