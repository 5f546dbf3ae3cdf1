/*
 * Lists which content classes and members carry which expectation, as a table that a checker can
 * walk at run time. Each row pairs a class name and a member name with a marker object, whose type
 * says what to verify and whose severity says how much a failure weighs. The table and its markers
 * are built together on the first call and then shared by all callers.
 */
#include "debug/tests/Expectations.h"

namespace game
{

const std::vector<MarkedMember>& MarkedMembers()
{
    // Rows hold references to these objects, so they must be static like the table and must be
    // declared before it. The rows of one kind share one marker. All have the default severity
    // Error except ignore, which is Off.
    static const ExpectIgnore ignore;
    static const ExpectNotNull notNull;
    static const ExpectUniqueValueAttribute unique;
    static const ExpectValidAssetHolderAttribute mission;
    static const ExpectValidChapterAttribute chapter;
    static const ExpectValidDayAttribute day;
    static const ExpectValidSayAttribute say;
    static const ExpectValidTagAttribute tag;
    static const ExpectValidTimelineAttribute timeline;

    // A member may stand in several rows: "says" of Dialog has both say and notNull, and "days" of
    // Chapter both day and notNull, so a lookup must not stop at its first match. The names are
    // plain text that the compiler does not check against the classes, and their case counts:
    // ChangingVariant has "Tag", LocationMapRemarkMeta "tag". They are views, so a new row needs a
    // literal or other text that lives as long as the table.
    static const std::vector<MarkedMember> marked = {
        {"BuyDecor", "variant", ignore},
        {"MissionNode", "id", unique},
        {"BackgroundBehaviour", "startMission", mission},
        {"BackgroundBehaviour", "endMission", mission},
        {"GapInfo", "gapStartMission", mission},
        {"GapInfo", "gapEndMission", mission},
        {"SaveFixResetOffice", "newOfficeFirstMission", mission},
        {"SaveFixResetOffice", "newOfficeLastMission", mission},
        {"GameConfig", "lastMission", mission},
        {"GameConfig", "lastMissionInDevelopBuild", mission},
        {"Chapter", "", chapter},
        {"Chapter", "days", day},
        {"Dialog", "says", say},
        {"Say", "textTag", tag},
        {"ChangingVariant", "Tag", tag},
        {"LocationMapRemarkMeta", "tag", tag},
        {"TimelineControllerBase", "", timeline},
        {"Dialog", "says", notNull},
        {"ChangingObjectScriptController", "ChangingVariants", notNull},
        {"ChangingVariant", "VariantName", notNull},
        {"ChangingVariants", "Variants", notNull},
        {"Chapter", "days", notNull},
        {"SaveFixResetOffice", "newOfficeDays", notNull},
        {"SaveFixResetOffice", "oldOfficeFirstMissionId", notNull},
        {"SaveFixResetOffice", "oldOfficeLastMissionId", notNull},
        {"SaveFixResetOffice", "oldOfficeMissionIds", notNull},
        {"SaveFixResetOffice", "oldOfficeCharactersToDelete", notNull},
        {"FinishDayController", "greatTextContainer", notNull},
        {"MenuTasksController", "canvasGroup", notNull},
        {"WelcomeBackBonusController", "characters", notNull},
        {"ExternalSettingsDefinition", "gameConfig", notNull},
        {"ExternalSettingsDefinition", "levelConfig", notNull},
        {"GenieFinishLevelController", "starTarget", notNull},
        {"GenieFinishLevelController", "genieAnimator", notNull},
        {"WindowGift", "rewardTextParent", notNull},
        {"RandomColorToSpecificGemComponent", "objectsToMove", notNull},
        {"CandleGemComponent", "candleOnLevelControllerPrefab", notNull},
        {"GooController", "spritesController", notNull},
        {"IceAlarmClockGemComponent", "timerText", notNull},
        {"OwlGemComponent", "cageLockTarget", notNull},
        {"OwlGemComponent", "livesText", notNull},
        {"PredatoryFlowerGemComponent", "gemsTarget", notNull},
        {"TutorialArrowControllerRectTransformController", "canvasGroup", notNull},
        {"TutorialArrowControllerTransformController", "spriteRenderer", notNull},
        {"TutorialArrowControllerTransformController", "spriteMask", notNull},
        {"TutorialHintController", "canvas", notNull},
        {"TutorialHintController", "hintRectTransform", notNull},
        {"TutorialHintController", "hintCanvasGroup", notNull},
        {"TutorialHintController", "hintText", notNull},
        {"TutorialHintController", "continueObj", notNull},
        {"WindowChestAdversiting", "rewardTextParent", notNull},
        {"WindowEndMovesController", "baseDarkOverlay", notNull},
        {"WindowEndMovesController", "headDarkOverlay", notNull},
        {"WindowPlayController", "title", notNull},
        {"DebugChaptersDaysSelector", "textChapterName", notNull},
        {"DebugChaptersDaysSelector", "textDayName", notNull},
    };
    return marked;
}

}
