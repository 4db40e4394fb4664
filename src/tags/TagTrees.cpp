#include "tags/TagTrees.h"

#include "telemetry/LinkEvents.h"
#include "telemetry/LinkRegistry.h"
#include "util/HostAccess.h"

#include <QSet>

namespace {

void appendFamily(myTag *root, TCfgObjectType family, bool checkLinks)
{
    const LinkBatch batch;
    if (cfgObject folder = isTagKind(family) ? host::rootFolder(root->Ob, family) : nullptr)
        fillFolder(family, folder, root->append(std::make_unique<myTag>(folder)), checkLinks);
}

} // namespace

bool CheckLinkedZex(myTag *node, bool index)
{
    node->isLinked = FillGeneralStructLinks(node->Ob, index);
    return node->isLinked;
}

void fillFolder(TCfgObjectType family, cfgObject folder, myTag *node, bool checkLinks)
{
    for (cfgObject object : host::children(folder, folderKindOf(family))) {
        myTag *child = node->append(std::make_unique<myTag>(object));
        if (isFolderKind(host::kind(object)))
            fillFolder(family, object, child, checkLinks);
        else if (checkLinks)
            CheckLinkedZex(child, false);
    }
}

std::unique_ptr<myTag> InitTreeTags(cfgObject unit, TCfgObjectType family, bool checkLinks)
{
    if (!unit)
        return nullptr;
    auto root = std::make_unique<myTag>(unit);
    appendFamily(root.get(), family, checkLinks);
    return root;
}

std::unique_ptr<myTag> InitFullTreeTags(cfgObject unit)
{
    if (!unit)
        return nullptr;
    auto root = std::make_unique<myTag>(unit);
    for (const TCfgObjectType family : kFamilies)
        appendFamily(root.get(), family, true);
    return root;
}

QList<myTag *> tagsBelow(const QList<myTag *> &nodes)
{
    QList<myTag *> tags;
    QSet<const myTag *> met;
    for (myTag *top : nodes) {
        top->forEach([&](myTag *node) {
            if (node->hasChildren() || met.contains(node) || !isTagKind(host::kind(node->Ob)))
                return;
            met.insert(node);
            tags.append(node);
        });
    }
    return tags;
}

QList<myTag *> GetNullTags(const QList<myTag *> &nodes)
{
    QList<myTag *> tags;
    for (myTag *node : tagsBelow(nodes)) {
        if (host::intProperty(node->Ob, "tagid") == 0)
            tags.append(node);
    }
    return tags;
}

void FillListLink_tags(cfgObject folder, QList<cfgObject> *out, TCfgObjectType folderKind)
{
    constexpr char place[] = "FillListLink_tags";
    QList<cfgObject> children = host::children(folder, folderKind);
    host::log(
        place,
        "\tf_tagsCount = pGlobcfgInterface->CfgObjCount(arrf_s, typeFolder=%d); f_tagsCount =  %d ",
        folderKind, children.size());
    if (children.isEmpty()) {
        children = host::children(folder, familyOf(folderKind));
        host::log(
            place,
            "\tf_tagsCount = pGlobcfgInterface->CfgObjCount(arrf_s, typeTag=%d); f_tagsCount =  %d ",
            familyOf(folderKind), children.size());
    }
    for (cfgObject child : qAsConst(children)) {
        if (isFolderKind(host::kind(child)))
            FillListLink_tags(child, out, folderKind);
        else if (isTagLinked(child))
            out->append(child);
    }
}
