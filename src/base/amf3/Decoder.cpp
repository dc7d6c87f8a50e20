/*
 * Reads one AMF3 value from a byte reader into a `Value` tree. `readValue` handles the plain types
 * itself and passes the others to `readReferable`, which decodes a body in place or rereads an
 * earlier one. Strings, traits and object positions enter three tables in stream order, and later
 * references are indices into them. `spend` and the depth count bound memory and recursion, and
 * exceeding either throws.
 */
#include "base/Amf3.h"
#include "base/Error.h"
#include "base/amf3/Marker.h"

#include <deque>
#include <utility>

namespace base::amf3 {
namespace {

/// Values are trees, so a reference to an earlier object is answered by decoding that object's bytes once more. That
/// costs nothing for the many streams without references, and the limits stop cycles and reference bombs alike.
class Decoder {
public:
    Decoder(ByteReader& input, Limits limits) : _input(input), _left(limits) {}

    Value readValue() {
        // Even a null pays for a `Member`, so a long run of tiny values uses up the budget too.
        spend(sizeof(Member));
        // Taken before the marker, so that a reread begins with the type again.
        const ByteReader start = _input;
        switch (const auto marker = static_cast<Marker>(_input.readByte())) {
        case Marker::Undefined:
        case Marker::Null: return {};
        case Marker::False: return false;
        case Marker::True: return true;
        // Shifting up and back extends the sign from bit 28: 0x1FFFFFFF becomes 0xFFFFFFF8 and
        // then -1.
        case Marker::Integer: return static_cast<std::int32_t>(readU29() << 3U) >> 3;
        case Marker::Double: return _input.readDouble();
        case Marker::String: return std::string(readString());
        default: return readReferable(marker, start);
        }
    }

private:
    struct Traits {
        std::string_view className;
        std::vector<std::string_view> sealed;
        bool dynamic = false;
    };

    Value readReferable(Marker marker, const ByteReader& start) {
        // Checked before the header, since a reference would otherwise lend any byte the type of what it points at.
        if (!isReferable(marker))
            throw Error("AMF3: type {} is not supported", static_cast<int>(marker));
        // A reference uses one level and the value it leads to another, so an object that holds
        // itself runs out of levels instead of recursing without end.
        if (--_left.depth < 0)
            throw Error("AMF3: a value is nested too deeply or holds itself");
        const std::uint32_t header = readU29();
        // Entered before the body is read, so an outer object gets a lower index than those inside
        // it. A reread adds nothing, since its objects have their entries from the first reading;
        // second ones would shift the later indices.
        if ((header & INLINE_VALUE) && !_rereading)
            _objects.push_back(start);
        Value value = header & INLINE_VALUE ? readInline(marker, header) : reread(lookUp(_objects, header >> 1U));
        ++_left.depth;
        return value;
    }

    // Moves the reader back to `start`, decodes that value and returns to just after the
    // reference. The former flag is restored, not cleared, because rereads can nest.
    Value reread(ByteReader start) {
        const ByteReader resume = std::exchange(_input, start);
        const bool wasRereading = std::exchange(_rereading, true);
        Value value = readValue();
        _rereading = wasRereading;
        _input = resume;
        return value;
    }

    Value readInline(Marker marker, std::uint32_t header) {
        const std::size_t length = header >> 1U;
        switch (marker) {
        case Marker::Object: return readObject(header);
        case Marker::Array: return readArray(length);
        case Marker::ByteArray: return readByteArray(length);
        case Marker::IntVector: return readVector(length, &ByteReader::readInt32);
        case Marker::UintVector: return readVector(length, &ByteReader::readUint32);
        case Marker::NumberVector: return readVector(length, &ByteReader::readDouble);
        case Marker::ObjectVector: return readObjectVector(length);
        default: throw Error("AMF3: type {} is not supported", static_cast<int>(marker));
        }
    }

    static bool isReferable(Marker marker) {
        switch (marker) {
        case Marker::Object:
        case Marker::Array:
        case Marker::ByteArray:
        case Marker::IntVector:
        case Marker::UintVector:
        case Marker::NumberVector:
        case Marker::ObjectVector: return true;
        default: return false;
        }
    }

    Object readObject(std::uint32_t header) {
        // One header bit tells inline traits from a reference, whose index starts at bit 2.
        const Traits traits = header & INLINE_TRAITS ? readTraits(header) : lookUp(_traits, header >> 2U);
        Object object{.className = copyOf(traits.className)};
        // Names are charged for each object, even when its traits come by reference, because each
        // object owns copies of them.
        for (const std::string_view name : traits.sealed)
            object.members.push_back({copyOf(name), readValue()});
        if (traits.dynamic)
            readNamedMembers(object);
        return object;
    }

    Traits readTraits(std::uint32_t header) {
        if (header & EXTERNALIZABLE)
            throw Error("AMF3: classes with an encoding of their own are not supported");
        Traits traits{.className = readString(), .dynamic = (header & DYNAMIC) != 0};
        // The number of sealed members starts at bit 4. Each name spends budget in `readString`,
        // so an absurd count ends in an error.
        for (std::uint32_t i = 0; i < header >> 4U; ++i) {
            traits.sealed.push_back(readString());
            if (traits.sealed.back().empty())
                throw Error("AMF3: a member of class \"{}\" has no name", traits.className);
        }
        if (!_rereading)
            _traits.push_back(traits);
        return traits;
    }

    void readNamedMembers(Object& object) {
        for (std::string_view name = readString(); !name.empty(); name = readString())
            object.members.push_back({std::string(name), readValue()});
    }

    /// An array with named members becomes an object, its items named by their indices.
    Value readArray(std::size_t length) {
        Object named;
        readNamedMembers(named);
        // The named members stand before the items in the stream and must be read first. With a
        // member `a` and two items, the result has the members a, 0 and 1.
        Array items = readItems(length);
        if (named.members.empty())
            return items;
        for (std::size_t i = 0; i < items.size(); ++i)
            named.members.push_back({std::to_string(i), std::move(items[i])});
        return named;
    }

    Array readItems(std::size_t length) {
        Array items;
        // Grows item by item and reserves nothing, since `length` is only a claim of the input;
        // each item spends budget as it is read.
        while (items.size() < length)
            items.push_back(readValue());
        return items;
    }

    Bytes readByteArray(std::size_t length) {
        spend(length);
        const ByteView bytes = _input.readBytes(length);
        return {bytes.begin(), bytes.end()};
    }

    template <typename Item>
    std::vector<Item> readVector(std::size_t length, Item (ByteReader::*readItem)()) {
        _input.readByte(); // whether the length is fixed
        // Charged before the vector is allocated, so a false length fails before it takes memory.
        // Three doubles cost 24 bytes.
        spend(length * sizeof(Item));
        ByteReader bytes(_input.readBytes(length * sizeof(Item)));
        std::vector<Item> items(length);
        for (Item& item : items)
            item = (bytes.*readItem)();
        return items;
    }

    ObjectVector readObjectVector(std::size_t length) {
        _input.readByte(); // whether the length is fixed
        // Braces evaluate from left to right, so the class name is read before the items.
        return {std::string(readString()), readItems(length)};
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        const bool isInline = (header & INLINE_VALUE) != 0;
        const std::string_view text =
            isInline ? asText(_input.readBytes(header >> 1U)) : lookUp(_strings, header >> 1U);
        // The empty string gets no index, and the encoder keeps the same rule; an entry for it
        // would shift all later references.
        if (isInline && !text.empty() && !_rereading)
            _strings.push_back(text);
        // References are charged like inline text, because a few bytes could otherwise ask for
        // many copies of a long string.
        spend(sizeof(std::string) + text.size());
        return text;
    }

    // Up to three bytes give seven bits each, their top bit telling that more follow; a fourth
    // gives all eight. 81 00 reads as 128.
    std::uint32_t readU29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = _input.readByte();
            value = value << 7U | (byte & 0x7FU);
            if (!(byte & 0x80U))
                return value;
        }
        return value << 8U | _input.readByte();
    }

    template <typename Entry>
    static const Entry& lookUp(const std::deque<Entry>& table, std::size_t index) {
        if (index >= table.size())
            throw Error("AMF3: reference {} points at nothing", index);
        return table[index];
    }

    std::string copyOf(std::string_view text) {
        spend(text.size());
        return std::string(text);
    }

    void spend(std::size_t bytes) {
        if (bytes > _left.bytes)
            throw Error("AMF3: a value is too large");
        _left.bytes -= bytes;
    }

    ByteReader& _input;
    Limits _left;
    bool _rereading = false;
    // Views into the input, whose bytes must outlive the decoder; the returned tree owns its text.
    std::deque<std::string_view> _strings;
    std::deque<Traits> _traits;
    std::deque<ByteReader> _objects;
};

} // namespace

Value read(ByteReader& input, Limits limits) {
    // Each call starts with empty tables, so references cannot reach back into a value read
    // earlier. `input` is left just behind the value.
    return Decoder(input, limits).readValue();
}

Value decode(ByteView bytes, Limits limits) {
    ByteReader input(bytes);
    Value value = read(input, limits);
    if (input.remaining() != 0)
        throw Error("AMF3: {} bytes follow the value", input.remaining());
    return value;
}

} // namespace base::amf3
