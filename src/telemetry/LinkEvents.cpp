/*
 * Collects link changes while batches are open and emits one signal when the outermost closes; a
 * replacement outweighs single changes.
 */
#include "telemetry/LinkEvents.h"

namespace {

int openBatches = 0;
bool replaced = false;
QVector<LinkChange> pending;
LinkEvents events;

} // namespace

LinkEvents &linkEvents()
{
    return events;
}

LinkBatch::LinkBatch()
{
    ++openBatches;
}

LinkBatch::~LinkBatch()
{
    if (--openBatches > 0)
        return;
    // Both pending and replaced are reset before emitting, so a slot that announces something
    // starts afresh.
    const QVector<LinkChange> changes = std::exchange(pending, {});
    if (std::exchange(replaced, false))
        emit linkEvents().linksReplaced();
    else if (!changes.isEmpty())
        emit linkEvents().linksChanged(changes);
}

void announceLinkChange(LinkChange change)
{
    // With no other batch open, this one emits on return.
    const LinkBatch batch;
    if (!replaced)
        pending.append(change);
}

void announceLinksReplaced()
{
    const LinkBatch batch;
    replaced = true;
}
