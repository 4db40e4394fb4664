#include "util/ImageList.h"

#include "util/UQtStringList.h"

#include <QFile>

#include <array>
#include <memory>

namespace {

constexpr std::array kKeys = {"Analog_Link",
                              "Analog.png",
                              "Discrete_Link",
                              "Discrete.png",
                              "Accumulator_Link",
                              "Accumulator.png",
                              "String_Link",
                              "String.png",
                              "Device10",
                              "Source_0",
                              "Source.png",
                              "Pass_0",
                              "Pass.png",
                              "CtrlSource2",
                              "ContrIn.png",
                              "CtrlPass2",
                              "ContrOut.png",
                              "Folder",
                              "hand",
                              "RTU",
                              "RTU+"};

struct Images
{
    QtStringList keys{false, false, dupIgnoreQt};
    std::array<QIcon, kKeys.size()> icons; ///< What the entries of `keys` point to.
};

std::unique_ptr<Images> ImageList;

} // namespace

int imageIndex(const QString &key)
{
    return ImageList ? ImageList->keys.IndexOf(key) : -1;
}

QIcon imageAt(int position)
{
    if (!ImageList || position < 0 || position >= ImageList->keys.count())
        return {};
    return *static_cast<const QIcon *>(ImageList->keys.item(position).obj);
}

void FillImageList()
{
    if (ImageList)
        return;
    // Without this reference the linker would leave the resources in their static library.
    Q_INIT_RESOURCE(cfgZex);

    ImageList = std::make_unique<Images>();
    for (size_t i = 0; i < kKeys.size(); ++i) {
        QIcon &icon = ImageList->icons[i];
        const QString resource = QString(":/") + kKeys[i];
        // An icon made from a missing file is not null, and a view would keep room for it.
        if (QFile::exists(resource))
            icon = QIcon(resource);
        ImageList->keys.AddObject(kKeys[i], &icon);
    }
}

void resetImageList()
{
    ImageList.reset();
}
