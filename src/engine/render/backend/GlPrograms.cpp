/*
 * Builds shader programs on demand and makes them current for drawing. `Use` looks a program up in
 * the `programs` map, has `Link` build it when it is missing, and uploads its parameters if they
 * changed. Each program shares one vertex shader and one fragment prelude, so what tells them
 * apart is the text from `FragmentBody`. Every call needs a current GL context, and a shader that
 * fails to compile or link throws.
 */
#include "engine/render/backend/GlPrograms.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine
{
namespace
{

// Positions arrive in clip space already. `extra` is flat: a triangle takes it from one vertex, so
// its corners should agree. The `#version` line has to open the source, hence no line break before
// it.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inExtra;
layout(location = 4) in vec2 inMaskUv;
out vec2 uv;
out vec4 color;
flat out vec2 extra;
out vec2 maskUv;
void main()
{
    gl_Position = vec4(inPosition, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    extra = inExtra;
    maskUv = inMaskUv;
})";

// `Tinted` keeps colour premultiplied: with a white texel of alpha 0.5 (0.5 throughout) and a tint
// of alpha 0.5 alone, rgb 0.5 is cut to the new alpha 0.25. `extra.x` then scales alpha but not
// rgb.
constexpr const char* fragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform sampler2D mask;
uniform sampler2D over;
uniform vec4 parameters;
in vec2 uv;
in vec4 color;
flat in vec2 extra;
in vec2 maskUv;
out vec4 result;

// The bias keeps to the larger of two mip levels, so that a picture is never stretched from a smaller copy. The device
// measures where it changes the level read (`GlDevice::LevelBounds`).
vec4 Texel() { return texture(image, uv, -0.4); }

vec4 Tinted(vec4 texel)
{
    vec4 tinted = texel * color;
    return vec4(min(tinted.rgb, tinted.a), tinted.a * extra.x);
}
)";

const char* FragmentBody(DrawList::Program program)
{
    using enum DrawList::Program;
    switch (program)
    {
    case Sprite:
        break;
    case Grayscale:
        return R"(
            vec4 tinted = Tinted(Texel());
            vec3 grey = vec3(dot(tinted.rgb, vec3(0.299, 0.587, 0.114)));
            result = vec4(parameters.x >= 1.0 ? grey : mix(tinted.rgb, grey, parameters.x), tinted.a);)";
    case Glyph:
        // `extra.y` is the level at the glyph's edge, where coverage is one half. `perPixel` is
        // how far the level moves over a pixel: at 0.1, a level 0.02 above the edge gives 0.7.
        return R"(
            float level = texture(image, uv).r;
            float perPixel = length(vec4(dFdx(uv), dFdy(uv))) * sqrt(0.5) * parameters.x;
            result = Tinted(vec4(clamp((level - extra.y) / perPixel + 0.5, 0.0, 1.0)));)";
    case Cutout:
        return R"(
            if (Texel().a < extra.y)
                discard;
            result = vec4(0.0);)";
    case AlphaMasked:
        // `maskUv` runs from 0 to 1 over the rectangle with origin `parameters.xy` and size
        // `parameters.zw`; outside it the steps give 0, so neighbouring texels never show.
        return R"(
            vec2 inside = step(vec2(0.0), maskUv) * step(maskUv, vec2(1.0));
            result = Tinted(Texel()) * texture(mask, parameters.xy + maskUv * parameters.zw).a * inside.x * inside.y;)";
    case Silhouette:
        return "result = Tinted(vec4(Texel().a));";
    case Outline:
        // `color` skips `Tinted` here, so it must come premultiplied; it fills in beneath the
        // texel.
        return R"(
            float around = 0.0;
            for (int i = 0; i < 12; ++i)
            {
                float angle = float(i) * radians(30.0);
                around = max(around, texture(image, uv + vec2(cos(angle), sin(angle)) * parameters.xy).a);
            }
            vec4 texel = Texel();
            result = texel + color * around * (1.0 - texel.a);)";
    case Blur:
        // Weights are 4 in the middle, 2 at the sides and 1 at the corners, 16 in sum.
        return R"(
            vec4 sum = vec4(0.0);
            for (float y = -1.0; y <= 1.0; ++y)
                for (float x = -1.0; x <= 1.0; ++x)
                    sum += texture(image, uv + vec2(x, y) * parameters.xy) * (2.0 - abs(x)) * (2.0 - abs(y));
            result = Tinted(sum / 16.0);)";
    // Pixel centres lie at halves: pixel 10 with offset 8 gives 2.5, cut to texel 2. Nothing
    // clamps the fetch, so the quad must stay within the picture.
    case Copy:
        return "result = texelFetch(image, ivec2(gl_FragCoord.xy - parameters.xy), 0);";
    case Placed:
        return "result = Tinted(texelFetch(image, ivec2(gl_FragCoord.xy - parameters.xy), 0));";
    case SpriteAtLevel:
        return "result = Tinted(textureLod(image, uv, parameters.x));";
    case PlacedOver:
        // What is left of the one beneath is rounded to a step of the pixel as the software rasteriser's blending rounds
        // it: the device checks that the driver's does so before it draws a pair.
        return R"(
            vec4 under = Tinted(texelFetch(image, ivec2(gl_FragCoord.xy - parameters.xy), 0));
            vec4 above = Tinted(texelFetch(over, ivec2(gl_FragCoord.xy - parameters.zw), 0));
            vec4 left = round(under * 255.0) * (255.0 - round(above.a * 255.0));
            left = floor((left + floor(left / 256.0) + 128.0) / 256.0);
            result = (round(above * 255.0) + left) / 255.0;)";
    }
    return "result = Tinted(Texel());";
}

void AttachShader(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
    {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader does not compile: ") + log);
    }
    // Once attached, the deleted shader lives on until its program goes.
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}

void GlPrograms::Use(DrawList::Program program, const Vec4& parameters)
{
    auto found = programs.find(program);
    // `Link` runs before the insertion, so a failure leaves no entry behind.
    if (found == programs.end())
        found = programs.emplace(program, Link(program)).first;
    Linked& linked = found->second;
    glUseProgram(linked.id);
    // Uniform values belong to the program and outlast a switch to another, so each entry
    // remembers its own.
    if (linked.parameters != parameters)
    {
        glUniform4fv(linked.parametersLocation, 1, &parameters.x);
        linked.parameters = parameters;
    }
}

GlPrograms::Linked GlPrograms::Link(DrawList::Program program)
{
    const GLuint id = glCreateProgram();
    AttachShader(id, GL_VERTEX_SHADER, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, std::string(fragmentPrelude) + "void main() {" + FragmentBody(program) + "}");
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("A shader program does not link");

    glUseProgram(id);
    // Bodies that don't read a sampler yield location -1, which GL ignores. `image` stays on unit
    // 0, the default.
    glUniform1i(glGetUniformLocation(id, "mask"), 1);
    glUniform1i(glGetUniformLocation(id, "over"), 2);
    return {id, glGetUniformLocation(id, "parameters")};
}

}
