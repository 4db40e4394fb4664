#include "telemetry/RTUTreeModel.h"

#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

bool fl_Confirm_RTU = false;

namespace {

myQNodeValue valueOf(tRTU *record)
{
    return {record->name, record, record->isFolder() ? typeRTUFolder : typeRTU, false};
}

} // namespace

std::unique_ptr<myQNode> InitTreeRTU()
{
    if (!pCfgTele)
        return nullptr;
    auto root = std::make_unique<myQNode>(myQNodeValue{{}, pCfgTele.get(), typeRoot, false});
    pCfgTele->TreeRoot = root.get();
    for (tRTU *record : qAsConst(pCfgTele->ListsRTU)) {
        if (SrvGroupDefault == 0) {
            SrvGroupDefault = record->SrvGroup;
            host::log("InitTreeRTU", "SrvGroupDefault установлена в %d", SrvGroupDefault);
        }
        GetSubFolder(root.get(), record);
    }
    return root;
}

myQNode *GetSubFolder(myQNode *parent, tRTU *folder)
{
    if (!parent || !folder)
        return nullptr;
    myQNode *node = parent->append(std::make_unique<myQNode>(valueOf(folder)));
    for (tRTU *record : qAsConst(folder->ListsRTU))
        GetSubFolder(node, record);
    return node;
}

void RTUTreeModel::setRootNode(std::unique_ptr<myQNode> root)
{
    if (pCfgTele)
        pCfgTele->TreeRoot = root.get();
    replaceRoot(std::move(root));
}

Qt::ItemFlags RTUTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsDragEnabled;
}

QMimeData *RTUTreeModel::mimeData(const QModelIndexList &indexes) const
{
    return dragOf(indexes, [](int code) { return code == typeRTU; });
}

bool RTUTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    cfgObject object = droppedObjects(data).value(0);
    if (!object || !parent.isValid() || host::kind(object) != TCfgObjectType::remoteunit)
        return false;
    emit unitDropped();
    return true;
}

bool RTUTreeModel::isRTU(const QModelIndex &index) const
{
    if (const myQNode *node = GetNode(index)) {
        host::log("RTUTreeModel::isRTU", "node->Value.ClassName = %d, node->Value.name = %s",
                  node->Value.ClassName, node->Value.name);
    }
    return TreeZexModel::isRTU(index);
}

tRTU *RTUTreeModel::CreateOb(const ServerRecord &row, const myQNode *parent)
{
    const bool isRtu = row.level == RecLevel::RemoteUnit;
    if (!pCfgTele || parent->Value.ClassName == typeRTU
        || (isRtu ? pCfgTele->findRtu(row.key) : pCfgTele->findFolder(row.key)))
        return nullptr;
    if (!isRtu)
        return pCfgTele->addRecord(parent->Value.record(), row.key, row.name, {}, kFolderSrvGroup);
    return pCfgTele->addRecord(parent->Value.record(), row.key, row.name, kRtuClassName,
                               row.srvGroup != 0 ? row.srvGroup : SrvGroupDefault);
}

myQNode *RTUTreeModel::AddNode(const QModelIndex &parent, const ServerRecord &row)
{
    constexpr char place[] = "RTUTreeModel::AddNode";
    myQNode *parentNode = nodeFromIndex(parent);
    if (!parentNode) {
        host::log(place, "pNodePar == nullptr");
        return nullptr;
    }
    tRTU *record = CreateOb(row, parentNode);
    if (!record) {
        host::log(place, "if (!vRTU)");
        return nullptr;
    }
    myQNode *node = appendNode(parentNode, std::make_unique<myQNode>(valueOf(record)));
    ActIndex = indexOf(node);
    return node;
}

void RTUTreeModel::Move(const QModelIndex &index, const QModelIndex &newParent)
{
    if (!index.isValid())
        return;
    myQNode *node = nodeFromIndex(index);
    myQNode *from = node->parent();
    myQNode *to = nodeFromIndex(newParent);
    if (to == from || to->isWithin(node) || to->Value.ClassName == typeRTU)
        return;
    if (!beginMoveRows(indexOf(from), node->row(), node->row(), indexOf(to), to->childCount()))
        return;
    to->append(std::move(from->take(node->row(), 1).front()));
    pCfgTele->moveRecord(node->Value.record(), to->Value.record());
    endMoveRows();
}

void RTUTreeModel::DelNode(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (fl_Confirm_RTU) {
        if (index.parent().isValid())
            host::log("DelNode", "fl_Confirm_RTU = true for node %s at tV_RTU",
                      index.data().toString());
        else
            host::log("DelNode", "fl_Confirm_RTU = true for RTU at tV_telemetriya");
        return;
    }
    removeRows(index.row(), 1, index.parent());
    fl_Confirm_RTU = true;
    emit giveConfirmation(fl_Confirm_RTU);
}

bool RTUTreeModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const int rows = std::min(parent.isValid() ? count : 1, rowCount(parent) - row);
    for (int i = 0; i < rows && row >= 0; ++i) {
        host::log("RTUTreeModel::removeRows",
                  parent.isValid() ? "RemoveRows node %s " : "RemoveRows root node %s ",
                  index(row + i, 0, parent).data().toString());
    }
    return TreeZexModel::removeRows(row, count, parent);
}

bool RTUTreeModel::DeleteOb(myQNode *node)
{
    tRTU *record = node->Value.record();
    if (!record || node->Value.notOwned)
        return false;
    const auto &siblings = record->folder ? record->folder->ListsRTU : pCfgTele->ListsRTU;
    if (!siblings.contains(record->KeyLink)) {
        host::log("RTUTreeModel::DeleteOb", "Объект RTU %s в pCfgTele->ListsRTU не найден!!!",
                  record->KeyLink);
        return false;
    }
    node->forEach([this](myQNode *gone) { emit recordAboutToBeFreed(gone->Value.record()); });
    pCfgTele->removeRecord(record);
    return true;
}
