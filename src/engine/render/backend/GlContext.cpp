#include "engine/render/backend/GlContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include <dlfcn.h>

#if __has_feature(address_sanitizer)
#include <link.h>
#endif

namespace engine
{
namespace
{

/// With no display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnBlindDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

#if __has_feature(address_sanitizer)
/// The leak checker runs at exit, when SDL has already unloaded the driver: what the driver still held would then look lost,
/// from a module that no suppression can name. So the driver's libraries stay loaded to the end.
void KeepDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name;
            for (const std::string_view driver : {"_dri.so", "libgallium", "libLLVM", "libEGL", "libGLX", "libGLES"})
                if (name.find(driver) != std::string_view::npos)
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void KeepDriverLoaded() {}
#endif

}

GlContext GlContext::OpenWindow(const std::string& title, const std::optional<WindowPlace>& kept)
{
#ifdef __LINUX__
    // Without this folder there is no Wayland, and trying it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnBlindDriver())
        throw std::runtime_error("there is no display to open a window on");
    std::vector<ScreenArea> screens;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        if (SDL_Rect area; SDL_GetDisplayUsableBounds(display, &area) == 0)
            screens.push_back({{area.x, area.y}, {area.w, area.h}});
    return {title, FittedPlace(kept, screens), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

GlContext GlContext::OpenOffscreen()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so Ctrl+C must stay a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot draw off screen ({})", SDL_GetError()));
    return {"", WindowPlace{{1, 1}, std::nullopt}, SDL_WINDOW_HIDDEN};
}

GlContext::GlContext(const std::string& title, const WindowPlace& place, unsigned flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(size, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    handle = SDL_CreateWindow(title.c_str(), place.corner ? place.corner->x : static_cast<int>(SDL_WINDOWPOS_CENTERED),
                              place.corner ? place.corner->y : static_cast<int>(SDL_WINDOWPOS_CENTERED), place.size.x,
                              place.size.y, flags | SDL_WINDOW_OPENGL);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    if (!context)
    {
        const std::string reason = fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(reason);
    }
    KeepDriverLoaded();
}

namespace
{

/// A function of a library that the process has loaded already; none when it has not.
template <class Function>
Function* Loaded(const char* library, const char* name)
{
    void* const handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto* const function = reinterpret_cast<Function*>(dlsym(handle, name));
    // The library stays loaded: the context that it serves holds it.
    dlclose(handle);
    return function;
}

int EglBackBufferAge()
{
    constexpr int draw = 0x3059;
    constexpr int extensions = 0x3055;
    constexpr int bufferAge = 0x313D;
    const auto current = Loaded<void*()>("libEGL.so.1", "eglGetCurrentContext");
    const auto display = Loaded<void*()>("libEGL.so.1", "eglGetCurrentDisplay");
    const auto surface = Loaded<void*(int)>("libEGL.so.1", "eglGetCurrentSurface");
    const auto query = Loaded<unsigned(void*, void*, int, int*)>("libEGL.so.1", "eglQuerySurface");
    const auto named = Loaded<const char*(void*, int)>("libEGL.so.1", "eglQueryString");
    if (!current || !display || !surface || !query || !named || !current())
        return -1;
    const char* const known = named(display(), extensions);
    int age = 0;
    if (!known || std::string_view(known).find("EGL_EXT_buffer_age") == std::string_view::npos ||
        !query(display(), surface(draw), bufferAge, &age))
        return 0;
    return age;
}

int GlxBackBufferAge()
{
    constexpr int backBufferAge = 0x20F4;
    for (const char* library : {"libGLX.so.0", "libGL.so.1"})
    {
        const auto current = Loaded<void*()>(library, "glXGetCurrentContext");
        const auto display = Loaded<void*()>(library, "glXGetCurrentDisplay");
        const auto drawable = Loaded<unsigned long()>(library, "glXGetCurrentDrawable");
        const auto query = Loaded<void(void*, unsigned long, int, unsigned*)>(library, "glXQueryDrawable");
        const auto named = Loaded<const char*(void*, int)>(library, "glXQueryExtensionsString");
        if (!current || !display || !drawable || !query || !named || !current())
            continue;
        const char* const known = named(display(), 0);
        if (!known || std::string_view(known).find("GLX_EXT_buffer_age") == std::string_view::npos)
            return 0;
        unsigned age = 0;
        query(display(), drawable(), backBufferAge, &age);
        return static_cast<int>(age);
    }
    return 0;
}

}

int GlContext::BackBufferAge() const
{
    // SDL's window off screen is a buffer of its own, which nothing but the game draws into.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string_view(driver) == "offscreen")
        return 1;
    if (const int age = EglBackBufferAge(); age >= 0)
        return age;
    return GlxBackBufferAge();
}

bool GlContext::ShowsPartsOfTheBackBuffer() const
{
    if (!copyPartLookedUp)
    {
        copyPartLookedUp = true;
        // GLX alone offers it (Xvfb's among them, which tells no buffer's age); the EGL drivers that tell none offer no
        // copy of a part either.
        for (const char* library : {"libGLX.so.0", "libGL.so.1"})
        {
            const auto current = Loaded<void*()>(library, "glXGetCurrentContext");
            const auto display = Loaded<void*()>(library, "glXGetCurrentDisplay");
            const auto named = Loaded<const char*(void*, int)>(library, "glXQueryExtensionsString");
            const auto copy = Loaded<void(void*, unsigned long, int, int, int, int)>(library, "glXCopySubBufferMESA");
            if (!current || !display || !named || !copy || !current())
                continue;
            const char* const known = named(display(), 0);
            if (known && std::string_view(known).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
                copyPart = copy;
            break;
        }
    }
    return copyPart != nullptr;
}

void GlContext::ShowParts(const std::vector<glm::ivec4>& rectangles) const
{
    if (!ShowsPartsOfTheBackBuffer() || rectangles.empty())
        return;
    for (const char* library : {"libGLX.so.0", "libGL.so.1"})
    {
        const auto display = Loaded<void*()>(library, "glXGetCurrentDisplay");
        const auto drawable = Loaded<unsigned long()>(library, "glXGetCurrentDrawable");
        if (!display || !drawable)
            continue;
        for (const glm::ivec4& r : rectangles)
            copyPart(display(), drawable(), r.x, r.y, r.z - r.x, r.w - r.y);
        return;
    }
}

void GlContext::MakeCurrent() const
{
    SDL_GL_MakeCurrent(handle, context);
}

GlContext::~GlContext()
{
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}

#if __has_feature(address_sanitizer)
/// Mesa keeps a few allocations of its own to the end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libgallium\nleak:libLLVM\n";
}
#endif
