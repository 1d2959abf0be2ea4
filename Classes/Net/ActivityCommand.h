#pragma once

#include "Net/QVNetCommand.h"

namespace Tolvane {

// The command that most activities share, ready to send; its reply holds a record under the activity's key.
inline QVNetCommand* activityCommand(std::string_view activity, std::string_view action,
                                     const Dictionary* arguments = nullptr) {
    return QVNetCommand::create("other/ActivityBase")
        ->add("activitykey", activity)
        ->add("action", action)
        ->add("activityParams", arguments);
}

// The same command as some activities write it, with "action" ahead of "activitykey".
inline QVNetCommand* activityCommandActionFirst(std::string_view activity, std::string_view action,
                                                const Dictionary* arguments = nullptr) {
    return QVNetCommand::create("other/ActivityBase")
        ->add("action", action)
        ->add("activitykey", activity)
        ->add("activityParams", arguments);
}

}  // namespace Tolvane
