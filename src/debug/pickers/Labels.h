#pragma once

#include "core/Game.h"

namespace game
{

/// A row of a picker's list.
class PickerLabel : public Component
{
public:
    static void Describe(Description<PickerLabel>& d);

    /// Shows the last part of the path.
    void Init(std::string fullPath, Vec2 position, std::function<void()> action);
    void Click();

    std::string path;

private:
    Ref<Text> label;
    std::function<void()> clickAction;
};

/// The row of one file.
class LevelLabelInDirectory : public PickerLabel
{
public:
    /// The number in a name such as "Level12_7.tmx" (7) or "007"; -1 for none.
    static int GetLevelFromPath(const std::string& path);

    /// Known only for a level of the build.
    int levelNum = -1;
};

class ReplayLabelInDirectory final : public LevelLabelInDirectory
{
public:
    static void Describe(Description<ReplayLabelInDirectory>& d);

    /// A file of that name in the external folder stays as it is.
    void ButtonCopyToExternalOnClick();
    void ButtonUploadOnClick();
    void ButtonDeleteOnClick();
};

}
