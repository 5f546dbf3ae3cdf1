/*
 * Puts a table of made-up devices into the device override, one at a time, and checks which memory
 * level and quality a fresh controller settles on.
 */
#include "boot/start/QualityController.h"
#include "engine/platform/Device.h"
#include "support/Support.h"

using namespace game;

TEST(Quality, FollowsMemoryAndProcessor)
{
    using Ram = QualityController::RamLevel;
    using enum QualityController::QualityLevel;
    // Neighbouring rows pin the limits: 2299 MB is Low and 2300 Middle, 2699 Middle and 2700 High;
    // at 2699 MB with six processors, 3000 gives Simple and 3001 Good.
    const std::tuple<int, int, int, Ram, QualityController::QualityLevel> devices[] = {
        {1499, 8, 3600, Ram::ExtraLow, Fastest}, {2299, 8, 3600, Ram::Low, Fastest}, {2300, 2, 3600, Ram::Middle, Fast},
        {2699, 6, 3000, Ram::Middle, Simple},    {2699, 6, 3001, Ram::Middle, Good}, {2700, 6, 3600, Ram::High, Good},
        {2700, 8, 3600, Ram::High, Beautiful}};
    for (const auto& [megabytes, processors, megahertz, ram, quality] : devices)
    {
        Device::overrides() = {megabytes, processors, megahertz, {}};
        QualityController controller;
        controller.DetectAndSetupQuality();
        EXPECT_EQ(controller.ramLevel, ram) << megabytes;
        EXPECT_EQ(controller.currentQuality, quality) << megabytes << " MB, " << processors << " x " << megahertz;
    }
}
