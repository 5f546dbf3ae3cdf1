#include "engine/animation/Ease.h"

#include <glm/gtx/easing.hpp>

#include <array>
#include <cctype>

namespace engine
{

namespace
{

struct NamedEase
{
    std::string_view name;
    float (*function)(const float&);
};

// In the order of the enumeration.
constexpr std::array<NamedEase, static_cast<size_t>(Ease::InOutBounce) + 1> namedEases{{
    {"linear", glm::linearInterpolation<float>},
    {"step", [](const float&) { return 0.0f; }},
    {"inSine", glm::sineEaseIn<float>},
    {"outSine", glm::sineEaseOut<float>},
    {"inOutSine", glm::sineEaseInOut<float>},
    {"inQuad", glm::quadraticEaseIn<float>},
    {"outQuad", glm::quadraticEaseOut<float>},
    {"inOutQuad", glm::quadraticEaseInOut<float>},
    {"inCubic", glm::cubicEaseIn<float>},
    {"outCubic", glm::cubicEaseOut<float>},
    {"inOutCubic", glm::cubicEaseInOut<float>},
    {"inQuart", glm::quarticEaseIn<float>},
    {"outQuart", glm::quarticEaseOut<float>},
    {"inOutQuart", glm::quarticEaseInOut<float>},
    {"inExpo", glm::exponentialEaseIn<float>},
    {"outExpo", glm::exponentialEaseOut<float>},
    {"inOutExpo", glm::exponentialEaseInOut<float>},
    {"inCirc", glm::circularEaseIn<float>},
    {"outCirc", glm::circularEaseOut<float>},
    {"inOutCirc", glm::circularEaseInOut<float>},
    {"inBack", glm::backEaseIn<float>},
    {"outBack", glm::backEaseOut<float>},
    {"inOutBack", glm::backEaseInOut<float>},
    {"inElastic", glm::elasticEaseIn<float>},
    {"outElastic", glm::elasticEaseOut<float>},
    {"inOutElastic", glm::elasticEaseInOut<float>},
    {"inBounce", glm::bounceEaseIn<float>},
    {"outBounce", glm::bounceEaseOut<float>},
    {"inOutBounce", glm::bounceEaseInOut<float>},
}};

}

float Evaluate(Ease ease, float ratio)
{
    if (!(ratio > 0))
        return 0;
    if (ratio >= 1)
        return 1;
    return namedEases.at(static_cast<size_t>(ease)).function(ratio);
}

std::optional<Ease> FindEase(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const auto initial = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    for (size_t i = 0; i < namedEases.size(); ++i)
        if (namedEases[i].name.front() == initial && namedEases[i].name.substr(1) == name.substr(1))
            return static_cast<Ease>(i);
    return std::nullopt;
}

}
