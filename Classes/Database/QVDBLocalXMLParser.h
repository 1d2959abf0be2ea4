#pragma once

#include <map>

#include "Core/Xml.h"
#include "Database/QVDict.h"

namespace Tolvane {

// The attributes in database.local.xml, kept only while the database is built from them. Below the root, an element
// "Group" declares a group by its first attribute; any other element is a record of the group that its name says.
class QVDBLocalXMLParser final : public Shared<QVDBLocalXMLParser>, private SaxDelegate {
public:
    using Attributes = std::map<std::string, std::string, std::less<>>;
    using Group = std::map<int, Attributes>;
    static constexpr char kFile[] = "database.local.xml";

    // Reads the file on first use; none when it is missing or malformed.
    static QVDBLocalXMLParser* shared();
    static void purgeShared() { purge(); }
    bool init() override;

    // Of several records with one id, the first. A group has only the records that follow its declaration.
    const Attributes* itemforkey(int id) const;
    const Group* groupforkey(const std::string& name) const;
    const std::map<std::string, Group>& groups() const { return m_groups; }

    // The same as objects, by the id as it is written. Here the last record wins, and a group need not be declared.
    QVDict* getObjectByKey(const std::string& id) const { return m_objectsById.at(id); }
    QVDict* getGroupByKey(const std::string& name) const { return m_objectsByGroup.at(name); }

private:
    void startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) override;
    void declareGroup(const std::string& name);
    void addRecord(const std::string& group, const std::vector<XmlAttribute>& attributes);

    bool m_isParsed = false;
    bool m_isInsideRoot = false;
    Group m_items;
    std::map<std::string, Group> m_groups;
    QVDictionary<std::string, QVDict> m_objectsById;
    QVDictionary<std::string, QVDict> m_objectsByGroup;
};

}  // namespace Tolvane
