/*
 * Reads links in the first host direction, replacing the list's former content.
 */
#include "tags/ObjectLinks.h"

#include "util/HostAccess.h"

int GetLinks(cfgObject object, QList<cfgObject> *out)
{
    if (!object || !out)
        return -1;
    *out = host::linkedObjects(object, host::kLinkDirections[0]);
    return out->size();
}
