#pragma once

#include "Map/GridPoint.h"

namespace Tolvane {

class QVIsoEntity;

// What one verb of a tutorial's script does. The current step is performed again in every frame, so an action keeps
// what it has shown, and checkAction() tells whether there is anything new to do.
class QVTAction : public Ref {
public:
    enum class Verdict { Run, Skip };

    // In the order of the calls; the last two only after a Run.
    virtual Verdict checkAction(const std::string& /*argument*/) { return Verdict::Run; }
    virtual void initData(const std::string& argument) { m_argument = argument; }
    virtual void enterAction() {}

    // Map objects, by item id
    static QVIsoEntity* firstViewOf(int itemId);
    // The same, but once the newbie tutorial is over a field must be an empty one.
    static QVIsoEntity* getEntityByItemId(int itemId);
    // These give (0, 0) when there is none.
    static Point getEntityPositionByItemId(int itemId);
    static GridPoint getEntityGridPointByItemId(int itemId);
    // A cell beside it for a guide to stand on; getIsRight() then tells on which side that is.
    GridPoint getEntityStandByGridPointByItemId(int itemId);
    bool getIsRight() const { return m_isRight; }

protected:
    static Verdict skipIf(bool condition) { return condition ? Verdict::Skip : Verdict::Run; }
    static bool isPopupCurrent();
    static void centreOn(Point stagePoint, float seconds);

    // The comma-separated pieces of the argument; one that is not there reads as empty.
    std::string piece(std::size_t index) const;
    static std::size_t countPieces(const std::string& argument);

    std::string m_argument;

private:
    bool m_isRight = true;
};

// An action that is done once for each new argument.
class OncePerArgument : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override { return skipIf(argument == m_argument); }
};

}  // namespace Tolvane
