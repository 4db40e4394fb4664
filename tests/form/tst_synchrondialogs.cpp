/*
 * Checks the two parameter dialogs of the synchronisation on their own, without a main window.
 * Direction, area item and the current selection together give the area code in fl_areal, and the
 * radio buttons give the way of confirming. The dialog for key links also writes to the host's
 * log, so its test installs a host before creating it.
 */
#include "form/SynchronKeyLinks.h"
#include "form/SynchronTags.h"
#include "standin/host/Host.h"
#include "util/HostAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

class SynchronDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test because identifiers() points the global interface at a local host,
    // which is gone by then.
    void cleanup() { host::reset(); }

    void theAreaFollowsItemAndSelection()
    {
        using S = SynchronSelection;
        const struct
        {
            SynchronDirection direction;
            // The one flag of the selection that is set for this case.
            bool S::*selected;
            // The expected area for items 0, 1 and 2 of the area box. With only a unit selected
            // and the direction to tags, for example, items 0 and 1 have no RTU to work on and
            // give taNop, while item 2 needs no selection and gives taAll.
            SynchronArea byItem[3];
        } cases[] = {
            {SynchronDirection::ToTags, &S::hasUnit, {taNop, taNop, taAll}},
            {SynchronDirection::ToTags, &S::hasRtu, {taOnce, taOnce, taAll}},
            {SynchronDirection::ToTags, &S::hasRtuGroup, {taNop, taGroup, taAll}},
            {SynchronDirection::ToServer, &S::hasUnit, {taUnit, taNop, taNop}},
            {SynchronDirection::ToServer, &S::tagRowIsFolder, {taNop, taFolder, taNop}},
            {SynchronDirection::ToServer, &S::tagRowIsTag, {taNop, taFolder, taTag}},
        };
        // One dialog serves all cases, so a case also fails if something of the one before it
        // lingers.
        SynchronTags dialog;
        for (const auto &test : cases) {
            // The enumerators double as indexes of the box.
            dialog.findChild<QComboBox *>("cB_Direct")->setCurrentIndex(int(test.direction));
            // Starts empty each time, so that flags do not add up over the cases.
            SynchronSelection selection;
            selection.*test.selected = true;
            dialog.setSelection(selection);
            for (int item = 0; item < 3; ++item) {
                dialog.findChild<QComboBox *>("cB_Areal")->setCurrentIndex(item);
                QCOMPARE(dialog.fl_areal, test.byItem[item]);
            }
        }
    }

    void names()
    {
        SynchronTags dialog;
        auto *direction = dialog.findChild<QComboBox *>("cB_Direct");
        const auto *area = dialog.findChild<QComboBox *>("cB_Areal");
        SynchronSelection selection;
        selection.hasUnit = true;
        dialog.setSelection(selection);
        QCOMPARE(dialog.direction(), SynchronDirection::ToTags);
        QCOMPARE(dialog.fl_areal, taAll);

        // Turning the direction changes the area texts as well. The selected unit now gives
        // taUnit, and taking the selection away turns that into taNop.
        direction->setCurrentIndex(0);
        QCOMPARE(area->currentText(), "Текущее устройство (папки значений)");
        QCOMPARE(dialog.fl_areal, taUnit);
        dialog.setSelection({});
        QCOMPARE(dialog.fl_areal, taNop);
        // Turning back brings the whole database as the area again, which needs no selection.
        direction->setCurrentIndex(1);
        QCOMPARE(area->currentText(), "Вся база данных");
        QCOMPARE(dialog.fl_areal, taAll);

        QCOMPARE(dialog.GetRegimConfirm(), ConfirmMode::List);
        dialog.findChild<QRadioButton *>("radioButton_With")->click();
        QCOMPARE(dialog.GetRegimConfirm(), ConfirmMode::Each);
        dialog.findChild<QRadioButton *>("radioButton_Without")->click();
        QCOMPARE(dialog.GetRegimConfirm(), ConfirmMode::None);
    }

    void identifiers()
    {
        // Declared before the dialog so that it is destroyed after it, and installed before the
        // dialog can log anything.
        standin::Host host;
        pGlobcfgInterface = host.table();
        SynchronKeyLinks dialog;
        dialog.setSelection({});
        dialog.findChild<QComboBox *>("cB_Areal")->setCurrentIndex(0);
        QCOMPARE(dialog.fl_areal, taNop);
        // The log shows both states in order: the whole database at first, then item 0, which
        // gives taNop because nothing is selected.
        QCOMPARE(host.logTexts(), (QStringList{"fl_arealk = taAll", "fl_areal = taNop"}));

        QCOMPARE(dialog.GetRegimConfirm(), ConfirmMode::List);
        dialog.findChild<QRadioButton *>("radioButton_Without")->click();
        QCOMPARE(dialog.GetRegimConfirm(), ConfirmMode::None);

        auto *types = dialog.findChild<QCheckBox *>("chBox_synhTypes");
        // The dialog itself is not shown, so isVisible() would be false in any case. isVisibleTo()
        // tells whether the box would appear with the dialog.
        QVERIFY(!types->isVisibleTo(&dialog) && !dialog.getSynhTypes());
        dialog.setSynhTypes(true);
        // Offering the option does not tick it, so it takes a click before getSynhTypes() is true.
        types->click();
        QVERIFY(types->isVisibleTo(&dialog) && dialog.getSynhTypes());
    }
};

QTEST_MAIN(SynchronDialogsTest)
#include "tst_synchrondialogs.moc"
