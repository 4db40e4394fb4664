#include "form/SignalUnlinking.h"

#include "tags/TagWrites.h"
#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "telemetry/USomeNodes.h"
#include "util/HostAccess.h"

void DelLinkZexAction(const myQNode *node)
{
    const std::optional<SignalOfNode> signal = GetLocIdClandRTU(node);
    if (!signal || !hasLinkedTags(signal->locId, signal->key))
        return;
    const LinkBatch batch;
    int removed = 0;
    for (const linkNodes *record : hashLinkKyx.values(signal->locId)) {
        cfgObject tag = record->pObj;
        if (!eraseLink(tag))
            continue;
        DeleteValueFromHashLinkKyx(signal->locId, tag);
        DeleteValueFromHashTagIdKyx(signal->locId, tag);
        ++removed;
    }
    host::log("DelLinkZexAction", "Из кэша hashLinkKyx удалено %d записей, связанных с ключом  %d",
              removed, signal->locId);
}

void DelLinkGroup(const QList<myQNode *> &selection)
{
    const LinkBatch batch;
    for (const myQNode *node : selection)
        DelLinkZexAction(node);
}

void DelLinkFolgMeas(const myQNode *folder)
{
    host::log("DelLinkFolgMeas", "Это папка");
    const LinkBatch batch;
    for (const auto &child : folder->children())
        DelLinkZexAction(child.get());
}
