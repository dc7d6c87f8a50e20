/*
 * Implements lookup, comparison and construction for the value tree. Members sit in a vector that
 * `find` and `set` search from the front, so their order is kept and the cost grows with their
 * number. `number` and `operator[]` build on `getIf`; the first throws on a wrong type, the second
 * gives null.
 */
#include "base/Value.h"

#include "base/Error.h"

namespace base {

const Value* Object::find(std::string_view name) const {
    for (const Member& member : members)
        if (member.name == name)
            return &member.value;
    return nullptr;
}

void Object::set(std::string_view name, Value value) {
    for (Member& member : members) {
        if (member.name == name) {
            member.value = std::move(value);
            return;
        }
    }
    // Growing the vector can move the members, which invalidates pointers that `find` returned
    // earlier.
    members.push_back({std::string(name), std::move(value)});
}

bool Object::operator==(const Object&) const = default;
bool ObjectVector::operator==(const ObjectVector&) const = default;
// The stored type counts too: the integer 1 and the double 1.0 differ.
bool Value::operator==(const Value&) const = default;

Value::Value() = default;
Value::Value(bool value) : _value(value) {}
Value::Value(std::int32_t value) : _value(value) {}
Value::Value(double value) : _value(value) {}
// Without this overload a string literal would convert to `bool`.
Value::Value(const char* text) : _value(std::string(text)) {}
Value::Value(std::string text) : _value(std::move(text)) {}
Value::Value(Bytes bytes) : _value(std::move(bytes)) {}
Value::Value(IntVector items) : _value(std::move(items)) {}
Value::Value(UintVector items) : _value(std::move(items)) {}
Value::Value(NumberVector items) : _value(std::move(items)) {}
Value::Value(Array items) : _value(std::move(items)) {}
Value::Value(Object object) : _value(std::move(object)) {}
Value::Value(ObjectVector items) : _value(std::move(items)) {}

double Value::number() const {
    const auto* integer = getIf<std::int32_t>();
    return integer ? *integer : as<double>();
}

const Value& Value::operator[](std::string_view name) const {
    // Static, so the reference outlives the call and a chain of lookups can pass through a missing
    // member.
    static const Value none;
    const auto* object = getIf<Object>();
    const Value* member = object ? object->find(name) : nullptr;
    return member ? *member : none;
}

void Value::throwWrongType() {
    throw Error("a stored value is missing or has the wrong type");
}

} // namespace base
