#pragma once

#include "characters/model/CharacterScriptController.h"

#include <array>

namespace game
{
class TalkStudentWindowController;

/// A pupil of the manor in one of six looks, drawn at random; sits and chats, and takes no taps.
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

    Ref<SceneObject> LoadRandomStudentSkin();
    void CreateCollider();
    void SetStudentScale();
    bool IsInScreen();
    Ref<TalkStudentWindowController> CreateTalkWindow();

    static constexpr std::array<const char*, 6> skins{"Boy1", "Boy2", "Boy3", "Girl1", "Girl2", "Girl3"};
};

}
