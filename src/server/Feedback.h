#pragma once

#include <string>
#include <vector>

namespace game
{
/// Letters to the game's support.
class Feedback
{
public:
    struct Stat
    {
        std::string title;
        std::string value;
    };

    /// Opens the mail application with a draft that has these lines, and the device's and the player's data.
    static void SendFeedbackWithEmailApp(std::vector<Stat> stats = {});
};
}
