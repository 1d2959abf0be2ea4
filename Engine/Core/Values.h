#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/Parse.h"
#include "Core/RefPtr.h"

// Counted boxes, for what travels as an object: dictionary values, notification payloads, callback arguments.
// Everywhere else plain std::string and std::vector serve better.
namespace engine {

class String : public Ref {
public:
    static String* create(std::string text);
    explicit String(std::string text);

    const std::string& text() const { return m_text; }
    int intValue() const { return toInt(m_text); }
    float floatValue() const { return toFloat(m_text); }
    bool boolValue() const { return toBool(m_text); }

private:
    std::string m_text;
};

class Integer : public Ref {
public:
    static Integer* create(int value);
    explicit Integer(int value) : m_value(value) {}

    int value() const { return m_value; }

private:
    int m_value;
};

class Boolean : public Ref {
public:
    static Boolean* create(bool value);
    explicit Boolean(bool value) : m_value(value) {}

    bool value() const { return m_value; }

private:
    bool m_value;
};

// A block of bytes.
class Data : public Ref {
public:
    static Data* create(std::string bytes);
    explicit Data(std::string bytes);

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// The text of a String; empty for none and for any other object.
const std::string& textOf(const Ref* object);
// The value of an Integer, or the number in a String; otherwise 0.
int intOf(const Ref* object);

// A list of objects. An index out of range reads as none, empty or 0.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithTexts(const std::vector<std::string>& texts);
    Array();
    ~Array() override;

    int count() const;
    bool empty() const { return count() == 0; }
    Ref* at(int index) const;
    template <class T>
    T* get(int index) const {
        return dynamic_cast<T*>(at(index));
    }
    const std::string& text(int index) const { return textOf(at(index)); }
    int intValue(int index) const { return intOf(at(index)); }

    void add(Ref* object);
    void addText(std::string text);
    void removeAt(int index);
    void clear();

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

private:
    std::vector<RefPtr<Ref>> m_objects;
};

}  // namespace engine
