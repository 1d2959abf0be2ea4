#pragma once

namespace Tolvane {

class QVNetResult;

enum class FacebookBinding {
    Refused,
    First,
    Repeated,
    OtherFarm,  // the Facebook account has a farm already
};

// Acts on a reply to Command::kBindFacebook. A refusal is shown and ends the Facebook session; another farm is loaded.
FacebookBinding handleFacebookBinding(const QVNetResult& result);

}  // namespace Tolvane
