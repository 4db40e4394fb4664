#include "tags/TagsFrame.h"

#include "tags/Boxes.h"
#include "tags/ErrorCodes.h"
#include "tags/NciCfgTag.h"
#include "tags/TagTrees.h"
#include "tags/TagWrites.h"
#include "tags/WidgetTools.h"
#include "telemetry/LinkRegistry.h"
#include "util/ConvertStr.h"

void TagsFrame::Onle_SelUnitEditingFinished()
{
    cfgObject unit = currentUnit();
    if (!unit)
        return;
    // The field shows at most 255 bytes; passing through it must not cut a longer name.
    const QString name = host::text(unit, "name");
    setUnitName(unit, le_SelUnit->text() == cutToBytes(name) ? name : le_SelUnit->text());
}

bool TagsFrame::setUnitName(cfgObject unit, const QString &name)
{
    const KeyWrite result = renameUnit(unit, name);
    refreshUnit(unit);
    if (result == KeyWrite::Duplicate) {
        // Queued: a box that opens while a menu is taking the focus leaves the menu's loop running.
        const auto report = [this, name] { emit ShowError(errDuplicateKey, name); };
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
    }
    return result == KeyWrite::Done;
}

void TagsFrame::refreshUnit(cfgObject unit)
{
    const auto refreshRow = [this, unit] {
        // A directory's check mark is made of those of its units.
        if (UserUnit *node = m_model_units->nodeOf(unit))
            m_model_units->updateRows({node, node->parent()});
    };
    // A click on the list ends an edit before it arrives, and must find the rows where they were.
    QMetaObject::invokeMethod(this, refreshRow,
                              tV_units->hasFocus() ? Qt::QueuedConnection : Qt::DirectConnection);
    m_model_prop->reloadValues();
    emit UpdateLe_SelUnit(ShowCurrentUnit);
}

void TagsFrame::OntV_propTag_Update(cfgObject pObj, CpropNode *)
{
    if (host::kind(pObj) == TCfgObjectType::remoteunit) {
        refreshUnit(pObj);
        return;
    }
    FillGeneralStructLinks(pObj);
    m_model_tags->updateRow(m_model_tags->nodeOf(pObj));
}

void TagsFrame::OntV_Tag_DelLinkKyxFromZex(cfgObject pObj, int tagid)
{
    const LinkBatch batch;
    if (isTagLinked(pObj))
        host::log("OntV_Tag_DelLinkKyxFromZex", "Отвязываем и удаляем из списков тег %d", tagid);
    DelGeneralStructLinks(pObj);
    DeleteValueFromHashTagIdKyx(tagid, pObj);
}

void TagsFrame::ExecEditNciUnitAction()
{
    cfgObject unit = currentUnit();
    if (!unit)
        return;
    SetPropUnit(unit);
    // Also after Cancel, which keeps the edits.
    refreshUnit(unit);
}

void TagsFrame::ExecActGroupEditTags()
{
    constexpr char place[] = "pActGroupEditTags";
    const QModelIndex row = m_model_tags->ActIndex.isValid()
                                ? QModelIndex(m_model_tags->ActIndex)
                                : m_model_tags->GetFoldTags(familyOf(viewMode()));
    if (!row.isValid())
        return;
    const bool isFolder = m_model_tags->isFolder(row);
    if (!isFolder && !IsGroup(tV_tags)) {
        logAndWarn(place, "Выберите папку или группу тегов и повторите операцию");
        return;
    }

    myTag *rowNode = m_model_tags->nodeFromIndex(row);
    const QList<myTag *> nodes = GetNullTags(isFolder ? QList{rowNode} : selectedTagNodes());
    const QString unitName = le_SelUnit->text();
    const QString folder = isFolder ? row.data().toString() : QString();
    const QString where = isFolder ? "в папке " + folder : "в выбранной группе ";
    host::log(place, "У устройства %s %s %d тегов с tagid=0", unitName, where, nodes.size());
    if (nodes.isEmpty()) {
        showWarning(QString("У устройства %1 %2 нет тегов с tagid=0").arg(unitName, where));
        return;
    }

    QList<cfgObject> tags;
    for (const myTag *node : nodes)
        tags.append(node->Ob);
    if (!SetPropUnit(tags, folder, unitName, !isCommandKind(host::kind(rowNode->Ob))))
        return;
    const LinkBatch batch;
    for (myTag *node : nodes)
        CheckLinkedZex(node, false);
}
