/*
 * Keeps the graphics level of the running game and answers questions about the device by passing
 * them to one detector. The detector is made together with the controller, on the first call of
 * instance(), and its measurements stay fixed from then on. The level itself stays at Fastest
 * until DetectAndSetupQuality, Set or a step changes it.
 */
#include "boot/start/QualityController.h"

#include "boot/start/QualityDetector.h"
#include "core/log/Logger.h"
#include "engine/base/EnumNames.h"

namespace game
{
QualityController::QualityController() : qualityDetector(std::make_shared<AndroidQualityDetector>())
{
    // Filled in the body, since qualityDetector is declared after these members and so is built
    // after them.
    ramLevel = qualityDetector->GetRamLevel();
    bundlePack = qualityDetector->GetBundlePack();
}

QualityController& QualityController::instance()
{
    static QualityController controller;
    return controller;
}

void QualityController::DetectAndSetupQuality()
{
    Set(qualityDetector->GetQualityLevel());
}

void QualityController::Set(QualityLevel qualityLevel)
{
    currentQuality = qualityLevel;
    Logger::Log("Установлена графика " + engine::EnumName(qualityLevel));
}

bool QualityController::StepQuality(int step)
{
    // Checked as an int before the cast, so a step can't store a value outside the bounds:
    // Fantastic is 5, a step of 1 gives 6, and the level stays as it was.
    const int level = static_cast<int>(currentQuality) + step;
    if (level < minLevel || level > maxLevel)
        return false;
    Set(static_cast<QualityLevel>(level));
    return true;
}

QualityController::ScreenSize QualityController::screen() const
{
    return qualityDetector->GetScreenSize();
}

bool QualityController::canCacheBigFiles() const
{
    return qualityDetector->GetRamLevel() > RamLevel::Low;
}

bool QualityController::needCompressTex() const
{
    return qualityDetector->GetTexCompression() != TexCompression::Off;
}

bool QualityController::highCompression() const
{
    return qualityDetector->GetTexCompression() == TexCompression::High;
}

int QualityController::ram() const
{
    return qualityDetector->ram;
}

float QualityController::diagonal() const
{
    return qualityDetector->diagonal;
}
}
