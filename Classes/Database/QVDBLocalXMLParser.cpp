/*
 * Turns the XML file into two sets of lookups in one pass. init() starts the parse with this
 * object as the delegate, and startElement() sends an element below the root to declareGroup() or
 * addRecord(). These fill the maps with number keys and the dictionaries with text keys side by
 * side, so the order of elements in the file matters.
 */
#include "Database/QVDBLocalXMLParser.h"

namespace Tolvane {

QVDBLocalXMLParser* QVDBLocalXMLParser::shared() {
    // A failed parse leaves m_isParsed false; the instance is then dropped, so that callers get
    // none instead of a half-filled one.
    if (!Shared::shared()->m_isParsed) purge();
    return existing();
}

bool QVDBLocalXMLParser::init() {
    m_isParsed = parseXmlFile(kFile, *this);
    return m_isParsed;
}

const QVDBLocalXMLParser::Attributes* QVDBLocalXMLParser::itemforkey(int id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

const QVDBLocalXMLParser::Group* QVDBLocalXMLParser::groupforkey(const std::string& name) const {
    const auto found = m_groups.find(name);
    return found == m_groups.end() ? nullptr : &found->second;
}

void QVDBLocalXMLParser::startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) {
    const bool isRoot = !std::exchange(m_isInsideRoot, true);
    if (isRoot) return;
    if (name != "Group") {
        addRecord(std::string(name), attributes);
    } else if (!attributes.empty()) {
        declareGroup(std::string(attributes.front().value));
    }
}

void QVDBLocalXMLParser::declareGroup(const std::string& name) {
    // Declaring a name again puts an empty object here, while try_emplace below keeps the records
    // already in m_groups.
    m_objectsByGroup.insert(name, makeRef<QVDict>());
    m_groups.try_emplace(name);
}

void QVDBLocalXMLParser::addRecord(const std::string& group, const std::vector<XmlAttribute>& attributes) {
    // Made before the id is checked, so the last statement can use the group without a test.
    if (!getGroupByKey(group)) m_objectsByGroup.insert(group, makeRef<QVDict>());

    Attributes fields;
    const auto object = makeRef<QVDict>();
    for (const auto& [name, value] : attributes) {
        fields.emplace(name, value);
        object->insert(std::string(name), makeRef<String>(std::string(value)));
    }
    if (!fields.contains("id")) return;

    const std::string& id = object->valueForKey("id");
    // A copy, because the group may take the same fields by move next.
    m_items.try_emplace(toInt(id), fields);
    if (m_groups.contains(group)) m_groups[group].try_emplace(toInt(id), std::move(fields));
    m_objectsById.insert(id, object);
    getGroupByKey(group)->insert(id, object);
}

}  // namespace Tolvane
