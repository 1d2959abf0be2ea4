#pragma once

#include "Net/QVNetCommand.h"

namespace Tolvane {

// Where "action" stands among the members: most activities' server reads it after "activitykey", some ahead of it,
// and some after "activityParams".
enum class ActionMember { AfterKey, BeforeKey, Last };

// The command that most activities share, ready to send; its reply holds a record under the activity's key.
inline QVNetCommand* activityCommand(std::string_view activity, std::string_view action,
                                     const Dictionary* arguments = nullptr,
                                     ActionMember order = ActionMember::AfterKey) {
    QVNetCommand* command = QVNetCommand::create("other/ActivityBase");
    if (order == ActionMember::BeforeKey) command->add("action", action);
    command->add("activitykey", activity);
    if (order == ActionMember::AfterKey) command->add("action", action);
    command->add("activityParams", arguments);
    return order == ActionMember::Last ? command->add("action", action) : command;
}

// The same command as some activities write it, with "action" ahead of "activitykey".
inline QVNetCommand* activityCommandActionFirst(std::string_view activity, std::string_view action,
                                                const Dictionary* arguments = nullptr) {
    return activityCommand(activity, action, arguments, ActionMember::BeforeKey);
}

}  // namespace Tolvane
