/*
 * Writes a `Value` tree as AMF3. `writeValue` visits the variant, and the overload for the stored
 * type writes the marker and the contents, calling `writeValue` again for nested values. Repeated
 * strings and traits become indices into tables that last for one call of `write`; objects, arrays
 * and byte arrays are written in full each time. Lengths and indices go through `writeU29`, which
 * throws when one is too large.
 */
#include "base/Amf3.h"
#include "base/Error.h"
#include "base/amf3/Marker.h"

#include <map>
#include <unordered_map>

namespace base::amf3 {
namespace {

constexpr std::int32_t INTEGER_LIMIT = 1 << 28;

class Encoder {
public:
    explicit Encoder(ByteWriter& output) : _output(output) {}

    void writeValue(const Value& value) { std::visit(*this, value.variant()); }

    void operator()(std::monostate) { writeMarker(Marker::Null); }
    void operator()(bool value) { writeMarker(value ? Marker::True : Marker::False); }

    void operator()(std::int32_t value) {
        // An AMF3 integer has 29 bits including the sign: -268435456 to 268435455. Others go out
        // as doubles, which hold any 32-bit integer exactly but are decoded as `double`.
        if (value < -INTEGER_LIMIT || value >= INTEGER_LIMIT)
            return (*this)(static_cast<double>(value));
        writeMarker(Marker::Integer);
        // The mask drops the upper copies of the sign bit, which `writeU29` would reject; -1 goes
        // out as 0x1FFFFFFF.
        writeU29(static_cast<std::uint32_t>(value) & U29_MASK);
    }

    void operator()(double value) {
        writeMarker(Marker::Double);
        _output.writeDouble(value);
    }

    void operator()(const std::string& text) {
        writeMarker(Marker::String);
        writeString(text);
    }

    void operator()(const Bytes& bytes) {
        writeHeader(Marker::ByteArray, bytes.size());
        _output.writeBytes(bytes);
    }

    void operator()(const Array& items) {
        writeHeader(Marker::Array, items.size());
        writeString(""); // no named members
        for (const Value& item : items)
            writeValue(item);
    }

    /// The members of a class are sealed, so their names travel once, in its traits; a plain object's are dynamic.
    void operator()(const Object& object) {
        const bool dynamic = object.className.empty();
        writeMarker(Marker::Object);
        writeTraits(object, dynamic);
        for (const Member& member : object.members) {
            // An empty name ends the dynamic members, so one here would cut the object short for
            // the reader.
            if (dynamic && member.name.empty())
                throw Error("AMF3: a member needs a name");
            if (dynamic)
                writeString(member.name);
            writeValue(member.value);
        }
        if (dynamic)
            writeString("");
    }

    void operator()(const IntVector& items) { writeVector(Marker::IntVector, items, &ByteWriter::writeInt32); }
    void operator()(const UintVector& items) { writeVector(Marker::UintVector, items, &ByteWriter::writeUint32); }
    void operator()(const NumberVector& items) { writeVector(Marker::NumberVector, items, &ByteWriter::writeDouble); }

    void operator()(const ObjectVector& vector) {
        writeVectorHeader(Marker::ObjectVector, vector.items.size());
        writeString(vector.className);
        for (const Value& item : vector.items)
            writeValue(item);
    }

private:
    void writeMarker(Marker marker) { _output.writeByte(static_cast<std::uint8_t>(marker)); }

    void writeU29(std::size_t value) {
        if (value > U29_MASK)
            throw Error("AMF3: a value is too long");
        // Seven bits a byte with a flag for "more", except that a fourth byte carries eight.
        const unsigned lastBits = value >= 1U << 21U ? 8 : 7;
        // 300 leaves 2 here and is written as 82 2C; 2097152 needs the long form, 80 C0 80 00.
        const std::size_t high = value >> lastBits;
        // The shorter forms skip leading groups of zero. The four-byte form must keep them,
        // because the reader takes eight bits only from a fourth byte.
        for (const unsigned shift : {14U, 7U, 0U})
            if (lastBits == 8 || high >> shift != 0)
                _output.writeByte(static_cast<std::uint8_t>(high >> shift | 0x80U));
        _output.writeByte(static_cast<std::uint8_t>(value & ((1U << lastBits) - 1)));
    }

    void writeHeader(Marker marker, std::size_t length) {
        writeMarker(marker);
        writeU29(length << 1U | INLINE_VALUE);
    }

    void writeString(std::string_view text) {
        // `size()` is taken before the insertion, so the first string has index 0. Empty text
        // stays inline and gets no index, as in the decoder.
        if (!text.empty())
            if (const auto [known, isNew] = _strings.try_emplace(text, _strings.size()); !isNew)
                return writeU29(known->second << 1U);
        writeU29(text.size() << 1U | INLINE_VALUE);
        _output.writeBytes(asBytes(text));
    }

    // The key is the class name followed by the sealed names, so objects of one class share traits
    // only if their members have the same names in the same order. Plain objects all share the key
    // that holds just an empty class name.
    void writeTraits(const Object& object, bool dynamic) {
        std::vector<std::string_view> names{object.className};
        if (!dynamic)
            for (const Member& member : object.members)
                names.emplace_back(member.name);
        // The inline bit is set because only the traits are a reference; the members' values still
        // follow.
        if (const auto [known, isNew] = _traits.try_emplace(names, _traits.size()); !isNew)
            return writeU29(known->second << 2U | INLINE_VALUE);
        // The class name is in `names` but is not counted, so two members give 2 << 4.
        writeU29((names.size() - 1) << 4U | (dynamic ? DYNAMIC : 0) | INLINE_TRAITS | INLINE_VALUE);
        for (const std::string_view name : names)
            writeString(name);
    }

    void writeVectorHeader(Marker marker, std::size_t length) {
        writeHeader(marker, length);
        _output.writeByte(0); // not of fixed length
    }

    template <typename Item>
    void writeVector(Marker marker, const std::vector<Item>& items, void (ByteWriter::*writeItem)(Item)) {
        writeVectorHeader(marker, items.size());
        for (const Item item : items)
            (_output.*writeItem)(item);
    }

    ByteWriter& _output;
    // The keys view text inside the tree being written, which must stay unchanged while the
    // encoder is in use.
    std::unordered_map<std::string_view, std::size_t> _strings;
    std::map<std::vector<std::string_view>, std::size_t> _traits;
};

} // namespace

void write(ByteWriter& output, const Value& value) {
    // A new encoder has empty tables, so each written value can be decoded on its own.
    Encoder(output).writeValue(value);
}

Bytes encode(const Value& value) {
    ByteWriter output;
    write(output, value);
    return output.take();
}

} // namespace base::amf3
