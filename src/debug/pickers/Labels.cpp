/*
 * Fills the rows of the pickers' lists and runs what a press on them does. Init hands a row its
 * path, place and action; Click then runs that action, while a replay row's own buttons work on
 * the stored path directly. Init must therefore come before any press.
 */
#include "debug/pickers/Labels.h"

#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "debug/pickers/SelectLevelDirectory.h"
#include "debug/replay/ReplayFileSender.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game
{

void PickerLabel::Describe(Description<PickerLabel>& d)
{
    d.Field("label", &PickerLabel::label);
    d.Operation("Click", &PickerLabel::Click);
}

void PickerLabel::Init(std::string fullPath, Vec2 position, std::function<void()> action)
{
    path = std::move(fullPath);
    clickAction = std::move(action);
    GetComponent<RectTransform>()->SetAnchoredPosition(position);
    // A row without a text still has its path, action and place by now; it just keeps its object's
    // name.
    if (!label)
        return;
    label->text = std::filesystem::path(path).filename();
    Owner().SetName(label->text);
}

void PickerLabel::Click()
{
    clickAction();
}

int LevelLabelInDirectory::GetLevelFromPath(const std::string& path)
{
    // For "Level12_7.tmx" the stem loses "Level" to give "12_7", and the part after the underscore
    // gives 7. Without an underscore the whole rest is read, and what is not a number gives -1.
    const std::string name = StringFunctions::ReplaceAll(std::filesystem::path(path).stem(), "Level", "");
    const std::size_t cut = name.find('_');
    return StringFunctions::ParseNumber<int>(cut == std::string::npos ? name : name.substr(cut + 1)).value_or(-1);
}

void ReplayLabelInDirectory::Describe(Description<ReplayLabelInDirectory>& d)
{
    d.Inherit<PickerLabel>();
    d.Operation("ButtonCopyToExternalOnClick", &ReplayLabelInDirectory::ButtonCopyToExternalOnClick);
    d.Operation("ButtonUploadOnClick", &ReplayLabelInDirectory::ButtonUploadOnClick);
    d.Operation("ButtonDeleteOnClick", &ReplayLabelInDirectory::ButtonDeleteOnClick);
}

void ReplayLabelInDirectory::ButtonCopyToExternalOnClick()
{
    namespace fs = std::filesystem;
    const fs::path folder = SelectReplayDirectoryExternal::GetExternalDirectory();
    if (folder.empty())
        Logger::LogError("Pathes.dat names no external folder for replays");
    else
        fs::copy_file(path, folder / fs::path(path).filename(), fs::copy_options::skip_existing);
}

void ReplayLabelInDirectory::ButtonUploadOnClick()
{
    ReplayFileSender::StartUploadFile(path);
}

void ReplayLabelInDirectory::ButtonDeleteOnClick()
{
    std::filesystem::remove(path);
    // Just this row goes; the others keep their places until the list is built again.
    Destroy(OwnerRef());
}

}

template class engine::Registered<game::PickerLabel>;
template class engine::Registered<game::LevelLabelInDirectory>;
template class engine::Registered<game::ReplayLabelInDirectory>;
