#pragma once

#include "Prelude.h"

// Small records of the server's. Their setData() overwrites every field: a missing key gives 0 or the empty text.
namespace Tolvane {

class QVAchievementDefault;

// An order of an NPC, the truck or the train.
class QVUserOrder : public Ref {
public:
    static QVUserOrder* create() { return make<QVUserOrder>(); }
    void setData(const Dictionary* data);

    int gameuid = 0;
    int dataid = 0;
    int order_type = 0;
    std::string order_input;   // "item:count,..."; empty while the slot cools down
    std::string order_output;  // "exp:5,coin:15,item:count"
    int create_time = 0;
    int cool_time = 0;
    int helped = 0;
    int helped_uid = 0;
};

// A cell of a market stall.
class QVUserTrade : public Ref {
public:
    void setData(const Dictionary* data);

    int gameuid = 0;
    int dataid = 0;
    int itemid = 0;  // 0 in a free cell
    int itemcnt = 0;
    int price = 0;
    int create_time = 0;
    int frienduid = 0;  // the buyer; -1 for the NPC
    int finish_time = 0;
    int putAdTime = 0;
    int cell_type = 0;  // 1 when Facebook friends opened the cell
};

// A page of the animal book. Its slots are the animals of its record's stage1, then those of stage2.
class QVUserPicture : public Ref {
public:
    void setData(const Dictionary* data);
    // Marks the animal as collected, if it is on this page.
    void update(int animalId);
    bool hasGetIndex(int slot) const;

    int id = 0;
    int isSpuerAnimal = 0;
    int getReward1 = 0;
    int getReward2 = 0;
    std::vector<std::string> collected;  // "1" for each collected slot
    const QVAchievementDefault* record = nullptr;
};

// This month's sign-ins.
class QVUserSignIn : public Ref {
public:
    void setData(const Dictionary* data);

    std::string nowMonth;
    std::string nowDate;
    std::string monthDays;
    std::string sign_list;
    std::string remedy_list;
    std::string award_get;
    std::string sign_month;
    // As sent: a dictionary, a text or none.
    RefPtr<Ref> itemDef;
    RefPtr<Ref> awardDef;
    RefPtr<Ref> remedyDef;
};

// The progress of one achievement.
class QVUserAchievement : public Ref {
public:
    void setData(const Dictionary* data);

    int gameuid = 0;
    int dataid = 0;  // the id of its static record
    int score = 0;
    std::string status;  // a "1" for each stage whose reward was taken, joined by commas
};

// A relation between two players.
class QVUserFriend : public Ref {
public:
    void setData(const Dictionary* data);

    int gameuid = 0;
    int ftype = 1;
    int fguid = 0;
    int status = 1;
    int visit = 0;
    int seq = 0;
    int has_reward = 1;
    int create_time = 0;
    int update_time = 0;
    int reserve1 = 0;
    int reserve2 = 0;
    std::string reserve3;
};

}  // namespace Tolvane
