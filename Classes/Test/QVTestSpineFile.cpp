/*
 * Checks the listed skeletons in three passes, each working on what the one before has left over.
 * The files are looked for first, then the survivors are loaded, and those that load have their
 * animations set one by one. The passes hand on indexes into kSkeletons, so their order in start()
 * matters.
 */
#include "Test/QVTestSpineFile.h"

#include "Core/Files.h"
#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

struct Skeleton {
    std::string_view name;
    std::string_view states;

    std::string json() const { return std::string(name) + ".json"; }
    std::string atlas() const { return std::string(name) + ".atlas"; }
};
constexpr Skeleton kSkeletons[] = {{"workshopAnimal", "Beat,Dead,Exist,Show"}};

}  // namespace

void QVTestSpineFile::start() {
    if (m_isStopped) return;
    fileExistCheck();
    lackPngCheck();
    lackStateCheck();
}

void QVTestSpineFile::fileExistCheck() {
    m_existing.clear();
    for (int index = 0; index < std::ssize(kSkeletons); ++index) {
        const Skeleton& skeleton = kSkeletons[index];
        if (files::exists(skeleton.json()) && files::exists(skeleton.atlas())) {
            m_existing.push_back(index);
        } else {
            logProblem("The skeleton {} lacks a file", skeleton.name);
        }
    }
}

// A skeleton does not load without its texture, and says why.
void QVTestSpineFile::lackPngCheck() {
    // Works on a copy, so that getExisting() still reports skeletons whose files exist but do not
    // load.
    m_textured = m_existing;
    std::erase_if(m_textured,
                  [](int index) { return !SkeletonData::load(kSkeletons[index].json(), kSkeletons[index].atlas()); });
}

void QVTestSpineFile::lackStateCheck() const {
    for (const int index : m_textured) {
        const Skeleton& skeleton = kSkeletons[index];
        QVSkeletonAnimation* animation = QVSkeletonAnimation::create(skeleton.json(), skeleton.atlas());
        // "Beat,Dead,Exist,Show" gives four animations. The setup pose is restored before each, so
        // that none starts from what the last one has changed.
        for (const std::string& state : splitText(skeleton.states, ',')) {
            animation->setToSetupPose();
            animation->setAnimation(state, false);
        }
    }
}

}  // namespace Tolvane
