#pragma once

namespace game
{

/// A part of the save, which knows whether it must be written again. One that was just made or read must.
class BaseSaveData
{
public:
    void SetChanged() { isChanged = true; }
    void UndoChanged() { isChanged = false; }

    bool isChanged = true;
};

}
