/*
 * Builds the nodes behind the trees and answers questions about them. A node pairs an untyped
 * record pointer with a class code, and signal() and record() go by that code to decide what the
 * pointer may be cast to, so the two must match from the start. The helpers for locIds, names and
 * keys rely on these casts. Each node also registers its address for as long as it lives, which is
 * what alive() checks.
 */
#include "telemetry/USomeNodes.h"

#include "telemetry/LinkRegistry.h"
#include "util/ImageList.h"

#include <QSet>

namespace {

QSet<void *> liveNodes;

struct TagIcons
{
    const char *unlinked;
    const char *linked;
};

// Indexed by the numeric value of TCfgObjectType, so the order must follow that enum: value 1 with
// links picks "Pass.png".
constexpr TagIcons kIconsByFamily[] = {{"Source_0", "Source.png"},
                                       {"Pass_0", "Pass.png"},
                                       {"CtrlSource2", "ContrIn.png"},
                                       {"CtrlPass2", "ContrOut.png"}};

const char *iconKey(const myQNode &node)
{
    const myQNodeValue &value = node.Value;
    // Children are tested first, so a class folder gets this icon only while it has rows, but a
    // typeRTUFolder gets it even when empty.
    if (node.hasChildren() || value.ClassName == typeRTUFolder)
        return "Folder";
    if (value.ClassName == typeRTU)
        return value.record() && value.record()->hasSignals() ? "RTU+" : "RTU";
    if (const tMeas *signal = value.signal()) {
        // The result needs no null check, since signal() has already found a class for the same
        // code.
        const SignalClass *signalClass = signalClassByCode(value.ClassName);
        return hasLinkedTags(signal->locId, signal->KeyLink) ? signalClass->linkedIcon
                                                             : signalClass->icon;
    }
    return "";
}

} // namespace

tMeas *myQNodeValue::signal() const
{
    return signalClassByCode(ClassName) ? static_cast<tMeas *>(Ob) : nullptr;
}

tRTU *myQNodeValue::record() const
{
    return ClassName == typeRTU || ClassName == typeRTUFolder ? static_cast<tRTU *>(Ob) : nullptr;
}

myQNode::myQNode(myQNodeValue value) : Value(std::move(value))
{
    liveNodes.insert(this);
}

myQNode::~myQNode()
{
    liveNodes.remove(this);
}

myQNode *myQNode::alive(void *address)
{
    // The address may point to freed memory, so it is only compared with the registered ones and
    // nothing is read through it.
    return liveNodes.contains(address) ? static_cast<myQNode *>(address) : nullptr;
}

myQNode *CreateTreeFold(myQNode *parent, const QString &name)
{
    return CreateTreeNode(parent, name, nullptr, typeClassFolder, false);
}

myQNode *CreateTreeNode(myQNode *parent, const QString &name, void *ob, TypeClassObjectCfgObor code,
                        bool notOwned)
{
    // The parent takes ownership, and the caller gets a borrowed pointer.
    return parent->append(std::make_unique<myQNode>(myQNodeValue{name, ob, code, notOwned}));
}

std::optional<SignalOfNode> GetClassLocId(const myQNodeValue &value)
{
    const tMeas *signal = value.signal();
    if (!signal)
        return std::nullopt;
    return SignalOfNode{value.ClassName, GetClassByType(value.ClassName), signal->nameRTU,
                        signal->KeyLink, signal->locId};
}

std::optional<SignalOfNode> GetLocIdClandRTU(const myQNode *node)
{
    return node ? GetClassLocId(node->Value) : std::nullopt;
}

std::optional<std::pair<QString, QString>> GetNameKeyRTU(const myQNodeValue &value)
{
    // The code is tested as well because record() also answers for folders.
    if (value.ClassName != typeRTU || !value.record())
        return std::nullopt;
    return std::pair(value.record()->name, value.record()->KeyLink);
}

int GetLocId(const myQNodeValue &value)
{
    return isLinkableClass(value.ClassName) && value.signal() ? value.signal()->locId : 0;
}

int GetTypeObNode(const myQNodeValue &value)
{
    const SignalClass *signalClass = signalClassByCode(value.ClassName);
    return signalClass ? signalClass->tagType : -1;
}

int GetIdImListByType(TCfgObjectType kind, bool linked)
{
    if (kind >= TCfgObjectType::source && isTagKind(kind)) {
        const TagIcons &icons = kIconsByFamily[int(kind)];
        return imageIndex(linked ? icons.linked : icons.unlinked);
    }
    if (kind == TCfgObjectType::remoteunit)
        return imageIndex("Device10");
    return imageIndex(isFolderKind(kind) ? "Folder" : "");
}

int GetIdImListByNode(const myQNode *node)
{
    return imageIndex(iconKey(*node));
}

void clearStr(char *a, char *b, char *c, char *d, char *e)
{
    constexpr int kClearedBytes = 8;
    for (char *buffer : {a, b, c, d, e}) {
        // Only the first eight bytes are zeroed: a text of 20 characters then reads as empty,
        // though its bytes from the ninth on remain.
        if (buffer)
            std::fill_n(buffer, kClearedBytes, '\0');
    }
}
