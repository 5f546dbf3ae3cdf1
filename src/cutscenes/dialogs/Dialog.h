#pragma once

#include "core/Game.h"

#include <map>
#include <string>
#include <vector>

namespace game
{
/// A character's starting body pose in a dialog.
struct DialogCharacterBodyInfo
{
    static void Describe(Description<DialogCharacterBodyInfo>& d);

    /// Into the table of characters.
    int characterIndex = 0;
    std::string body;
    int bodyIndex = 0;
};

/// One line of a dialog.
struct Say
{
    static void Describe(Description<Say>& d);

    /// The speaker's name; an index outside the table of characters is logged and taken as 0.
    std::string GetCharacter();
    /// The text of the current chapter's dialogs, or the tag itself.
    std::string GetLocalizedText() const;

    /// The speaker, into the table of characters.
    int characterIndex = 0;
    /// For the speaker on the map; empty: the talk animation that body and emotion name.
    std::string anim;
    int animIndex = 0;
    /// A bool global: the line plays only when it is empty or true.
    std::string parametr;
    /// The ids of the missions that new-task cards announce while the line shows.
    std::vector<int> idTasks;
    /// Empty: the avatar's initial pose.
    std::string body;
    int bodyIndex = 0;
    /// Empty means "00", the starting emotion.
    std::string emoji;
    /// A picture in a thought cloud over the speaker; empty hides the cloud.
    std::string thought;
    int thoughtIndex = 0;
    /// The name plate shows "..." in place of the name.
    bool hideName = false;
    std::string textTag;
    std::vector<AssetRef<Template>> arts;
    /// Entry k names the state that the dialog's art k plays as the line comes up; "None" leaves it alone.
    std::vector<std::string> artsAnimNames;
};

/// A dialog of the story: who stands on each side, art pictures, and the lines.
class Dialog final : public SettingsAsset
{
public:
    static void Describe(Description<Dialog>& d);

    /// The story calls the player "Hero".
    static std::string FixPlayerToHero(const std::string& name) { return name == "Player" ? "Hero" : name; }
    /// The side's list from its last entry to its first.
    std::vector<std::string> GetLeftCharacters() const;
    std::vector<std::string> GetRightCharacters() const;
    /// By character name; the first entry for a name wins.
    std::map<std::string, std::string> GetInitialDialogCharacterBodies() const;

    /// Empty: no split screen.
    std::string backgroundName;
    int backgroundIndex = 0;
    int leftCharacters = 0;
    int rightCharacters = 0;
    /// Each a name, optionally "_emotion" or "_pose_emotion"; an empty entry holds no one.
    std::vector<std::string> leftCharactersPriority;
    std::vector<std::string> rightCharactersPriority;
    /// Each carries a DialogArt.
    std::vector<AssetRef<Template>> arts;
    std::vector<Say> says;
    std::vector<DialogCharacterBodyInfo> initialDialogCharacterBodies;
};

/// One line of a talk bubble.
class Bubble final : public SettingsAsset
{
public:
    static void Describe(Description<Bubble>& d);

    /// The text of the bubble texts, or the tag itself.
    std::string GetLocalizedText() const;

    std::string textTag;
    /// The speaker's emotion.
    std::string emoji;
};

/// An art picture of the dialog window.
class DialogArt final : public Component
{
public:
    static void Describe(Description<DialogArt>& d);

    /// Cross-fades into that state; "Show" marks the picture shown.
    void StartAnimation(const std::string& name);

    Ref<Animator> animator;
    /// Never cleared.
    bool isShow = false;
};

}
