/*
 * Flattens the session's groups of letters into one list, and turns a number into one of the
 * localized texts.
 */
#include "View/Dlg/ThanksLetter/ThanksLetters.h"

#include "Model/QVGameSession.h"
#include "Util/QVLocalization.h"

namespace Tolvane {

std::vector<ThanksLetter> ThanksLetter::received() {
    constexpr int kCardsPerGroup = 5;
    std::vector<ThanksLetter> letters;
    for (const Dictionary* group : Dictionary::orEmpty(gameSession()->getThanksLetterData()).dictionaries()) {
        // The place starts again at 0 for each group, and only entries that are strings use one
        // up.
        for (int place = 0; const auto& entry : *group) {
            if (const auto* sender = dynamic_cast<const String*>(entry.value.get()))
                letters.push_back({sender->text(), place++ < kCardsPerGroup});
        }
    }
    return letters;
}

std::string ThanksLetter::text(int number) {
    // Keys run from 1 to 6: number 5 gives 6, and 6 gives 1 again.
    return localized(fmt::format("thanksletter_content{}", number % kTexts + 1));
}

}  // namespace Tolvane
