/*
 * Writes the current level on the play button and picks its look, grey once no level is left and
 * otherwise by the level's difficulty. SetText() without an argument does the whole refresh from
 * PlayingData. It runs at the start and has to be called again after the level changes, as the
 * task button's debug step does.
 */
#include "maphud/PlayButtonInterfaceController.h"

#include "board/files/TileMapLevelLoader.h"
#include "engine/describe/Description.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "map/LocationMapController.h"
#include "state/PlayingData.h"

namespace game
{

void PlayButtonInterfaceController::Describe(Description<PlayButtonInterfaceController>& d)
{
    d.Inherit<LocationMapInterfaceController>();
    d.Field("hardLevel", &PlayButtonInterfaceController::hardLevel);
    d.Field("normalLevel", &PlayButtonInterfaceController::normalLevel);
    d.Field("grayscaleMaterial", &PlayButtonInterfaceController::grayscaleMaterial);
    d.Field("buttonImage", &PlayButtonInterfaceController::buttonImage);
}

void PlayButtonInterfaceController::OnStart()
{
    // SetText() sets this image's material, so the image is looked up first.
    if (!buttonImage)
        buttonImage = GetComponentInChildren<Image>();
    SetText();
}

void PlayButtonInterfaceController::SetText()
{
    auto& progress = PlayingData::instance();
    // A level of -1 is replaced by 1 before it is shown.
    if (progress.currentLevel() == -1)
        progress.SetCurrentLevel(1, true);
    SetText(std::to_string(progress.currentLevel()));

    const bool isSpent = progress.noMoreLevels();
    // An empty material takes the grey off again when levels are left. A spent button keeps its
    // last sprite, as the difficulty is then not read.
    buttonImage->material = text->material = isSpent ? grayscaleMaterial : nullptr;
    if (isSpent || !hardLevel)
        return;
    const auto difficulty = TileMapLevelLoaderBuilder::Get(LevelType::Narrative)
                                ->LoadLevelDifficulty(LevelType::Narrative, std::max(1, progress.currentLevel()));
    image->sprite = difficulty == LevelDifficulty::Hard ? hardLevel : normalLevel;
}

void PlayButtonInterfaceController::AddValueOnDebugMode()
{
    if (mapController)
        mapController->LoadSelectMenu();
}

}

template class engine::Registered<game::PlayButtonInterfaceController>;
