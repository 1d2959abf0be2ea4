#pragma once

#include "Net/QVNetCommand.h"

namespace Tolvane {

// Where "action" stands among the members: most activities' server reads it after "activitykey", some ahead of it.
enum class ActionMember { AfterKey, BeforeKey };

// The command that most activities share, ready to send; its reply holds a record under the activity's key.
inline QVNetCommand* activityCommand(std::string_view activity, std::string_view action,
                                     const Dictionary* arguments = nullptr,
                                     ActionMember order = ActionMember::AfterKey) {
    QVNetCommand* command = QVNetCommand::create("other/ActivityBase");
    if (order == ActionMember::BeforeKey) command->add("action", action);
    command->add("activitykey", activity);
    if (order == ActionMember::AfterKey) command->add("action", action);
    return command->add("activityParams", arguments);
}

// The same command as some activities write it, with "action" ahead of "activitykey".
inline QVNetCommand* activityCommandActionFirst(std::string_view activity, std::string_view action,
                                                const Dictionary* arguments = nullptr) {
    return activityCommand(activity, action, arguments, ActionMember::BeforeKey);
}

}  // namespace Tolvane
