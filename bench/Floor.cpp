#include "Floor.h"
#include "Alone.h"

#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <vector>

namespace bench
{
namespace
{
constexpr int atlasSide = 2048;
/// Where the sprites' pictures sit in the atlas, and the background's.
constexpr int spriteCell = 256;
constexpr int spriteArt = 210;
constexpr int spriteKinds = 8;
constexpr int backgroundTop = spriteCell + Floor::height;
/// As the engine's benchmark of the same frame lays them out: 70 pixels large, 55 apart, in rows of 22.
constexpr float spriteSide = 70.0f;
constexpr float spriteStep = 55.0f;
constexpr int spritesInARow = 22;
constexpr int rowsOnScreen = 12;

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 pictureUv;
out vec4 tint;
void main()
{
    pictureUv = uv;
    tint = color;
    gl_Position = vec4(position / vec2(640.0, 360.0) - 1.0, 0.0, 1.0);
}
)";

constexpr const char* fragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 pictureUv;
in vec4 tint;
out vec4 colour;
void main()
{
    colour = texture(picture, pictureUv) * tint;
}
)";

struct Point
{
    float x, y, u, v;
    std::array<float, 4> color;
};

GLuint Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error("the floor's shader does not compile");
    return shader;
}

/// Premultiplied sprites of eight colours, three quarters opaque, and an opaque evening gradient below them.
std::vector<std::uint8_t> AtlasPixels()
{
    std::vector<std::uint8_t> pixels(std::size_t(atlasSide) * atlasSide * 4);
    for (int y = 0; y < atlasSide; ++y)
        for (int x = 0; x < atlasSide; ++x)
        {
            std::uint8_t* pixel = &pixels[(std::size_t(y) * atlasSide + x) * 4];
            if (y < spriteCell)
            {
                const int kind = x / spriteCell;
                const auto alpha = std::uint8_t(x % spriteCell < spriteArt && y < spriteArt ? 192 : 0);
                pixel[0] = std::uint8_t(alpha * (kind * 32 % 256) / 255);
                pixel[1] = std::uint8_t(alpha * (160 + kind * 11) / 255);
                pixel[2] = std::uint8_t(alpha * (255 - kind * 24) / 255);
                pixel[3] = alpha;
            }
            else if (y < backgroundTop && x < Floor::width)
            {
                pixel[0] = std::uint8_t(40 + (y - spriteCell) * 160 / Floor::height);
                pixel[1] = std::uint8_t(30 + x * 60 / Floor::width);
                pixel[2] = 110;
                pixel[3] = 255;
            }
        }
    return pixels;
}

void AddQuad(std::vector<Point>& points, std::vector<std::uint16_t>& indices, std::array<float, 4> screen,
             std::array<float, 4> atlas, std::array<float, 4> color)
{
    const auto first = static_cast<std::uint16_t>(points.size());
    const auto u = [&](float x) { return x / atlasSide; };
    points.push_back({screen[0], screen[1], u(atlas[0]), u(atlas[1]), color});
    points.push_back({screen[2], screen[1], u(atlas[2]), u(atlas[1]), color});
    points.push_back({screen[2], screen[3], u(atlas[2]), u(atlas[3]), color});
    points.push_back({screen[0], screen[3], u(atlas[0]), u(atlas[3]), color});
    for (const int corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(static_cast<std::uint16_t>(first + corner));
}
}

struct Floor::Gl
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0;
    GLuint atlas = 0;
    GLuint framebuffer = 0;
    GLuint picture = 0;
    GLuint buffers[2] = {};
    GLuint vertexArray = 0;
    std::vector<Point> points;
    std::vector<std::uint16_t> indices;
    std::vector<std::uint8_t> readBack = std::vector<std::uint8_t>(std::size_t(width) * height * 4);
    int frame = 0;
};

Floor::Floor() : gl(std::make_unique<Gl>())
{
    SDL_Window* const previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext const previousContext = SDL_GL_GetCurrentContext();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("the floor cannot draw off screen ({})", SDL_GetError()));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    gl->window = SDL_CreateWindow("floor", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    gl->context = gl->window ? SDL_GL_CreateContext(gl->window) : nullptr;
    if (!gl->context)
        throw std::runtime_error(fmt::format("the floor has no OpenGL ES 3 ({})", SDL_GetError()));

    gl->program = glCreateProgram();
    glAttachShader(gl->program, Compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(gl->program, Compile(GL_FRAGMENT_SHADER, fragmentShader));
    glLinkProgram(gl->program);

    glGenTextures(1, &gl->atlas);
    glBindTexture(GL_TEXTURE_2D, gl->atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSide, atlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, AtlasPixels().data());
    // Sampled as the engine samples its atlas pages, so that both pay the same for a pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    glGenerateMipmap(GL_TEXTURE_2D);

    glGenTextures(1, &gl->picture);
    glBindTexture(GL_TEXTURE_2D, gl->picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glGenFramebuffers(1, &gl->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->picture, 0);

    glGenVertexArrays(1, &gl->vertexArray);
    glBindVertexArray(gl->vertexArray);
    glGenBuffers(2, gl->buffers);
    glBindBuffer(GL_ARRAY_BUFFER, gl->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->buffers[1]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), reinterpret_cast<const void*>(offsetof(Point, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), reinterpret_cast<const void*>(offsetof(Point, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Point), reinterpret_cast<const void*>(offsetof(Point, color)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    SDL_GL_MakeCurrent(previousWindow, previousContext);
}

Floor::~Floor()
{
    SDL_Window* const previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext const previousContext = SDL_GL_GetCurrentContext();
    SDL_GL_DeleteContext(gl->context);
    SDL_DestroyWindow(gl->window);
    if (previousContext != gl->context)
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Floor::DrawFrame()
{
    SDL_Window* const previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext const previousContext = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(gl->window, gl->context);

    // The vertices are made anew each frame, as a game's would be, and they move a little so that nothing is cached.
    const float sway = static_cast<float>(++gl->frame % 2);
    gl->points.clear();
    gl->indices.clear();
    constexpr std::array<float, 4> white = {1, 1, 1, 1};
    AddQuad(gl->points, gl->indices, {0, 0, width, height}, {0, spriteCell, width, backgroundTop}, white);
    const float left = width / 2.0f - spriteStep * (spritesInARow - 1) / 2.0f;
    const float bottom = height / 2.0f - spriteStep * (rowsOnScreen - 1) / 2.0f;
    for (int i = 0; i < sprites; ++i)
    {
        const float x = left + spriteStep * static_cast<float>(i % spritesInARow) + sway;
        const float y = bottom + spriteStep * static_cast<float>(i / spritesInARow % rowsOnScreen);
        const float atlasLeft = static_cast<float>(i % spriteKinds * spriteCell);
        AddQuad(gl->points, gl->indices, {x - spriteSide / 2, y - spriteSide / 2, x + spriteSide / 2, y + spriteSide / 2},
                {atlasLeft, 0, atlasLeft + spriteArt, spriteArt}, white);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(gl->program);
    glBindVertexArray(gl->vertexArray);
    glBindTexture(GL_TEXTURE_2D, gl->atlas);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl->points.size() * sizeof(Point)), gl->points.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl->indices.size() * sizeof(std::uint16_t)), gl->indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(gl->indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, gl->readBack.data());
    benchmark::DoNotOptimize(gl->readBack.data());

    SDL_GL_MakeCurrent(previousWindow, previousContext);
}

void MeasureAgainstFloor(benchmark::State& state, Figures& figures, const std::function<void()>& frame, double budget,
                         const std::function<void()>& prepare)
{
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values.empty() ? 0.0 : values[values.size() / 2];
    };

    // Never destroyed: by the time statics are, the driver may have been unloaded.
    static Floor& floor = *new Floor;
    floor.DrawFrame();
    // The frame at rest: what stands still has been drawn, kept and is copied back from then on.
    constexpr int framesToSettle = 3;
    const auto prepared = [&] {
        if (prepare)
            prepare();
    };
    for (int settling = 0; settling < framesToSettle; ++settling)
    {
        prepared();
        frame();
    }
    // The processor time of this thread, which the other programs of a shared machine lengthen much less than the time
    // that the drawing threads take: what the frame itself costs before it waits for its pixels.
    const auto threadMilliseconds = [] {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
    };
    // And that of the whole process, the drawing threads' included: what the frame costs the machine, which waiting for a
    // processor on a loaded machine does not lengthen.
    const auto processMilliseconds = [] {
        timespec spent{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
        return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
    };
    std::vector<double> floorTimes;
    std::vector<double> frameTimes;
    std::vector<double> frameThreadTimes;
    std::vector<double> floorProcessTimes;
    std::vector<double> frameProcessTimes;
    for ([[maybe_unused]] auto _ : state)
    {
        if (prepare)
        {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        const double processStart = processMilliseconds();
        const auto start = Clock::now();
        floor.DrawFrame();
        const auto between = Clock::now();
        const double processBetween = processMilliseconds();
        const double threadBefore = threadMilliseconds();
        frame();
        const double threadAfter = threadMilliseconds();
        const auto end = Clock::now();
        const double processEnd = processMilliseconds();
        floorProcessTimes.push_back(processBetween - processStart);
        frameProcessTimes.push_back(processEnd - processBetween);
        floorTimes.push_back(milliseconds(between - start));
        frameTimes.push_back(milliseconds(end - between));
        frameThreadTimes.push_back(threadAfter - threadBefore);
    }
    const double floorMs = median(floorTimes);
    const double frameMs = median(frameTimes);
    figures.Add("floor_ms", floorMs);
    figures.Add("frame_ms", frameMs);
    figures.Add("frame_thread_ms", median(frameThreadTimes));
    const double floorProcessMs = median(floorProcessTimes);
    figures.Add("floor_process_ms", floorProcessMs);
    figures.Add("frame_process_ms", median(frameProcessTimes));
    // A floor that took no time measured nothing, and a ratio to it is no figure. The processor's ratio has the budget of
    // the wall clock's: a frame that costs the machine more than its share of the floor is over, however quick the
    // drawing threads made it look, and so is one that the wall clock finds slow whatever it cost.
    constexpr double notComputed = std::numeric_limits<double>::quiet_NaN();
    figures.Add("process_ratio_to_floor", floorProcessMs > 0.0 ? median(frameProcessTimes) / floorProcessMs : notComputed,
                budget);
    figures.Add("ratio_to_floor", floorMs > 0.0 ? frameMs / floorMs : notComputed, budget);
}

void MeasureSceneAgainstFloor(benchmark::State& state, Figures& figures, double budget, const std::function<void()>& prepare)
{
    engine::Screen::SetSize(Floor::width, Floor::height);
    // Read back into a picture kept from frame to frame, as the floor reads into its own.
    engine::Bitmap picture;
    MeasureAgainstFloor(
        state, figures,
        [&picture] {
            engine::Loop::Step();
            engine::Screen::Capture(picture);
            benchmark::DoNotOptimize(picture.bytes.data());
        },
        budget, prepare);
}

}
