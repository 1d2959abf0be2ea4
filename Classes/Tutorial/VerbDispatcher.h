#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

class QVTAction;

// Carries out the action texts of a tutorial's script, with one long-lived action for each verb.
class VerbDispatcher : public Ref {
public:
    ~VerbDispatcher() override;

    // Takes "verb:argument". A verb that has no action does nothing.
    void performAction(std::string_view text);
    void removeArrow();

    // A level was reached while a tip bubble was up, which shows the level-up dialog when it closes.
    bool getneedShowLevelUp() const { return m_needShowLevelUp; }
    void setneedShowLevelUp(bool need) { m_needShowLevelUp = need; }
    // The animation on screen; empty when there is none.
    const std::string& getAniName() const { return m_aniName; }
    void setAniName(std::string name) { m_aniName = std::move(name); }

protected:
    // Brings the verbs that both tutorials have.
    VerbDispatcher();

    template <class Action>
    void add(std::string_view verb) {
        m_actions[verb] = makeRef<Action>();
    }
    template <class Action>
    Action& actionOf(std::string_view verb) const {
        return static_cast<Action&>(*m_actions.at(verb));
    }

private:
    std::map<std::string_view, RefPtr<QVTAction>> m_actions;
    bool m_needShowLevelUp = false;
    std::string m_aniName;
};

}  // namespace Tolvane
