#include "telemetry/SignalsTreeModel.h"

#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLinks.h"
#include "telemetry/SignalLists.h"
#include "telemetry/TelemetrCfg.h"
#include "util/HostAccess.h"

bool fl_Confirm_sign = false;

std::unique_ptr<myQNode> InitTreeSignals(tRTU *rtu, int kind)
{
    if (!rtu)
        return nullptr;
    auto root = std::make_unique<myQNode>(myQNodeValue{{}, rtu, typeRTU, true});
    for (const SignalClass &signalClass : kSignalClasses) {
        if (signalClass.treeKind() != kind || rtu->signalCount(signalClass.code) == 0)
            continue;
        myQNode *folder = CreateTreeFold(root.get(), signalClass.folderCaption);
        for (tMeas *signal : rtu->signalsOf(signalClass.code))
            CreateTreeNode(folder, signal->name, signal, signal->code, true);
    }
    return root;
}

SignalsTreeModel::SignalsTreeModel(QObject *parent) : TreeZexModel(parent)
{
    connect(&linkEvents(), &LinkEvents::linksChanged, this, &SignalsTreeModel::showLinkChanges);
    connect(&linkEvents(), &LinkEvents::linksReplaced, this, &SignalsTreeModel::showAllLinks);
}

void SignalsTreeModel::setRootNode(std::unique_ptr<myQNode> root)
{
    replaceRoot(std::move(root));
    ActIndex = index(0, 0);
}

tRTU *SignalsTreeModel::shownRtu() const
{
    return GetRootNode() ? GetRootNode()->Value.record() : nullptr;
}

void SignalsTreeModel::release(const tRTU *record)
{
    if (shownRtu() == record)
        setRootNode(nullptr);
}

Qt::ItemFlags SignalsTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!nodeFromIndex(index)->Value.signal())
        return shown;
    return shown | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
}

bool SignalsTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.column() != LocIdColumn || role != Qt::EditRole)
        return TreeZexModel::setData(index, value, role);
    const tMeas *signal = nodeFromIndex(index)->Value.signal();
    return signal && CheckLink(index, LinkMode::Renumber, QString(signal->name), value.toInt());
}

QMimeData *SignalsTreeModel::mimeData(const QModelIndexList &indexes) const
{
    return dragOf(indexes, isLinkableClass);
}

bool SignalsTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                    const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    const QList<cfgObject> tags = droppedObjects(data);
    if (tags.isEmpty() || !parent.isValid() || !nodeFromIndex(parent)->Value.signal())
        return false;
    const TCfgObjectType kind = host::kind(tags.first());
    if (!isTagKind(kind))
        return false;
    ActIndex = parent;
    emit tagsDropped(tags);
    host::log("SignalsTreeModel::dropMimeData", "Связывается с тегом типа %d", kind);
    return true;
}

myQNode *SignalsTreeModel::nodeWithLocId(int locId) const
{
    const std::optional<ListedSignal> holder = FindSignInCfgTelemetrya(locId);
    if (!holder)
        return nullptr;
    myQNode *found = nullptr;
    for (const tMeas *signal : pCfgTele->signalsWithLocId(locId)) {
        if (nodeOf(signal) && (!found || signal->KeyLink == holder->key))
            found = nodeOf(signal);
    }
    return found;
}

tMeas *SignalsTreeModel::CreateOb(tRTU *rtu, const ServerRecord &row)
{
    if (!rtu)
        return nullptr;
    return rtu->AddMeas2StringList(GetTypeByClass(row.className), row.name, row.locId, row.key);
}

void SignalsTreeModel::CreateNode(tMeas *signal)
{
    myQNode *folder = GetRootNode()->child(0);
    if (!folder) {
        const myQNodeValue value{signalClassByCode(signal->code)->folderCaption};
        folder = appendNode(GetRootNode(), std::make_unique<myQNode>(value));
    }
    const myQNodeValue value{signal->name, signal, signal->code, true};
    appendNode(folder, std::make_unique<myQNode>(value));
    ActIndex = indexOf(folder->child(0));
}

tMeas *SignalsTreeModel::AddNode(tRTU *rtu, const ServerRecord &row, bool show)
{
    tMeas *signal = CreateOb(rtu, row);
    if (!signal || !show || !GetRootNode())
        return signal;
    if (GetRootNode()->Value.ClassName != typeRTU) {
        host::log("SignalsTreeModel::AddNode",
                  " RootNode->Value.ClassName != typeRTU. Узел дерева создан не будет! ");
    } else if (shownRtu() == rtu) {
        CreateNode(signal);
    }
    return signal;
}

void SignalsTreeModel::DelNode(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QModelIndex folder = index.parent();
    if (fl_Confirm_sign) {
        if (folder.isValid())
            host::log("DelNode", "fl_Confirm_sign = true for node %s at tV_sign",
                      nodeFromIndex(index)->Value.name);
        else
            host::log("DelNode", "fl_Confirm_sign = true для корневой папки at tV_sign");
        return;
    }
    const QModelIndex gone = folder.isValid() && rowCount(folder) == 1 ? folder : index;
    removeRows(gone.row(), 1, gone.parent());
    fl_Confirm_sign = true;
    emit giveConfirmation(fl_Confirm_sign);
}

bool SignalsTreeModel::DeleteOb(myQNode *node)
{
    node->forEach([](myQNode *gone) {
        if (tMeas *signal = gone->Value.signal())
            pCfgTele->removeSignal(signal);
    });
    return true;
}

bool SignalsTreeModel::DeleteObWihtoutNode(int locId, const QString &name,
                                           TypeClassObjectCfgObor code, tRTU *rtu)
{
    if (!rtu)
        return false;
    tMeas *signal = signalClassByCode(code) ? rtu->findSignal(code, locId, name) : nullptr;
    if (signal && !signal->inTree)
        pCfgTele->removeSignal(signal);
    return true;
}

bool SignalsTreeModel::CheckLink(const QModelIndex &index, LinkMode mode, const QString &name,
                                 int locIdNew)
{
    constexpr char place[] = "SignalsTreeModel::CheckLink";
    myQNode *node = index.isValid() ? nodeFromIndex(index) : nullptr;
    tMeas *signal = node ? node->Value.signal() : nullptr;
    if (!signal)
        return false;
    const int locIdOld = signal->locId;
    if (mode == LinkMode::UnlinkAll) {
        if (hasLinkedTags(locIdOld, signal->KeyLink))
            ::CheckLink(LinkOp::Unlink, locIdOld, place);
        return true;
    }
    if (!pCfgTele->changeSignal(signal, name, locIdNew))
        return false;

    const LinkBatch batch;
    node->Value.name = name;
    updateRow(node);
    followLocId(locIdOld, locIdNew == locIdOld ? QString() : signal->KeyLink);
    if (locIdNew != 0 && locIdNew != locIdOld) {
        host::log("CheckLink", "Попытка связать тег с сигналом locIdNew=%d, ClassName=%s, RTU=%s",
                  locIdNew, GetClassByType(signal->code), signal->nameRTU);
        emit signCheckLinkedKyx(locIdNew);
    }
    return true;
}

void SignalsTreeModel::showLinkChanges(const QVector<LinkChange> &changes)
{
    if (!shownRtu())
        return;
    QList<myQNode *> nodes;
    for (const LinkChange &change : changes) {
        for (const tMeas *signal : pCfgTele->signalsWithLocId(change.locId)) {
            if (myQNode *node = nodeOf(signal))
                nodes.append(node);
        }
    }
    updateRows(nodes, {Qt::DecorationRole});
}

void SignalsTreeModel::showAllLinks()
{
    if (const myQNode *folder = shownRtu() ? GetRootNode()->child(0) : nullptr;
        folder && folder->hasChildren())
        updateRows({folder->child(0), folder->child(folder->childCount() - 1)},
                   {Qt::DecorationRole});
}
