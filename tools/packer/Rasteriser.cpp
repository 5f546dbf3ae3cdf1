/*
 * Paints SVG drawings and composes them into atlas pages with librsvg and cairo, keeping each PNG
 * in a cache folder by its key. Paint works in two parallel rounds, first the drawings that
 * uncached pages need and then the pages, so that the second round mostly reads finished drawings.
 * Both kinds of picture go through Cached, which holds a lock file per key while it looks and, if
 * need be, makes the picture. Cairo and librsvg failures become exceptions, which Paint's jobs run
 * under problems.Check.
 */
#include "Rasteriser.h"

#include "engine/platform/Files.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <librsvg/rsvg.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace packer
{
namespace
{
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A drawing of 50 by 30 is rendered at 100 by 60 and then halved. The filter in PaintPadded
// averages four pixels, which suits exactly this factor; a larger one would leave pixels out of
// the mean.
constexpr int supersampling = 2;

Surface BlankSurface(int width, int height)
{
    // A new image surface is fully transparent. On failure cairo gives a surface in an error
    // state, not null, and EncodePng reports that state when it writes.
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

Painter PainterOn(const Surface& surface)
{
    return {cairo_create(surface.get()), &cairo_destroy};
}

std::string EncodePng(const Surface& surface)
{
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface.get(), append, &png))
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

Surface DecodePng(std::string_view png)
{
    // Cairo asks for the bytes piece by piece, and the view itself is the cursor: each call cuts
    // off its front what was copied. A PNG that ends too early gives a read error.
    const auto take = [](void* source, unsigned char* bytes, unsigned count) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < count)
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(bytes), count));
        return CAIRO_STATUS_SUCCESS;
    };
    Surface surface(cairo_image_surface_create_from_png_stream(take, &png), &cairo_surface_destroy);
    if (const auto status = cairo_surface_status(surface.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    return surface;
}

Surface RenderSvg(const std::string& svg, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), &g_object_unref);
    Surface surface = BlankSurface(width, height);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    // Loading and rendering share one error pointer. That works because rendering is skipped when
    // loading gave no handle, so at most one of them sets it.
    if (handle && rsvg_handle_render_document(handle.get(), PainterOn(surface).get(), &viewport, &error))
        return surface;
    // Takes ownership of the error so that it is freed after the exception has copied its message.
    const std::unique_ptr<GError, decltype(&g_error_free)> cause(error, &g_error_free);
    throw std::runtime_error(cause ? cause->message : "cannot be drawn");
}

/// Puts `source` with its corner at (x, y), and repeats its edges over the rest of `area`.
void PaintPadded(const Painter& painter, const Surface& source, int x, int y, const PixelRect& area)
{
    cairo_set_source_surface(painter.get(), source.get(), x, y);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    // At exactly half the size this is the mean of four pixels.
    cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(painter.get(), area.x, area.y, area.width, area.height);
    cairo_fill(painter.get());
}

template <class Item>
void InParallel(const std::vector<Item>& items, const auto& work)
{
    // The counter stands before the workers because locals are destroyed in reverse order: the
    // threads are joined while it still exists. That join is also what makes this function wait
    // for the work.
    std::atomic<std::size_t> next = 0;
    // No more threads than items, and none for an empty list. hardware_concurrency may return 0
    // when it does not know, hence the lower bound of one.
    std::vector<std::jthread> workers(std::min<std::size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            // Each worker takes the next free index, so a slow item does not hold up the others.
            // An exception leaving the work would end the program, which is why both callers wrap
            // theirs in problems.Check.
            for (std::size_t index = next++; index < items.size(); index = next++)
                work(items[index]);
        });
}

/// Held against other threads and other processes.
class FileLock
{
public:
    explicit FileLock(fs::path path)
        : path(std::move(path)), descriptor(open(this->path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644))
    {
        flock(descriptor, LOCK_EX);
    }

    ~FileLock()
    {
        unlink(path.c_str());
        close(descriptor);
    }

    // A copy would unlink the file and close the descriptor a second time.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    // Must stay before the descriptor: members are initialised in this order, and opening the file
    // uses the path.
    fs::path path;
    int descriptor;
};
}

Rasteriser::Rasteriser(fs::path cacheFolder) : cacheFolder(std::move(cacheFolder))
{
    fs::create_directories(this->cacheFolder);
}

std::map<std::string, std::string> Rasteriser::Paint(const std::vector<const Page*>& pages, Problems& problems) const
{
    // Keyed by drawing, so one that several pages or placements use is painted once.
    std::map<std::string, const Drawing*> wanted;
    for (const Page* page : pages)
        if (!fs::exists(FileOf(page->key())))
            for (const auto& placement : page->placements)
                wanted.emplace(placement.sprite.drawing.key, &placement.sprite.drawing);

    std::vector<const Drawing*> drawings;
    drawings.reserve(wanted.size());
    for (const auto& [key, drawing] : wanted)
        drawings.push_back(drawing);
    // The slowest first, so that no processor is left with one at the end.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing* drawing) { return drawing->width * drawing->height; });
    InParallel(drawings, [&](const Drawing* drawing) { problems.Check(drawing->sourcePath, [&] { PaintDrawing(*drawing); }); });

    std::map<std::string, std::string> pngs;
    // Each key is put in before the threads start. They then just replace values under the lock,
    // and a page that fails keeps its empty string.
    for (const Page* page : pages)
        pngs.try_emplace(page->key());
    std::mutex guard;
    InParallel(pages, [&](const Page* page) {
        problems.Check("the page of " + page->placements.front().sprite.drawing.sourcePath, [&] {
            std::string png = PaintPage(*page);
            const std::scoped_lock lock(guard);
            pngs.at(page->key()) = std::move(png);
        });
    });
    return pngs;
}

fs::path Rasteriser::FileOf(const std::string& key) const
{
    return cacheFolder / (key + ".png");
}

std::string Rasteriser::Cached(const std::string& key, const std::function<std::string()>& make) const
{
    // The lock comes before the read, so whoever waited for it finds the picture that the holder
    // made. An empty file counts as missing, and if make throws, nothing is stored.
    const FileLock lock(cacheFolder / (key + ".lock"));
    if (auto png = engine::Files::Read(FileOf(key)); png && !png->empty())
        return std::move(*png);
    std::string png = make();
    engine::Files::WriteAtomically(FileOf(key), png, engine::Files::Durability::Lazy);
    return png;
}

std::string Rasteriser::PaintDrawing(const Drawing& drawing) const
{
    return Cached(drawing.key, [&] {
        const PixelRect large{0, 0, drawing.width * supersampling, drawing.height * supersampling};
        const Surface shrunk = BlankSurface(drawing.width, drawing.height);
        const Painter painter = PainterOn(shrunk);
        cairo_scale(painter.get(), 1.0 / supersampling, 1.0 / supersampling);
        PaintPadded(painter, RenderSvg(drawing.svg, large.width, large.height), 0, 0, large);
        return EncodePng(shrunk);
    });
}

std::string Rasteriser::PaintPage(const Page& page) const
{
    // The page's lock is held while PaintDrawing takes those of its drawings, never the other way
    // round, so two threads cannot wait for each other. A page's key must differ from its
    // drawings' keys, or it would wait for itself.
    return Cached(page.key(), [&] {
        const Surface surface = BlankSurface(page.width, page.height);
        const int margin = page.extrusion;
        for (const auto& [sprite, rect] : page.placements)
        {
            // The cut goes onto a surface of its own first, so that the padding repeats the
            // sprite's edge and not what lies beyond the cut in the drawing.
            const Surface piece = BlankSurface(rect.width, rect.height);
            PaintPadded(PainterOn(piece), DecodePng(PaintDrawing(sprite.drawing)), -sprite.cut.x, -sprite.cut.y,
                        {0, 0, rect.width, rect.height});
            // With a margin of 2, a sprite of 32 by 20 at (10, 10) fills 36 by 24 pixels from (8,
            // 8). Later placements paint over earlier ones, so the layout has to leave room for
            // the margins.
            PaintPadded(PainterOn(surface), piece, rect.x, rect.y,
                        {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin});
        }
        return EncodePng(surface);
    });
}
}
