#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "Scene/Node.h"

namespace engine {

namespace detail {

// Whether nodes of a class are of the class asked for, by the address of the class's type information. A full table
// forgets nothing; it only stops learning.
class CastAnswers {
public:
    enum class Answer : std::uint8_t { Unknown, Yes, No };

    Answer find(const std::type_info* type) const {
        for (std::size_t probe = 0, slot = slotOf(type); probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
            if (m_types[slot] == type) return m_answers[slot];
            if (!m_types[slot]) break;
        }
        return Answer::Unknown;
    }

    void add(const std::type_info* type, bool yes) {
        for (std::size_t probe = 0, slot = slotOf(type); probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
            if (m_types[slot]) continue;
            m_types[slot] = type;
            m_answers[slot] = yes ? Answer::Yes : Answer::No;
            return;
        }
    }

private:
    static constexpr std::size_t kSlots = 128;

    static std::size_t slotOf(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
    }

    std::array<const std::type_info*, kSlots> m_types{};
    std::array<Answer, kSlots> m_answers{};
};

}  // namespace detail

// dynamic_cast for nodes, which asks the language once for each class of node and then remembers. The language's
// cast compares the names of the classes on the way up from the node's own, text by text, and the walks over
// thousands of views a frame spent a sixth of the frame on it. Like the scene graph, for the main thread only.
template <class T>
T* nodeCast(Node* node) {
    static_assert(std::is_base_of_v<Node, T> && !std::is_const_v<T>);
    if (!node) return nullptr;
    static detail::CastAnswers answers;
    const std::type_info* type = &typeid(*node);
    detail::CastAnswers::Answer answer = answers.find(type);
    if (answer == detail::CastAnswers::Answer::Unknown) {
        const bool yes = dynamic_cast<T*>(node) != nullptr;
        answers.add(type, yes);
        answer = yes ? detail::CastAnswers::Answer::Yes : detail::CastAnswers::Answer::No;
    }
    return answer == detail::CastAnswers::Answer::Yes ? static_cast<T*>(node) : nullptr;
}

template <class T>
const T* nodeCast(const Node* node) {
    return nodeCast<T>(const_cast<Node*>(node));
}

}  // namespace engine
