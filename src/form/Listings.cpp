#include "form/Listings.h"

#include "telemetry/LinkRegistry.h"
#include "telemetry/SignalLists.h"
#include "util/ConvertStr.h"
#include "util/cfgJub.h"

namespace {

/// By family.
constexpr const char *kKindTexts[] = {" | Принимаемые значения | ", " | Передаваемые значения | ",
                                      " | Принимаемые команды | ", " | Передаваемые команды | "};
/// By "tagtype".
constexpr const char *kTypeTexts[] = {"Не определен", "Boolen", "Integer", "Double", "Blob"};

QString unitNameOf(cfgObject tag)
{
    return host::text(host::unitOf(tag), "name");
}

template <class Visit>
void forEachUnlinkedTag(const Visit &visit)
{
    for (auto entry = hashTagIdKyx.cbegin(); entry != hashTagIdKyx.cend(); ++entry) {
        if (!isTagLinked(entry.value()))
            visit(entry.key(), entry.value());
    }
}

} // namespace

Listing listLinkedTags(const QList<linkNodes *> &records)
{
    Listing listing{"Список тегов и их типов, связанных с данным сигналом", "tagid, | Тип тега | "};
    for (const linkNodes *link : records) {
        if (isTagKind(link->typeObjKyx)) {
            const QString text =
                formatText("%d,%s", link->locId, kKindTexts[int(link->typeObjKyx)]);
            listing.lines.append({text, link->pObj, link->locId});
        }
    }
    return listing;
}

Listing listRtuMismatches()
{
    Listing listing{"Список связанных сигналов, у которых RTU не соответствует имени устройства",
                    "locId,Имя сигнала | RTU Zex | Имя устройства в сервере вв-выв"};
    for (const linkNodes *link : hashLinkKyx) {
        const QString unitName = unitNameOf(link->pObj);
        if (isSameName(unitName, link->QStrNameRTU))
            continue;
        const QString text = formatText(" %d, %s | %s | %s", link->locId, link->QStrName,
                                        link->QStrNameRTU, unitName);
        listing.lines.append({text, link->pObj, link->locId});
    }
    return listing;
}

Listing listUnlinkedTags()
{
    Listing listing{"Список несвязанных тегов", "Имя тега | Наименование устройства"};
    forEachUnlinkedTag([&](int tagid, cfgObject tag) {
        const QString caption = host::text(tag, "caption");
        const QString text = formatText("%d, %s | %s", tagid, caption, unitNameOf(tag));
        listing.lines.append({text, tag, tagid, caption.trimmed()});
    });
    return listing;
}

Listing listTypeMismatches()
{
    Listing listing{"Список несвязанных тегов, номера которых есть в БД, но отличаются типы",
                    "tagId тега | тип тега | locId сигнала | тип сигнала"};
    forEachUnlinkedTag([&](int tagid, cfgObject tag) {
        if (const std::optional<ListedSignal> signal = FindSignInCfgTelemetrya(tagid)) {
            const QString text = formatText("%d | %s | %d | %s ", tagid, tagTypeText(tag), tagid,
                                            GetClassByType(signal->code));
            listing.lines.append({text, tag, tagid});
        }
    });
    return listing;
}

QString tagTypeText(cfgObject tag)
{
    const int type = host::intProperty(tag, "tagtype").value_or(tagTypeDefault);
    return kTypeTexts[signalClassByTagType(type) ? type : tagTypeDefault];
}

void listCheckedTags(TCfgObjectType family, cfgObject folder, cfgObject unit, Listing &listing)
{
    host::forEachTag(folder, family, [&](cfgObject tag) {
        if (!isTagLinked(tag) && host::isChecked(tag))
            listing.lines.append({GetTitle(tag) + " | " + GetTitle(unit), tag, indexedTagId(tag)});
    });
}
