#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace engine {
class Label;
}

namespace Tolvane {

class QVAnimalDefault;
class QVBuildingDefault;
class QVItemDefault;

// An item's name, where it comes from and how long it takes, on a small panel centred on the node's position.
class QVItemTipNode : public Node {
public:
    bool init() override;

    // An unknown item leaves the tip blank.
    void setItemId(int itemId);
    void setItemId(std::string_view itemId) { setItemId(toInt(itemId)); }
    Size getTipContentSize() const;

    // Hours and minutes; empty under a minute.
    static std::string getTimeStr(int seconds);

private:
    void initBackGround();
    Label* addLabel(const char* font, float fontSize, float y);
    void setBuildStr(const QVItemDefault& item, const QVBuildingDefault& building);
    void setAniStr(const QVAnimalDefault& animal);
    void describe(const std::string& description, int seconds = 0);

    Label* m_titleLabel = nullptr;
    Label* m_descriptionLabel = nullptr;
    Label* m_timeLabel = nullptr;
};

}  // namespace Tolvane
