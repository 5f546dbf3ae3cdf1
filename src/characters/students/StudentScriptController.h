#pragma once

#include "characters/model/CharacterScriptController.h"

#include <array>
#include <optional>
#include <string>

namespace game
{
class TalkStudentWindowController;

/// A pupil of the manor in one of six looks, drawn at random so that no two of an area look alike; sits and chats, and
/// takes no taps.
class StudentScriptController final : public CharacterScriptController
{
public:
    static void Describe(Description<StudentScriptController>& d);

    void OnWake() override;
    void Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight, float rotation) override;
    using CharacterScriptController::Init;
    void OnDestroy() override;
    void OnClick() override {}
    void Talk(const std::string& text, const std::string& emoji, bool isDisappear, bool checkForPaused) override;
    using CharacterScriptController::Talk;
    int GetEmojiId(const std::string& body_emoji) override;

    virtual bool RunAction(std::pair<Actions, std::string> studentsAction);
    /// RunAction for a scene's marker: the action's name, a space and its text ("PlayAnimation Idle2").
    void RunNamedAction(const std::string& action);

    /// Draws the student its look from the life of the manor and puts it on: one that no other student of its area
    /// wears, or any of the six when all are worn.
    Ref<SceneObject> LoadStudentSkin();
    /// The look it wears; empty before it has one.
    const std::string& Look() const { return look; }
    void CreateCollider();
    /// One of the three sizes, about the look's own drawn size however often it is chosen.
    void SetStudentScale();
    bool IsInScreen();
    Ref<TalkStudentWindowController> CreateTalkWindow();

    static constexpr std::array<const char*, 6> skins{"Boy1", "Boy2", "Boy3", "Girl1", "Girl2", "Girl3"};
    /// The order the looks are dealt in by id: boys and girls by turns, so that each group of three is mixed.
    static constexpr std::array<const char*, 6> dealOrder{"Boy1", "Girl1", "Boy2", "Girl2", "Boy3", "Girl3"};

private:
    std::string look;
    /// The look's scale as drawn, and the look it was read from: the sizes are taken about it.
    std::optional<Vec3> drawnScale;
    Ref<SceneObject> drawnLook;
};

}
