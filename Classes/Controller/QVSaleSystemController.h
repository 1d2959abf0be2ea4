#pragma once

#include "Prelude.h"

namespace Tolvane {

// A table of sale tasks by id: what each needs, how far the player is, and its reward. An unknown id reads as 0,
// false or empty.
class QVSaleSystemController : public Shared<QVSaleSystemController> {
public:
    Dictionary* getSaleSysDic() const { return m_tasks; }
    // Keeps a copy; ignores none.
    void setSaleSysDic(const Dictionary* tasks);

    // Whether the reward has been taken.
    bool checkRequestAvailableById(int id) const { return task(id).intValue("awarded") != 0; }
    bool checkRequestFinishedById(int id) const;
    int getRequestById(int id) const { return task(id).intValue("need"); }
    int getProcessById(int id) const;
    // Item ids and counts in turn.
    std::vector<std::string> getRewardItemsById(int id) const { return splitText(task(id).text("item"), ':'); }
    bool isNeedJump(int id) const { return task(id).intValue("jump") != 0; }
    void setCompleteCnt(int id, int amount);

    // The HUD target of a reward.
    static std::string getType(std::string_view itemId);

private:
    const Dictionary& task(int id) const { return m_tasks->section(id); }

    RefPtr<Dictionary> m_tasks = makeRef<Dictionary>();
};

}  // namespace Tolvane
