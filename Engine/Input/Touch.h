#pragma once

#include <vector>

#include "Core/Geometry.h"
#include "Core/Ref.h"

namespace engine {

// One finger on the screen, from the moment it goes down until it lifts. Locations are window points, y up.
class Touch : public Ref {
public:
    Touch(int id, Point location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    // The lowest small integer that no other finger held when this one went down.
    int getId() const { return m_id; }

    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    // The movement since the previous event.
    Point getDelta() const { return m_location - m_previous; }

    void moveTo(Point location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Point m_start;
    Point m_previous;
    Point m_location;
};

// The touches of one event, by rising id.
using TouchSet = std::vector<Touch*>;

}  // namespace engine
