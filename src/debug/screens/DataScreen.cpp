/*
 * Fills the named text fields of a debug page with figures about the device, the quality settings,
 * the heap, the cutscenes, the payer and the build. The build's version and commits are written
 * once in OnStart, while the rest is written again each time UpdateManager calls
 * UpdateByObservable, for which the page is registered only between OnEnable and OnDisable. Each
 * value goes through GetInputField, which looks in the described list of fields and falls back on
 * one hidden spare, so callers never test for a missing field. ConnectLinks and AddNewLink are
 * operations that rebuild or extend that list.
 */
#include "debug/screens/DataScreen.h"

#include "boot/start/QualityController.h"
#include "core/frame/UpdateManager.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "debug/build/CommitInfo.h"
#include "engine/base/EnumNames.h"
#include "engine/describe/Description.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "state/PlayingData.h"
#include "state/files/GameVersionConfig.h"

#include <fmt/format.h>
#include <malloc.h>

#include <cmath>

namespace game
{
namespace
{
std::string YesNo(bool value)
{
    return value ? "True" : "False";
}

/// What the allocator holds from the system, and what of it is handed out.
struct HeapFigures
{
    // Both figures are in bytes; the division into megabytes waits until they are shown.
    long long reserved = 0;
    long long allocated = 0;
};

// Blocks that malloc maps on their own (hblkhd) are not part of arena or uordblks, and they are
// wholly in use, so they are added to both sums. With an arena of 50 MB of which 30 MB are in use,
// and 20 MB mapped, this gives 70 reserved and 50 allocated.
HeapFigures ReadHeap()
{
    const auto info = mallinfo2();
    return {static_cast<long long>(info.arena + info.hblkhd), static_cast<long long>(info.uordblks + info.hblkhd)};
}

/// The content's record, or else the one that the build made from its checkout.
std::shared_ptr<CommitInfo> CommitRecord(const AssetRef<SettingsAsset>& fromContent, std::shared_ptr<CommitInfo> fromBuild)
{
    // The cast gives null for an asset of another type, and a record with nothing set counts as
    // none; both cases fall through to the build's record, which may itself be null.
    const auto commit = std::dynamic_pointer_cast<CommitInfo>(fromContent);
    return commit && commit->IsSomethingSet() ? commit : std::move(fromBuild);
}
}

void DataScreen::Describe(Description<DataScreen>& d)
{
    d.Inherit<DebugBaseScreen>();
    d.Field("fields", &DataScreen::fields);
    d.Operation("ConnectLinks", &DataScreen::ConnectLinks);
    d.Operation("AddNewLink", &DataScreen::AddNewLink);
}

void DataScreen::OnEnable()
{
    // framesBeforeUpdate serves as the observer's key too: OnDisable has to pass the same value,
    // and UpdateByObservable compares against it.
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
}

void DataScreen::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void DataScreen::OnDestroy()
{
    // The spare field was created by this screen, so it is destroyed here, and by its owner, so
    // that the whole object goes and not just the component.
    if (detached)
        Destroy(detached->OwnerRef());
}

void DataScreen::OnStart()
{
    GetInputField("AssetBundlesVersionNumber")
        ->SetInput(fmt::format("{}", GameVersionConfig::instance()->GetAssetBundlesNumber(true)));
    // The pointer comes from a temporary shared_ptr that lives until the end of this statement, so
    // ShowCommit may read the record but must not keep it.
    ShowCommit("BundlesCommit",
               CommitRecord(ExternalSettingsDefinition::instance()->bundlesCommitInfo, CommitInfo::OfThisBuildsContent()).get());
    ShowCommit("BuildCommit", CommitRecord(GameVersionConfig::instance()->BuildCommitInfo, CommitInfo::OfThisBuild()).get());
}

// Accepts null. The spare field is compared by identity and left alone, because activating its
// owner would undo the hiding done in GetInputField.
void DataScreen::ShowCommit(const std::string& fieldName, const CommitInfo* record)
{
    const auto field = GetInputField(fieldName);
    const bool known = record && record->IsSomethingSet();
    if (known)
        field->SetInput(record->ToDecryptedString());
    // A row with nothing to say is left out of the page.
    if (field != detached)
        field->Owner().SetActive(known);
}

Ref<InputField> DataScreen::GetInputField(const std::string& name)
{
    // Empty entries are skipped, and of two fields with the same name the first in the list wins.
    for (const auto& field : fields)
        if (field && field->DoesNameEqual(name))
            return field;
    // Outside every scene's drawing: it takes the value and shows nothing.
    if (!detached)
    {
        // Created on the first miss and then shared by all missing names, so what it holds is
        // merely the last value written to it.
        detached = SceneObject::Create("Detached")->AddComponent<InputField>();
        detached->Owner().SetActive(false);
    }
    return detached;
}

void DataScreen::UpdateByObservable(int key, float)
{
    // Calls for another key, or while a parent of the screen is inactive, do no work.
    if (key != framesBeforeUpdate || !Owner().ActiveInHierarchy())
        return;

    const auto& quality = QualityController::instance();
    const int width = Screen::width();
    const int height = Screen::height();
    const float dpi = Device::screenDpi();
    GetInputField("DPI")->SetInput(fmt::format("{}", dpi));
    GetInputField("Resolution")->SetInput(fmt::format("{} x {}", width, height));
    GetInputField("Diagonal")->SetInput(Diagonal(width, height, dpi, EnumName(quality.screen())));
    GetInputField("Ram")->SetInput(fmt::format("{} - {}", Device::memoryMegabytes(), EnumName(quality.ramLevel)));
    GetInputField("ProcFreq")->SetInput(fmt::format("{}", Device::processorMegahertz()));
    GetInputField("ProcCount")->SetInput(fmt::format("{}", Device::processorCount()));
    GetInputField("Quality")->SetInput(EnumName(quality.currentQuality));
    GetInputField("Compress")->SetInput(YesNo(quality.needCompressTex()));
    GetInputField("HighCompress")->SetInput(YesNo(quality.highCompression()));
    GetInputField("BundleQual")->SetInput(EnumName(quality.bundlePack));
    GetInputField("Cutscenes")->SetInput(DebugMode::cutscenesList().ToString());
    // Read once so that both heap rows come from the same moment.
    const HeapFigures heap = ReadHeap();
    GetInputField("ReservedTotal")->SetInput(GetMegabytesFromBytes(heap.reserved));
    GetInputField("AllocatedTotal")->SetInput(GetMegabytesFromBytes(heap.allocated));

    const auto& player = PlayingData::instance();
    const auto lastPurchase = player.GetLastPurchaseDate();
    // A payer with three purchases and no known date reads "True (3) ()".
    GetInputField("PayerInfo")
        ->SetInput(player.IsPlayerPaying()
                       ? fmt::format("True ({}) ({})", player.GetPurchasesCount(), lastPurchase ? lastPurchase->ToString() : "")
                       : "False");
}

// Replaces the list outright, so fields removed from the screen drop out and new ones come in, and
// then initializes every field found.
void DataScreen::ConnectLinks()
{
    fields = Owner().GetComponentsInChildren<InputField>(true);
    for (const auto& field : fields)
        field->Init();
}

void DataScreen::AddNewLink()
{
    // The list is rebuilt first, because its size decides where the copy goes.
    ConnectLinks();
    if (fields.empty())
    {
        Logger::LogError("DataScreen hasn't any InputField-element to take as an example!");
        return;
    }
    const auto& first = fields.front();
    const auto firstRect = first->GetComponent<RectTransform>();
    const auto copy = Instantiate(first, first->Owner().Parent());
    // The offset is counted from the first field: with 12 fields, each 40 high, the copy lands 480
    // below it, which is right under the twelfth when the rows are stacked without gaps.
    const float step = static_cast<float>(fields.size()) * firstRect->size().y;
    copy->GetComponent<RectTransform>()->SetAnchoredPosition(firstRect->anchoredPosition() - Vec2(0.0f, step));
    // Has to come last: growing the vector may move its elements and leave the reference "first"
    // dangling.
    fields.push_back(copy);
}

// Megabytes here are decimal, a million bytes each: 5250000 bytes become 5.25.
std::string DataScreen::GetMegabytesFromBytes(long long bytes)
{
    return fmt::format("{} MB", static_cast<float>(bytes) / 1000.0f / 1000.0f);
}

std::string DataScreen::Diagonal(int width, int height, float dpi, const std::string& sizeClass)
{
    // A screen that does not tell its density has no length to show.
    if (dpi <= 0.0f)
        return "? - " + sizeClass;
    // Pythagoras in pixels, then pixels per inch: 1200 by 1600 gives 2000 pixels, which at 400 dpi
    // is 5 inches.
    const float inches = std::sqrt(static_cast<float>(width * width + height * height)) / dpi;
    return fmt::format("{} - {}", inches, sizeClass);
}

std::string DateDisplayer::DisplayedText() const
{
    return "Date: " + GameVersionConfig::instance()->Date;
}

}

// The explicit instantiation makes the compiler generate the members of Registered for this type
// here, even if no other code uses them.
template class engine::Registered<game::DataScreen>;
template class engine::Registered<game::DateDisplayer>;
