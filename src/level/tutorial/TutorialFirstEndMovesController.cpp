#include "level/tutorial/TutorialFirstEndMovesController.h"

#include "board/generation/GenerationController.h"
#include "boot/loading/NavigationController.h"
#include "level/scene/SceneController.h"
#include "state/records/DictionarySaveData.h"

namespace game
{

bool TutorialFirstEndMovesController::potentiallyAvailable()
{
    return DictionarySaveData::totalEndMoves() == 0 && !NavigationController::onlyMatchBuild();
}

bool TutorialFirstEndMovesController::canBeStarted()
{
    return DictionarySaveData::totalEndMoves() == 1 && !NavigationController::onlyMatchBuild();
}

void TutorialFirstEndMovesController::Init()
{
    SceneController::instance()->generationController->AddDictionary("Training");
}

void TutorialFirstEndMovesController::StartNewGame()
{
    DictionarySaveData::totalEndMoves.Set(0);
}

}
