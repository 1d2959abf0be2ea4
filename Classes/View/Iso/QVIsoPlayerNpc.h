#pragma once

#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVNpcSpinNode.h"

namespace Tolvane {

class QVPlayerNpc;
class QVUserOrder;

// The roles of a QVPlayerNpc.
namespace NpcType {

inline constexpr char kOrder[] = "ORDER_NPC";
inline constexpr char kPostman[] = "POSTMAN_NPC";
inline constexpr char kPeddler[] = "PEDDLERS_NPC";
inline constexpr char kBanker[] = "BANKER_NPC";
inline constexpr char kOrderBush[] = "ORDERBUSH_NPC";

}  // namespace NpcType

// A visitor on the own farm: the girl or Bush with an order, the postman, the peddler or the banker. It walks fixed
// paths, shows what it wants in a bubble and opens its dialog on a tap. Its record is a QVPlayerNpc.
class QVIsoPlayerNpc : public QVIsoEntity {
public:
    using State = QVNpcSpinNode::State;

    static constexpr GridPoint kMailboxCell{19, 7};
    static constexpr GridPoint kBankerCell{10, 8};

    // The index is that of its order among the session's NPC orders.
    static QVIsoPlayerNpc* create(int orderIndex = 0) { return make<QVIsoPlayerNpc>(orderIndex); }
    explicit QVIsoPlayerNpc(int orderIndex = 0);

    // The session's NPC orders; none beyond the list.
    static QVUserOrder* orderAt(int index);
    static QVUserOrder* replaceOrder(int index, const Dictionary& data);

    // Who it is
    QVPlayerNpc* getNpcModel() const;
    bool isOrderNpc() const { return hasRole(NpcType::kOrder); }
    bool isPostman() const { return hasRole(NpcType::kPostman); }
    bool isPeddlerNpc() const { return hasRole(NpcType::kPeddler); }
    bool isBanker() const { return hasRole(NpcType::kBanker); }
    bool isOrderBush() const { return hasRole(NpcType::kOrderBush); }
    int getOrderIndex() const { return m_orderIndex; }
    bool getisNewUserNpc() const { return m_isNewUserNpc; }
    void setisNewUserNpc(bool isNew) { m_isNewUserNpc = isNew; }

    // While it walks or acts it takes no taps.
    bool getIsMoving() const { return m_isMoving; }
    void setIsMoving(bool moving) { m_isMoving = moving; }

    // Poses
    void npcHappy();
    void npcIdle() { play(State::Wait); }
    void initNpcTip();

    // Walks in from the road; a direction of 1 mirrors it.
    void npcAppear(State state, int direction);
    void doPostLetterAction();
    void doPostPackageAction();
    void doPostCompensationAction();
    void peddlersGo(bool = false);
    void peddlersBack();
    void peddlersRest() { play(State::Down, false); }

    // The order: all of it, with cash for what is missing if `useCash` is 1; all but one of what the player has, for
    // half the pay; or none.
    void completeOrderAction(int useCash);
    void completeOrderAction2();
    void deleteOrderAction();
    void buyNeedSourceBack() override { completeOrderAction(1); }
    void useLastSeedBack() override { completeOrderAction(0); }

    void initData(QVEntity* record) override;
    void initSkin() override;
    void dispose() override;
    void onClick() override;
    void onEnterFrame() override;
    void onGameTick() override;
    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    // Where it is now, rather than where its record stands.
    QVRect getIsoRect() const override;
    // Whether a point of the parent's space falls on its picture or on the bubble of what it wants.
    bool showsAt(Point point) const;
    void drawIsoGrid(Renderer& renderer, const Affine& toScreen) override;

protected:
    static Point idleOffsetOf(const QVPlayerNpc& record);

private:
    bool hasRole(std::string_view type) const;
    void play(State state, bool loop = true);
    void takeFirstPose();
    void fitDisplayRect();
    std::string wantedItemId() const;
    void pulseTip();

    // The ends of walks and animations
    void npcStateOver(Ref* skin);
    void walkOut();
    void leaveAfterLetter();
    void leaveAfterPackage();
    void appearCompleteFunc();
    void onCompleteFunc();
    void BackComplete();
    void setPostmanScaleX() { m_skin->setScaleX(1); }
    void bankerback();
    void stopBankerFunc();
    void bankerLeave();
    void destroySelf();

    // QVIsoPlayerNpcOrders.cpp
    void giveReward(const std::string& output);
    void addBonus() { flyReward(m_bonus); }
    void finishSuc(QVNetResult* result);
    void deletefinishSuc(QVNetResult* result) { awaitNextOrder(0, result); }
    static void awaitNextOrder(int index, QVNetResult* result);

    RefPtr<QVNpcSpinNode> m_skin;
    RefPtr<Dictionary> m_bonus;  // the second half of a doubled reward
    int m_orderIndex;
    int m_tickCount = 20;
    int m_bankerLeaveTime;
    bool m_isMoving = false;
    bool m_isNewUserNpc = false;
    bool m_postsLetter = false;
    bool m_bringsCompensation = false;
};

}  // namespace Tolvane
