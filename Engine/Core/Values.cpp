/*
 * Implements the counted boxes and the readers that take a plain Ref. Each create() goes through
 * make(), so its result is borrowed until the end of the frame unless something holds it. Array
 * holds its objects through RefPtr.
 */
#include "Core/Values.h"

namespace engine {

String* String::create(std::string text) {
    return make<String>(std::move(text));
}

String::String(std::string text) : m_text(std::move(text)) {}

Integer* Integer::create(int value) {
    return make<Integer>(value);
}

Boolean* Boolean::create(bool value) {
    return make<Boolean>(value);
}

Data* Data::create(std::string bytes) {
    return make<Data>(std::move(bytes));
}

Data::Data(std::string bytes) : m_bytes(std::move(bytes)) {}

const std::string& textOf(const Ref* object) {
    // Static because the result is a reference that must outlive the call.
    static const std::string kEmpty;
    const auto* string = dynamic_cast<const String*>(object);
    return string ? string->text() : kEmpty;
}

int intOf(const Ref* object) {
    const auto* integer = dynamic_cast<const Integer*>(object);
    // A String "12" gives 12; a Boolean or none is converted as the empty text.
    return integer ? integer->value() : toInt(textOf(object));
}

Array* Array::create() {
    return make<Array>();
}

Array* Array::createWithTexts(const std::vector<std::string>& texts) {
    Array* array = create();
    for (const std::string& text : texts) array->addText(text);
    return array;
}

Array::Array() = default;
Array::~Array() = default;

int Array::count() const {
    return static_cast<int>(m_objects.size());
}

Ref* Array::at(int index) const {
    return index >= 0 && index < count() ? m_objects[index].get() : nullptr;
}

void Array::add(Ref* object) {
    // Dropping null here means that a null from at() can only be an index out of range, which
    // removeAt() relies on.
    if (object) m_objects.emplace_back(object);
}

void Array::addText(std::string text) {
    // makeRef() bypasses the pool, so the array is the text's only owner and removal frees it at
    // once.
    add(makeRef<String>(std::move(text)));
}

void Array::removeAt(int index) {
    if (at(index)) m_objects.erase(m_objects.begin() + index);
}

void Array::clear() {
    m_objects.clear();
}

}  // namespace engine
