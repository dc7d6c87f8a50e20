/*
 * Packs rasterised letters into rows on shared pages and remembers where each one lies. A letter
 * is rasterised at the first request for its key. Pages are dropped only in beginFrame(), so it
 * must not run while entries from get() are in use.
 */
#include "display/text/GlyphCache.h"

#include "display/text/Typeface.h"

namespace display {
namespace {

constexpr int PAGE_PIXELS = 1024;
constexpr std::size_t MAX_PAGES = 3;

} // namespace

std::size_t GlyphCache::KeyHash::operator()(const GlyphKey& key) const {
    constexpr std::size_t PRIME = 1000003;
    std::size_t hash = std::hash<Typeface*>{}(key.typeface);
    for (const int part : {static_cast<int>(key.character), key.size, key.shift, key.outline})
        hash = hash * PRIME + static_cast<std::size_t>(part);
    return hash;
}

void GlyphCache::beginFrame() {
    // A frame may go past the limit; the fourth page leads to a fresh start at the next frame. The
    // packing position needs no reset, since pack() begins anew when there are no pages.
    if (_pages.size() > MAX_PAGES) {
        _entries.clear();
        _pages.clear();
    }
}

const GlyphCache::Entry& GlyphCache::get(const GlyphKey& key) {
    const auto [entry, added] = _entries.try_emplace(key);
    if (added) {
        const auto [picture, corner] = key.typeface->rasterize(key);
        // A letter that is empty or larger than a page keeps its entry with a null page, so it is
        // not rasterised again.
        if (!picture.pixels().empty() && picture.width() <= PAGE_PIXELS && picture.height() <= PAGE_PIXELS)
            entry->second = pack(picture, corner);
    }
    return entry->second;
}

GlyphCache::Entry GlyphCache::pack(const platform::Bitmap& picture, Point corner) {
    if (_x + picture.width() > PAGE_PIXELS) {
        _x = 0;
        // The next row starts below the tallest letter of this one.
        _rowTop = _rowBottom;
    }
    if (_pages.empty() || _rowTop + picture.height() > PAGE_PIXELS) {
        // Entries point to their pages, and a deque does not move its elements when it grows at
        // the end.
        _pages.emplace_back(PAGE_PIXELS, PAGE_PIXELS).write(0, 0, platform::Bitmap(PAGE_PIXELS, PAGE_PIXELS));
        _x = _rowTop = _rowBottom = 0;
    }
    _pages.back().write(_x, _rowTop, picture);
    const Rect texels = rectOf(_x, _rowTop, picture.width(), picture.height());
    _x += picture.width();
    _rowBottom = std::max(_rowBottom, _rowTop + picture.height());
    return {&_pages.back(),
            Matrix::scaling(1.0 / PAGE_PIXELS, 1.0 / PAGE_PIXELS).boundsOf(texels),
            {corner.x, corner.y, texels.width, texels.height}};
}

} // namespace display
