/*
 * Turns a progress ratio into an eased one through a table of functions indexed by the
 * enumeration's value, with both ends settled before the table is consulted.
 */
#include "engine/animation/Ease.h"

#include <glm/gtx/easing.hpp>

#include <array>

namespace engine
{

float Evaluate(Ease ease, float ratio)
{
    // In the order of the enumeration.
    static constexpr std::array<float (*)(const float&), static_cast<size_t>(Ease::InOutBounce) + 1> functions{
        glm::linearInterpolation<float>, [](const float&) { return 0.0f; }, [](const float& t) { return t * t * (3 - 2 * t); },
        glm::sineEaseIn<float>,          glm::sineEaseOut<float>,           glm::sineEaseInOut<float>,
        glm::quadraticEaseIn<float>,     glm::quadraticEaseOut<float>,      glm::quadraticEaseInOut<float>,
        glm::cubicEaseIn<float>,         glm::cubicEaseOut<float>,          glm::cubicEaseInOut<float>,
        glm::quarticEaseIn<float>,       glm::quarticEaseOut<float>,        glm::quarticEaseInOut<float>,
        glm::exponentialEaseIn<float>,   glm::exponentialEaseOut<float>,    glm::exponentialEaseInOut<float>,
        glm::circularEaseIn<float>,      glm::circularEaseOut<float>,       glm::circularEaseInOut<float>,
        glm::backEaseIn<float>,          glm::backEaseOut<float>,           glm::backEaseInOut<float>,
        glm::elasticEaseIn<float>,       glm::elasticEaseOut<float>,        glm::elasticEaseInOut<float>,
        glm::bounceEaseIn<float>,        glm::bounceEaseOut<float>,         glm::bounceEaseInOut<float>,
    };
    // Written as a negation so that NaN, which fails every comparison, gives 0 just as zero and
    // negative ratios do.
    if (!(ratio > 0))
        return 0;
    // Pinning the end matters most for Step: its table entry gives 0 for whatever it gets, so the
    // jump to 1 happens here. SmoothStep at 0.25 gives 0.0625 * 2.5 = 0.15625.
    return ratio >= 1 ? 1 : functions.at(static_cast<size_t>(ease))(ratio);
}

}
