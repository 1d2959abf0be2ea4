#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Scene/Node.h"

namespace engine {

class LayoutBindings;

// An object that layouts are read for: it names the nodes that it wants and the handlers that it offers.
class LayoutOwner {
public:
    virtual void bind(LayoutBindings&) {}
    // The layout is complete and its members are bound.
    virtual void onNodeLoaded(Node* /*root*/) {}

protected:
    ~LayoutOwner() = default;
};

// The contract between an owner and its layout. A member that the layout lacks or that is of another class, and a
// handler that the owner lacks, are logged as problems.
class LayoutBindings {
public:
    using Action = std::function<void(Node* sender, int event)>;

    explicit LayoutBindings(std::string_view fileName);
    ~LayoutBindings();

    // For an owner of several layouts.
    const std::string& fileName() const { return m_fileName; }

    // Keeps the node of that name in the field.
    template <class T>
    void member(std::string_view name, RefPtr<T>& field) {
        addMember(name, [&field](Node* node) { return (field = dynamic_cast<T*>(node)) != nullptr; });
    }
    // member("img", 2, field) binds "img2".
    template <class T>
    void member(std::string_view stem, int number, RefPtr<T>& field) {
        member(numbered(stem, number), field);
    }
    // members("img", fields) binds "img1", "img2" and so on.
    template <class T, std::size_t Count>
    void members(std::string_view stem, std::array<RefPtr<T>, Count>& fields, int firstNumber = 1) {
        for (RefPtr<T>& field : fields) member(stem, firstNumber++, field);
    }

    // Handles the buttons and menu items whose `on` has that name. The member takes nothing, the sender, or the
    // sender and the event. The target is only watched, but lives until its handler has returned.
    template <class T, class Owner, class Result, class... Parameters>
    void button(std::string_view name, T* target, Result (Owner::*handler)(Parameters...)) {
        addAction(name, target, [owner = static_cast<Owner*>(target), handler](Node* sender, int event) {
            call(owner, handler, sender, event);
        });
    }
    // The same with a lambda that takes nothing.
    void button(std::string_view name, Ref* target, std::function<void()> handler);
    // button("onBuy", 2, this, [this] { buy(2); }) handles "onBuy2".
    template <class T, class Function>
    void button(std::string_view stem, int number, T* target, Function handler) {
        button(numbered(stem, number), target, handler);
    }

    // For the reader
    using NamedNodes = std::vector<std::pair<std::string_view, Node*>>;
    void assignMembers(const NamedNodes& nodes) const;
    // Empty when there is none.
    Action findAction(std::string_view name) const;

private:
    struct Member;
    struct NamedAction;

    template <class Owner, class Result>
    static void call(Owner* owner, Result (Owner::*handler)(), Node*, int) {
        (owner->*handler)();
    }
    template <class Owner, class Result, class Sender, class... Event>
    static void call(Owner* owner, Result (Owner::*handler)(Sender*, Event...), Node* sender,
                     [[maybe_unused]] int event) {
        (owner->*handler)(dynamic_cast<Sender*>(sender), static_cast<Event>(event)...);
    }

    static std::string numbered(std::string_view stem, int number);
    void addMember(std::string_view name, std::function<bool(Node*)> assign);
    void addAction(std::string_view name, Ref* target, Action action);

    std::string m_fileName;
    std::vector<Member> m_members;
    std::vector<NamedAction> m_actions;
};

}  // namespace engine
