#pragma once

#include "View/Dlg/SharedDialog.h"
#include "Widget/EditBox.h"

namespace Tolvane {

class QVFacebookRequestResult;
class TableViewContainer;

// Lets the player choose Facebook friends for a gift, an invitation or a plea for help, and sends it to them. The
// opener makes sure of a Facebook session and fills in the request first.
class FriendSelectUI : public SharedDialog<FriendSelectUI>, public EditBoxDelegate {
public:
    struct Row {
        std::string name;
        std::string uid;

        bool operator==(const Row&) const = default;
    };

    FriendSelectUI();
    ~FriendSelectUI() override;

    // The candidates that match the search, and the chosen friends. None outside the list.
    const Row* getCurSelectItemByIdx(int index) const;
    const Row* getCurSelectedItemByIdx(int index) const;
    void selectItemByIdx(int index);
    void deleteItemByIdx(int index);

    // The request
    std::string selectMode = "ask";  // or "send", "invite", "rainbowhorse"
    int giftItemId = 0;
    std::string excludeUids;  // joined by commas
    int friendLimit = 200;    // how many friends are asked of Facebook

private:
    using Rows = std::vector<Row>;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onReturn(EditBox* box) override;

    bool wantsPlayers() const { return selectMode != "rainbowhorse"; }
    void askFacebook();
    void onFriendsList(QVFacebookRequestResult* result);
    void offerCachedList();
    bool choose(int index);
    void render();
    const char* actionTextKey() const;

    void onSelectAllBtn();
    void onAskBtn();
    // Gives the message that goes with it.
    std::string performRequest(const std::string& uids);

    RefPtr<Label> m_candidateCount;
    RefPtr<Label> m_selectedCount;
    RefPtr<Label> m_actionLabel;
    RefPtr<Node> m_candidateHolder;
    RefPtr<Node> m_selectedHolder;
    RefPtr<Node> m_searchHolder;
    RefPtr<TableViewContainer> m_selectTable;
    RefPtr<TableViewContainer> m_selectedTable;
    RefPtr<EditBox> m_searchBox;

    bool m_isListLoaded = false;  // m_cachedList has the friends who play
    Rows m_cachedList;
    Rows m_restList;  // offered and not chosen
    Rows m_showList;  // those of them that the search found
    Rows m_selectedList;
};

}  // namespace Tolvane
