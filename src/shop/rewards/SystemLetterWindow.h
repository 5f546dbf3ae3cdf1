#pragma once

#include "cutscenes/letters/Letter.h"
#include "shop/rewards/SystemLetter.h"

#include <functional>

namespace game
{
class CanvasForWindowController;
class RewardsPanel;

/// A letter of the game server over a dark veil: its title, text and signature in the player's language, and its
/// rewards, which fly to their counters as it closes. Only then is it acknowledged, on the device and to the server.
class SystemLetter final : public Letter
{
public:
    static void Describe(Description<SystemLetter>& d);
    /// The per-frame close of the story's letters is not for this one: its button closes it.
    void OnUpdate() override {}

    using Letter::Launch;
    void Launch(const InGameSystemLetter& letterSettings);
    /// The first call starts the closing; later ones do nothing.
    void Close() override;
    Routine DisappearCoroutine(bool isDestroy) override;
    Routine CloseCoroutine() override;

    /// Takes the acknowledgement of a letter with an id in place of the game server, for a tester or a test.
    static inline std::function<void(const ServerMessage&)> sendToServer;
    /// Where the letters of the player's information come from, when the game server's manager says so.
    static inline std::function<std::vector<InGameSystemLetter>()> serverLetters;
    /// The letters of the player's information from the game server; none without one.
    static std::vector<InGameSystemLetter> ServerLetters();
    /// Tells the game server that the letter was read.
    static Routine Acknowledge(ServerMessage message);

    Ref<CanvasForWindowController> canvasForWindowController;
    Ref<Image> canvas;
    Ref<RewardsPanel> rewardsPanel;
    std::vector<BonusItem> rewardBonusItems;
    bool isActive = false;
    std::optional<InGameSystemLetter> systemEventSettings;

private:
    void BlockCamera() const;
    void UnblockCamera() const;
    void AddToQueue();
    void RemoveFromQueue();
    Routine LaunchCoroutine();
    Routine SendReceived();
    Routine FadeBackdrop(float from, float to);
};

}
