#pragma once

namespace game
{

/// The assistant event, which rewards wins in a row with specials. This build has no such event.
class MagicAssistantSettings
{
public:
    static bool IsEventRunning() { return false; }
    static int WinCount() { return 0; }
    static void SetWinCount(int /*count*/) {}
};

} // namespace game
