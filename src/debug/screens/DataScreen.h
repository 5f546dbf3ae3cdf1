#pragma once

#include "core/frame/IObserverModified.h"
#include "debug/DebugViews.h"
#include "debug/widgets/Fields.h"

namespace game
{
class CommitInfo;

/// The overlay's page of what the game knows of the device, its quality settings, its memory, the running cutscenes and the
/// versions of the build. The content places the fields it wants by their names.
class DataScreen final : public DebugBaseScreen, public IObserverModified<int>
{
public:
    static constexpr int framesBeforeUpdate = 10;

    static void Describe(Description<DataScreen>& d);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;
    void UpdateByObservable(int key, float deltaTime) override;

    /// Whatever the case of its letters; a field of no object, which shows nothing, when the content has none of the name.
    Ref<InputField> GetInputField(const std::string& name);
    /// Takes every field below the screen.
    void ConnectLinks();
    /// Adds a copy of the first field below the last.
    void AddNewLink();
    /// "(time) message [hash]" of the record in the field; the field's row goes when there is no record to show.
    void ShowCommit(const std::string& fieldName, const CommitInfo* record);
    static std::string GetMegabytesFromBytes(long long bytes);
    /// "{0} - {1}": the length of the screen's diagonal in inches and its size class.
    static std::string Diagonal(int width, int height, float dpi, const std::string& sizeClass);

private:
    std::vector<Ref<InputField>> fields;
    Ref<InputField> detached;
};

/// The date of the build.
class DateDisplayer final : public TextDisplayer
{
public:
    std::string DisplayedText() const override;
};

}
