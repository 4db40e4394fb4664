/*
 * Checks the shared icon list and the icons loaded by resource path. `FillImageList` fills the
 * list, `imageIndex` turns a key into a position, and `imageAt` turns a position into an icon;
 * after `resetImageList` keys are no longer found. `cleanup` resets the list after each test, so
 * each one starts unfilled.
 */
#include "util/ImageList.h"

#include <QTest>

namespace {

// The order matters: a key's place here must equal its `imageIndex`.
const QStringList kListKeys =
    QString("Analog_Link Analog.png Discrete_Link Discrete.png Accumulator_Link Accumulator.png "
            "String_Link String.png Device10 Source_0 Source.png Pass_0 Pass.png CtrlSource2 "
            "ContrIn.png CtrlPass2 ContrOut.png Folder hand RTU RTU+")
        .split(' ');

const QStringList kActionIcons =
    QString(":/createTag :/createFolder :/deleteTag :/Edit :/Edit_tags :/CreatePlus :/Link "
            ":/DelLink :/GototLink :/ico_note_attention :/Synchronize :/Find :/findPrev :/findNext "
            ":/icons8_tree_folders :/icons8_folder ://Settings")
        .split(' ');

// Global because a message handler is a plain function pointer, so the lambda cannot capture.
QStringList warnings;

} // namespace

class ImagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetImageList(); }

    void answersOnlyWhileFilled()
    {
        QCOMPARE(imageIndex("Folder"), -1);
        QVERIFY(imageAt(0).isNull());

        FillImageList();
        const QIcon first = imageAt(0);
        FillImageList();
        // An equal cache key shows that the second fill kept the icon instead of loading it again.
        QCOMPARE(imageAt(0).cacheKey(), first.cacheKey());
        // Found despite the lower case, at the place "Folder" has in `kListKeys`, counted from 0.
        QCOMPARE(imageIndex("folder"), 17);
        QCOMPARE(imageIndex(""), -1);
        QVERIFY(imageAt(-1).isNull());
        QVERIFY(imageAt(kListKeys.size()).isNull());

        resetImageList();
        QCOMPARE(imageIndex("Folder"), -1);
    }

    void everyKeyHasAPictureOfItsOwn()
    {
        // Installed before filling, so that complaints about unloadable pictures are collected.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
        FillImageList();
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());

        QVector<QImage> seen;
        for (const QString &key : kListKeys) {
            QCOMPARE(imageIndex(key), kListKeys.indexOf(key));
            const QIcon icon = imageAt(imageIndex(key));
            // These two keys hold a position but have no picture.
            if (key == "Device10" || key == "hand") {
                QVERIFY2(icon.isNull(), qPrintable(key));
                continue;
            }
            const QImage image = icon.pixmap(16).toImage();
            // Compares pixels, so two keys sharing one picture would fail.
            QVERIFY2(image.size() == QSize(16, 16) && !seen.contains(image), qPrintable(key));
            seen << image;
        }
    }

    void actionIconsLoad()
    {
        for (const QString &name : kActionIcons)
            QVERIFY2(QIcon(name).pixmap(24).size() == QSize(24, 24), qPrintable(name));
    }
};

// Pixmaps need a GUI application, so the guiless main would not do.
QTEST_MAIN(ImagesTest)
#include "tst_images.moc"
