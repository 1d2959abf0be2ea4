#include "Layout/LayoutBindings.h"

#include <algorithm>

#include "Core/Log.h"

namespace engine {

struct LayoutBindings::Member {
    std::string name;
    std::function<bool(Node*)> assign;
};

struct LayoutBindings::NamedAction {
    std::string name;
    Action action;
};

LayoutBindings::LayoutBindings(std::string_view fileName) : m_fileName(fileName) {}

LayoutBindings::~LayoutBindings() = default;

void LayoutBindings::button(std::string_view name, Ref* target, std::function<void()> handler) {
    addAction(name, target, [handler = std::move(handler)](Node*, int) { handler(); });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the std::function

void LayoutBindings::assignMembers(const NamedNodes& nodes) const {
    for (const Member& member : m_members) {
        const auto found = std::ranges::find(nodes, member.name, &NamedNodes::value_type::first);
        Node* node = found == nodes.end() ? nullptr : found->second;
        if (member.assign(node)) continue;
        logProblem("{}: the member \"{}\" is {}", m_fileName, member.name, node ? "of the wrong class" : "missing");
    }
}

LayoutBindings::Action LayoutBindings::findAction(std::string_view name) const {
    const auto found = std::ranges::find(m_actions, name, &NamedAction::name);
    return found == m_actions.end() ? Action() : found->action;
}

std::string LayoutBindings::numbered(std::string_view stem, int number) {
    return fmt::format("{}{}", stem, number);
}

void LayoutBindings::addMember(std::string_view name, std::function<bool(Node*)> assign) {
    m_members.push_back({std::string(name), std::move(assign)});
}

void LayoutBindings::addAction(std::string_view name, Ref* target, Action action) {
    auto whileTargetLives = [watched = WeakPtr<Ref>(target), action = std::move(action)](Node* sender, int event) {
        if (const RefPtr<Ref> held = watched.lock()) action(sender, event);
    };
    m_actions.push_back({std::string(name), std::move(whileTargetLives)});
}

}  // namespace engine
