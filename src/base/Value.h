#pragma once

#include "base/Bytes.h"

#include <string>
#include <variant>

namespace base {

class Value;
struct Member;

using Array = std::vector<Value>;
using IntVector = std::vector<std::int32_t>;
using UintVector = std::vector<std::uint32_t>;
using NumberVector = std::vector<double>;

/// Named members in the order of their addition. With a class alias it stands for an instance of that class.
struct Object {
    std::vector<Member> members;
    std::string className;

    /// Null when there is no such member.
    [[nodiscard]] const Value* find(std::string_view name) const;
    /// Replaces the member, or adds it at the end.
    void set(std::string_view name, Value value);

    bool operator==(const Object&) const;
};

/// A list whose items are all of one class; an empty class name allows any.
struct ObjectVector {
    std::string className;
    Array items;

    bool operator==(const ObjectVector&) const;
};

/// A dynamically typed tree, used only at the edge of a stored or sent format: read it into structs at once.
///
/// Readers that can do with a default ask `getIf`, `toNumber` or `operator[]`, which never throw; the others ask
/// `as` and `number`, which throw `Error` on any other type.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int32_t, double, std::string, Bytes, Array, Object,
                                 IntVector, UintVector, NumberVector, ObjectVector>;

    // Defined where `Member` is complete.
    Value();
    Value(bool value);
    Value(std::int32_t value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(Bytes bytes);
    Value(Array items);
    Value(Object object);
    Value(IntVector items);
    Value(UintVector items);
    Value(NumberVector items);
    Value(ObjectVector items);

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(_value); }

    template <typename T>
    [[nodiscard]] const T* getIf() const {
        return std::get_if<T>(&_value);
    }

    template <typename T>
    [[nodiscard]] const T& as() const {
        if (!getIf<T>())
            throwWrongType();
        return *getIf<T>();
    }

    /// An integer or a double.
    [[nodiscard]] bool isNumber() const { return getIf<std::int32_t>() || getIf<double>(); }
    [[nodiscard]] double number() const;
    [[nodiscard]] double toNumber(double fallback) const { return isNumber() ? number() : fallback; }

    /// The member of an object; null when this is no object or has no such member.
    [[nodiscard]] const Value& operator[](std::string_view name) const;

    [[nodiscard]] const Variant& variant() const { return _value; }

    bool operator==(const Value&) const;

private:
    [[noreturn]] static void throwWrongType();

    Variant _value;
};

struct Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace base
