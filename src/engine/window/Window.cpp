#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>

namespace engine
{
namespace
{

// A window of any other shape shows the picture between bars.
constexpr float narrowestAspect = 4.0f / 3;
constexpr float widestAspect = 2.4f;

KeyCode KeyOf(const SDL_Keysym& key)
{
    const auto counted = [](KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); };
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return counted(KeyCode::A, key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return counted(KeyCode::Alpha0, key.sym - SDLK_0);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12)
        return counted(KeyCode::F1, key.sym - SDLK_F1);

    using enum KeyCode;
    // clang-format off
    constexpr std::pair<SDL_Keycode, KeyCode> others[] = {
        {SDLK_ESCAPE, Escape}, {SDLK_AC_BACK, Escape}, {SDLK_RETURN, Return}, {SDLK_KP_ENTER, Return}, {SDLK_SPACE, Space},
        {SDLK_TAB, Tab}, {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete}, {SDLK_HOME, Home}, {SDLK_END, End},
        {SDLK_PAGEUP, PageUp}, {SDLK_PAGEDOWN, PageDown}, {SDLK_LEFT, LeftArrow}, {SDLK_RIGHT, RightArrow},
        {SDLK_UP, UpArrow}, {SDLK_DOWN, DownArrow}, {SDLK_LSHIFT, LeftShift}, {SDLK_RSHIFT, RightShift},
        {SDLK_LCTRL, LeftControl}, {SDLK_RCTRL, RightControl}, {SDLK_LALT, LeftAlt}, {SDLK_RALT, RightAlt},
        {SDLK_MINUS, Minus}, {SDLK_EQUALS, Equals}, {SDLK_BACKQUOTE, BackQuote}};
    // clang-format on
    for (const auto& [symbol, code] : others)
        if (symbol == key.sym)
            return code;

    // On a keyboard of another alphabet, a letter key goes by its place.
    const bool letterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return letterKey ? counted(A, key.scancode - SDL_SCANCODE_A) : None;
}

std::optional<MouseButton> MouseButtonOf(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

}

Window::Window(const std::string& title, const std::optional<WindowPlace>& kept) : context(GlContext::OpenWindow(title, kept))
{
    // Input lets the first finger act as the mouse by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetWindowMinimumSize(context.window(), smallestWindow.x, smallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    GraphicsDevice::SetCurrent(&device);
    FitScreen();
    NotePlace();
}

Window::~Window()
{
    if (frameBefore)
        glDeleteSync(static_cast<GLsync>(frameBefore));
    GraphicsDevice::SetCurrent(nullptr);
}

void Window::ShowError(const std::string& title, const std::string& text) const
{
    // Without a display there is only the line that the caller writes.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow());
}

void Window::SetIcon(const Sprite& icon)
{
    constexpr int iconPixels = 128;
    const auto list = std::make_shared<DrawList>();
    Mesh mesh;
    mesh.AddQuad(icon.bounds(), icon.uv());
    list->SetView(icon.bounds());
    list->Add(mesh, Mat4(1), {icon.texture().get()});

    const std::string png = Texture(iconPixels, iconPixels, list).ReadPixels().EncodeToPng();
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE);
    SDL_SetWindowIcon(context.window(), surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents()
{
    if (const bool wanted = Input::isTextWanted(); wanted != (SDL_IsTextInputActive() == SDL_TRUE))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Hide()
{
    SDL_HideWindow(context.window());
}

bool Window::Present()
{
    if (SDL_GetWindowFlags(context.window()) & SDL_WINDOW_MINIMIZED)
        return false;
    frame.Reset();
    Screen::Record(frame);
    const std::uint64_t sum = device.Summarise(frame, viewport);
    // A picture scrolled to the nearest pixel is drawn again, exactly, once the scrolling stops.
    const bool lost = std::exchange(mustShow, false);
    if (!lost && sum == shownSum && !device.ShowedScrolled())
        return false;
    if (lost || std::exchange(swappedInParts, false))
        device.ForgetWindowPicture();
    // A window whose back buffer the system can copy to the screen in part is not swapped, so it keeps the last frame:
    // the frame is drawn again there only where it changed, and only that is copied (Xvfb, which tells no buffer's age).
    // Once the window is resized or uncovered, a frame is swapped whole all the same: the swap is what has the system take
    // the window's new size for its back buffer, and a copy of a part that the buffer does not reach is an error.
    const bool keeps = context.BackBufferAge() == 1;
    const bool inParts = !keeps && context.ShowsPartsOfTheBackBuffer();
    device.SetWindowKeepsPicture(keeps || inParts);
    shownSum = sum;
    device.Show(frame, viewport);
    if (!inParts || lost)
    {
        SDL_GL_SwapWindow(context.window());
        swappedInParts = inParts;
    }
    else
        context.ShowParts(device.ChangedInTheWindowLast());
    WaitForTheFrameBefore();
    Screen::CountShownFrame();
    return true;
}

void Window::WaitForTheFrameBefore()
{
    // A driver that draws on the processor queues the frames that it cannot keep up with, and the memory of their drawing
    // with them: at most one waits behind the one being drawn.
    constexpr GLuint64 longestWait = 1'000'000'000;
    if (frameBefore)
    {
        glClientWaitSync(static_cast<GLsync>(frameBefore), GL_SYNC_FLUSH_COMMANDS_BIT, longestWait);
        glDeleteSync(static_cast<GLsync>(frameBefore));
    }
    frameBefore = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            FitScreen();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED)
            NotePlace();
        // The system may have lost the picture, or shows it at another size: it is drawn again whatever it holds.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            mustShow = true;
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Application::SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_MOUSEMOTION:
        Input::QueueMouseMove(MouseToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        Input::QueueMouseMove(MouseToScreen(event.button.x, event.button.y));
        if (const auto button = MouseButtonOf(event.button.button))
            Input::QueueMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL:
        Input::QueueScroll({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const TouchPhase held = event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Moved;
        Input::QueueTouch(event.tfinger.fingerId, event.type == SDL_FINGERUP ? TouchPhase::Ended : held,
                          ToScreen({event.tfinger.x, event.tfinger.y}));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_F11 && event.type == SDL_KEYDOWN && !event.key.repeat)
            ToggleFullScreen();
        if (const KeyCode key = KeyOf(event.key.keysym); key != KeyCode::None)
            Input::QueueKey(key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
    default:
        break;
    }
}

void Window::FitScreen()
{
    Vec2i pixels;
    SDL_GL_GetDrawableSize(context.window(), &pixels.x, &pixels.y);
    pixelSize = glm::max(pixels, 1);
    device.SetWindowSize(glm::max(pixels, 1));

    const Vec2 size = glm::round(glm::min(pixelSize, Vec2(pixelSize.y * widestAspect, pixelSize.x / narrowestAspect)));
    const Vec2 corner = glm::floor((pixelSize - size) / 2.0f);
    viewport = {corner.x, corner.y, size.x, size.y};
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Window::NotePlace()
{
    // A maximised or full screen window opens as the window it was before; it can be made so again.
    if (SDL_GetWindowFlags(context.window()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowSize(context.window(), &normalPlace.size.x, &normalPlace.size.y);
    // Some systems (Wayland) tell no window where it stands, and place it themselves.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "x11" || driver == "windows" || driver == "cocoa")
    {
        Vec2i corner;
        SDL_GetWindowPosition(context.window(), &corner.x, &corner.y);
        normalPlace.corner = corner;
    }
    else
        normalPlace.corner.reset();
}

void Window::ToggleFullScreen()
{
    const bool full = SDL_GetWindowFlags(context.window()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(context.window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::ToScreen(Vec2 fraction) const
{
    return Vec2(fraction.x, 1 - fraction.y) * pixelSize - Vec2(viewport.x, viewport.y);
}

Vec2 Window::MouseToScreen(int x, int y) const
{
    Vec2i points;
    SDL_GetWindowSize(context.window(), &points.x, &points.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(points, 1)));
}

}
