/*
 * Finds a look by name and swaps it for the one worn, then marks the save as changed. The wanted
 * look is looked up before the worn one is touched, so a failed lookup leaves the element as it
 * was.
 */
#include "characters/appearance/BaseAppearance.h"

#include "core/log/Logger.h"
#include "engine/scene/SceneObject.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{

bool BaseAppearancesController::TryGetAppearanceByName(const std::string& appearanceName,
                                                       std::shared_ptr<BaseAppearance>& appearance)
{
    if (appearanceName.empty())
        return false;
    const auto appearances = GetAppearances();
    if (appearances.empty())
        return false;
    // With duplicate names the first match wins; `appearance` is written only on success.
    for (const auto& candidate : appearances)
        if (candidate && candidate->name == appearanceName)
        {
            appearance = candidate;
            return true;
        }
    Logger::LogError("Can't find AppearanceVariant with name " + appearanceName + " (" + Owner().Name() + ")");
    return false;
}

void BaseAppearancesController::ChangeCharacterAppearanceIfNeed(const std::string& appearanceName)
{
    std::shared_ptr<BaseAppearance> wanted;
    // A name that no look has changes nothing: the look worn stays on, and so does its name.
    if (!appearanceName.empty() && !TryGetAppearanceByName(appearanceName, wanted))
        return;
    std::shared_ptr<BaseAppearance> worn;
    // Putting on the name already worn skips Revert: with "Everyday" worn and "Everyday" asked
    // for, Apply simply runs again, so a look must cope with repeated calls.
    if (_currentAppearanceName && *_currentAppearanceName != appearanceName &&
        TryGetAppearanceByName(*_currentAppearanceName, worn))
        worn->Revert(*this);
    if (wanted)
    {
        wanted->Apply(*this);
        _currentAppearanceName = appearanceName;
    }
    else if (_currentAppearanceName)
        // An empty name takes the look off for good.
        _currentAppearanceName.reset();
    else
        return;
    GameState::saveData().locationsSetSaveData().SetChanged();
}

}
