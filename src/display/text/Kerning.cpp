/*
 * Shapes two letters together with HarfBuzz and takes their departure from plain spacing as the
 * kerning. Results are remembered, zeros included.
 */
#include "display/text/Kerning.h"

#include <hb.h>

#include <array>

namespace display {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

auto openFont(base::ByteView file) {
    // The blob refers to the file's bytes in place, hence the file must outlive the font. The font
    // holds a reference to the face and the face one to the blob, so the local owners may let go
    // on return.
    const auto blob = own(hb_blob_create(base::asText(file).data(), static_cast<unsigned>(file.size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                          hb_blob_destroy);
    const auto face = own(hb_face_create(blob.get(), 0), hb_face_destroy);
    return own(hb_font_create(face.get()), hb_font_destroy);
}

} // namespace

Kerning::Kerning(base::ByteView file) : _font(openFont(file)) {}

int Kerning::between(char32_t left, char32_t right) const {
    const auto [pair, added] = _known.try_emplace({left, right});
    if (added)
        pair->second = shape(left, right);
    return pair->second;
}

int Kerning::shape(char32_t left, char32_t right) const {
    const std::array<std::uint32_t, 2> text{left, right};
    const auto buffer = own(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), text.data(), text.size(), 0, text.size());
    // Shaping needs a direction and a script, which are derived here from the two characters.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_font.get(), buffer.get(), nullptr, 0);

    // The font may have made a ligature of the pair, which we draw as two plain letters.
    if (hb_buffer_get_length(buffer.get()) != text.size())
        return 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A font may kern by changing the first letter's advance or by shifting the second letter, so
    // both count. A shaped advance of 1150 against a plain 1200, with no shift, gives -50.
    return places[0].x_advance + places[1].x_offset - hb_font_get_glyph_h_advance(_font.get(), glyphs[0].codepoint);
}

} // namespace display
