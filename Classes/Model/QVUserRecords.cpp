/*
 * Copies the server's dictionaries into plain records, field by field and under the same key
 * names. Null data is read as an empty dictionary, so it resets a record instead of leaving it
 * alone. The picture page does more: it joins the sent data with a static achievement record, and
 * that record's animal lists give the sent slots their meaning. Its update() and hasGetIndex()
 * therefore depend on setData() having run first.
 */
#include "Model/QVUserRecords.h"

#include "Database/QVDatabaseDefault.h"

namespace Tolvane {

void QVUserOrder::setData(const Dictionary* data) {
    const Dictionary& order = Dictionary::orEmpty(data);
    gameuid = order.intValue("gameuid");
    dataid = order.intValue("dataid");
    order_type = order.intValue("order_type");
    order_input = order.text("order_input");
    order_output = order.text("order_output");
    create_time = order.intValue("create_time");
    cool_time = order.intValue("cool_time");
    helped = order.intValue("helped");
    helped_uid = order.intValue("helped_uid");
}

void QVUserTrade::setData(const Dictionary* data) {
    const Dictionary& cell = Dictionary::orEmpty(data);
    gameuid = cell.intValue("gameuid");
    dataid = cell.intValue("dataid");
    itemid = cell.intValue("itemid");
    itemcnt = cell.intValue("itemcnt");
    price = cell.intValue("price");
    create_time = cell.intValue("create_time");
    frienduid = cell.intValue("frienduid");
    finish_time = cell.intValue("finish_time");
    putAdTime = cell.intValue("putAdTime");
    cell_type = cell.intValue("cell_type");
}

void QVUserPicture::setData(const Dictionary* data) {
    const Dictionary& page = Dictionary::orEmpty(data);
    id = page.intValue("id");
    getReward1 = page.intValue("getReward1");
    getReward2 = page.intValue("getReward2");
    collected.clear();
    // The order of the section becomes the slot number, which update() matches against the
    // record's animals.
    for (const auto& slot : page.section("collected")) collected.push_back(textOf(slot.value));
    // Needs the id read above. An unknown id leaves this null, and update() then does nothing.
    record = QVDatabaseDefault::shared()->achievementForKey(id);
    // The static record's value wins; the sent one counts only without a record.
    isSpuerAnimal = record ? toInt(record->isSpuerAnimal) : page.intValue("isSpuerAnimal");
}

// Finds the animal's slot by counting through stage1 and on into stage2. If stage1 lists three
// animals, the second of stage2 has slot 4. Only the first match is marked.
void QVUserPicture::update(int animalId) {
    if (!record) return;
    std::size_t slot = 0;
    for (const auto* stage : {&record->stage1, &record->stage2}) {
        for (const std::string& animal : *stage) {
            // The server's list sets how many slots exist. It is not extended here, so an animal
            // beyond its end stays unmarked.
            if (slot >= collected.size()) return;
            if (toInt(animal) == animalId) {
                collected[slot] = "1";
                return;
            }
            ++slot;
        }
    }
}

// A slot outside the list counts as not collected, so callers may pass any index.
bool QVUserPicture::hasGetIndex(int slot) const {
    return slot >= 0 && slot < std::ssize(collected) && toInt(collected[slot]) > 0;
}

void QVUserSignIn::setData(const Dictionary* data) {
    const Dictionary& month = Dictionary::orEmpty(data);
    nowMonth = month.text("nowMonth");
    nowDate = month.text("nowDate");
    monthDays = month.text("monthDays");
    sign_list = month.text("sign_list");
    remedy_list = month.text("remedy_list");
    award_get = month.text("award_get");
    sign_month = month.text("sign_month");
    // Kept as the object that was sent, since its type varies; whoever reads it must check the
    // type.
    itemDef = month.object("itemDef");
    awardDef = month.object("awardDef");
    remedyDef = month.object("remedyDef");
}

void QVUserAchievement::setData(const Dictionary* data) {
    const Dictionary& progress = Dictionary::orEmpty(data);
    gameuid = progress.intValue("gameuid");
    dataid = progress.intValue("dataid");
    score = progress.intValue("score");
    status = progress.text("status");
}

void QVUserFriend::setData(const Dictionary* data) {
    const Dictionary& relation = Dictionary::orEmpty(data);
    gameuid = relation.intValue("gameuid");
    // The initial 1 of ftype, status and has_reward holds only until this method runs; after that
    // a missing key leaves 0.
    ftype = relation.intValue("ftype");
    fguid = relation.intValue("fguid");
    status = relation.intValue("status");
    visit = relation.intValue("visit");
    seq = relation.intValue("seq");
    has_reward = relation.intValue("has_reward");
    create_time = relation.intValue("create_time");
    update_time = relation.intValue("update_time");
    reserve1 = relation.intValue("reserve1");
    reserve2 = relation.intValue("reserve2");
    reserve3 = relation.text("reserve3");
}

}  // namespace Tolvane
