/*
 * Decides when a rewarded video may be offered and records what came of it. The limits come from
 * AdvertisementConfig, while the day's coins, the times of the last videos and the count per kind
 * live in GameState's global variables, so the service object holds none of them. Asking and
 * recording are separate: FinishVideo counts and reports a show, but the day's coins and the waits
 * move through RecordFixCoins and LookRewardedBooster. TestAdvertisements stands in for a service
 * and plays a whole show, handler included, inside ShowRewardedVideo.
 */
#include "shop/Advertisements.h"

#include "board/boosters/BoostersManager.h"
#include "boot/start/GameConfig.h"
#include "core/services/TimeController.h"
#include "debug/EditorSettings.h"
#include "engine/describe/Description.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

#include <array>

namespace game
{
namespace
{

// The order must be that of VideoType, whose value is the index here. The names also form the
// counters' keys, so renaming one starts its count afresh.
constexpr std::array<std::string_view, 4> videoNames = {"AddLife", "AddBooster", "AddFixCoins", "DoubleCoins"};
/// Fixed-coin videos of a streak that need no cool-down.
constexpr int freeFixedCoinVideos = 2;
const std::string coinsToday = "GetCoinsToday";
const std::string dayStart = "FirstGetCoinsToday";
const std::string lastFixCoins = "LookRewardedFixCoins";
const std::string fixCoinsCount = "LookRewardedFixCoinsCount";
const std::string lastDoubleCoins = "LookRewardedDoubleCoins";
const std::string lastBooster = "LookRewardedBooster";

// "AddLife" gives the key "AddLife_counter".
std::string CounterName(std::string_view video)
{
    return std::string(video) + "_counter";
}

}

void AdvertisementConfig::Describe(Description<AdvertisementConfig>& d)
{
    d.Field("timeBeforeNewAdvertisements", &AdvertisementConfig::timeBeforeNewAdvertisements);
    d.Field("addCoinsForAdvertisements", &AdvertisementConfig::addCoinsForAdvertisements);
    d.Field("startLevel", &AdvertisementConfig::startLevel);
    d.Field("maxCoinsDay", &AdvertisementConfig::maxCoinsDay);
    d.Field("payerMinLevelAttempts", &AdvertisementConfig::payerMinLevelAttempts);
    d.Field("nonPayerMinLevelAttempts", &AdvertisementConfig::nonPayerMinLevelAttempts);
    d.Field("timeBeforeNewAdvertisementsForBooster", &AdvertisementConfig::timeBeforeNewAdvertisementsForBooster);
}

// Also null when the asset is of another class, as dynamic_cast then gives null. Test the result
// before reading a limit.
const AdvertisementConfig* AdvertisementConfig::Get()
{
    const auto config = GameConfig::instance();
    return config ? dynamic_cast<const AdvertisementConfig*>(config->advertisementConfig.get()) : nullptr;
}

int AdvertisementConfig::GetMinLevelAttempts() const
{
    return PlayingData::instance().IsPlayerPaying() ? payerMinLevelAttempts : nonPayerMinLevelAttempts;
}

// The window starts at the call that finds the old one over, not at midnight: begun on Monday at
// 10:00, it survives a call on Tuesday at 9:00, and one at 15:00 starts the next from 15:00.
// CheckAddCoins reads the total as it stands, so call this first.
void Advertisements::CheckAndResetDayCoins() const
{
    const auto now = TimeController::UtcNow();
    if (now - GameState::GetDateGlobalVariable(dayStart) <= TimeSpan::FromHours(24))
        return;
    GameState::SetDateGlobalVariable(dayStart, now);
    GameState::SetIntGlobalVariable(coinsToday, 0);
}

bool Advertisements::CanShowAdOnCurrentLevel() const
{
    const auto* config = AdvertisementConfig::Get();
    return EditorSettings::DisableAdsLimit || (config && PlayingData::instance().currentLevel() >= config->startLevel);
}

bool Advertisements::CheckAddCoins(int coins) const
{
    const auto* config = AdvertisementConfig::Get();
    // Reaching the cap exactly is refused: with a cap of 100 and 80 already given, 19 more pass
    // and 20 do not.
    return EditorSettings::DisableAdsLimit ||
           (config && GameState::GetIntGlobalVariable(coinsToday) + coins < config->maxCoinsDay);
}

// Besides answering, this ends a streak: once the wait is over it sets the count to 0, which makes
// the next fixed-coin videos free again.
bool Advertisements::CheckTimeForCoins(bool forFixedCoins) const
{
    const auto* config = AdvertisementConfig::Get();
    if (EditorSettings::DisableAdsLimit)
        return true;
    if (!config)
        return false;
    // Counts 0 and 1 pass at once, and from 2 on the wait applies. A double-coins video has no
    // such exemption.
    if (forFixedCoins && GameState::GetIntGlobalVariable(fixCoinsCount) < freeFixedCoinVideos)
        return true;
    const auto now = TimeController::UtcNow();
    // The smaller span belongs to the later video, so either kind holds back both. Fixed coins 10
    // minutes ago and double coins 50 minutes ago give 10, which fails a wait of 30.
    const auto elapsed =
        std::min(now - GameState::GetDateGlobalVariable(lastFixCoins), now - GameState::GetDateGlobalVariable(lastDoubleCoins));
    const bool isOver = elapsed > config->TimeBeforeNewAdvertisements();
    if (isOver)
        GameState::SetIntGlobalVariable(fixCoinsCount, 0);
    return isOver;
}

bool Advertisements::CheckTimeForBooster() const
{
    const auto* config = AdvertisementConfig::Get();
    return EditorSettings::DisableAdsLimit ||
           (config && TimeController::UtcNow() - GameState::GetDateGlobalVariable(lastBooster) >
                          config->TimeBeforeNewAdvertisementsForBooster());
}

// The level comes from the caller, not from PlayingData, and DisableAdsLimit has no say here.
bool Advertisements::CanOfferBooster(int level, int attempts) const
{
    const auto* config = AdvertisementConfig::Get();
    return config && level >= config->startLevel && attempts >= config->GetMinLevelAttempts();
}

// Restarts the wait that CheckTimeForBooster measures.
void Advertisements::LookRewardedBooster() const
{
    GameState::SetDateGlobalVariable(lastBooster, TimeController::UtcNow());
}

// Finished videos take the streak from 0 to 1 to 2, where CheckTimeForCoins begins to ask for the
// wait. A failed show changes nothing, nor does a skip at any count but 1. A skip leaves the date
// alone, so the wait runs from the last finished video.
void Advertisements::RecordFixCoins(ShowBannerResult result)
{
    const int count = GameState::GetIntGlobalVariable(fixCoinsCount);
    if (result == ShowBannerResult::Finished)
    {
        const auto* config = AdvertisementConfig::Get();
        GameState::SetDateGlobalVariable(lastFixCoins, TimeController::UtcNow());
        // Without a config no coins are added, yet the date and the streak still move on.
        GameState::SetIntGlobalVariable(coinsToday, std::max(0, GameState::GetIntGlobalVariable(coinsToday)) +
                                                        (config ? config->addCoinsForAdvertisements : 0));
        GameState::SetIntGlobalVariable(fixCoinsCount, std::max(0, count) + 1);
    }
    else if (result == ShowBannerResult::Skip && count == 1)
    {
        // Skipping the second free video of a streak uses it up.
        GameState::SetIntGlobalVariable(fixCoinsCount, freeFixedCoinVideos);
        GameState::SaveSync();
    }
}

int Advertisements::FinishVideo(VideoType type, bool success, const std::string& networkName)
{
    int total = 0;
    StatisticSenderHandle::Amounts counts;
    // Every kind is visited, as the report needs all the counts and their total. Counters of 2, 0,
    // 5 and 1 with AddFixCoins become 2, 0, 6 and 1, and the total is 9. A negative stored count
    // is taken as 0.
    for (std::size_t kind = 0; kind < videoNames.size(); ++kind)
    {
        const auto name = CounterName(videoNames[kind]);
        const int count = std::max(0, GameState::GetIntGlobalVariable(name)) + (kind == static_cast<std::size_t>(type) ? 1 : 0);
        GameState::SetIntGlobalVariable(name, count);
        counts.emplace_back(std::string(videoNames[kind]) + "_counter", count);
        total += count;
    }
    UniversalAnalyticsController::instance().ShowRewardedVideo(
        BoostersManager::GetCurrentLevel(), success, PlayingData::instance().coins(),
        std::string(videoNames.at(static_cast<std::size_t>(type))), networkName, total, counts);
    return total;
}

int Advertisements::ShownCount(VideoType type)
{
    return std::max(0, GameState::GetIntGlobalVariable(CounterName(videoNames.at(static_cast<std::size_t>(type)))));
}

bool TestAdvertisements::ShowRewardedVideo(std::function<void(ShowBannerResult)> onResult, VideoType type)
{
    if (outcome == TestAdvertOutcome::NotLoaded)
        return false;
    // Stored only once a show is certain, so after a false return the handler is neither kept nor
    // called. After a true one it has already run.
    action = std::move(onResult);
    // Remembers whether there was a sound manager to pause, so that the end of the show touches it
    // only then.
    pausedMusic = SoundManager::instantiated();
    if (pausedMusic)
        SoundManager::instance()->PauseMusic();
    if (outcome == TestAdvertOutcome::Failed)
        OnFailed();
    else
        OnClose(outcome == TestAdvertOutcome::Watched, type);
    return true;
}

void TestAdvertisements::OnClose(bool isFinish, VideoType type)
{
    if (std::exchange(pausedMusic, false))
        SoundManager::instance()->UnPauseMusic();
    // The member is emptied before the call, so a handler that starts another show can store a new
    // one without losing it. FinishVideo comes after, so ShownCount doesn't yet include this video
    // while the handler runs.
    if (const auto handler = std::exchange(action, nullptr))
        handler(isFinish ? ShowBannerResult::Finished : ShowBannerResult::Skip);
    FinishVideo(type, isFinish, "TestAdvertisements");
}

// FinishVideo isn't called, so a failed show adds to no counter and sends no report.
void TestAdvertisements::OnFailed()
{
    if (const auto handler = std::exchange(action, nullptr))
        handler(ShowBannerResult::Failed);
    // A show that fails gives the music back as a closed one does.
    if (std::exchange(pausedMusic, false))
        SoundManager::instance()->UnPauseMusic();
}

}

template class engine::Registered<game::AdvertisementConfig>;
