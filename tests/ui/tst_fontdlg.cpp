#include "ui/fontdlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace vorlane;

class TestFontDlg : public QObject
{
    Q_OBJECT
private slots:
    void opensOnInstalledFaceWithPitchLabel_data();
    void opensOnInstalledFaceWithPitchLabel();
    void boldSampleIsHeavierAndFaceIsReturned();
    void okNeedsASelection();
    void upDownOnButtonsGoToTheList();
};

namespace {

// Pixels of the sample area darker than mid grey.
int darkPixels(QWidget *area)
{
    const QImage img = area->grab().toImage();
    int n = 0;
    for (int y = 6; y < img.height() - 6; ++y) {
        for (int x = 6; x < img.width() - 6; ++x)
            n += qGray(img.pixel(x, y)) < 128;
    }
    return n;
}

} // namespace

void TestFontDlg::opensOnInstalledFaceWithPitchLabel_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("pitch");
    QTest::newRow("fixed pitch") << "IPAGothic"
                                 << "固定幅フォント";
    QTest::newRow("proportional") << "IPAPGothic"
                                  << "可変幅フォント";
}

void TestFontDlg::opensOnInstalledFaceWithPitchLabel()
{
    QFETCH(QString, face);
    QFETCH(QString, pitch);
    FontDlgValues v;
    v.caption = QStringLiteral("文字形状確認用第１フォントの選択");
    v.face = face;
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), v.caption);
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("1136list"));
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), face);
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("1136edit"))->text(), face);
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("1142"))->text(), pitch);
    QVERIFY(!dlg.findChild<QCheckBox *>(QStringLiteral("1137"))->isChecked());
    // Every listed face is offered for Japanese; no vertical face is listed.
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(!list->item(i)->text().startsWith(u'@'));
    QVERIFY(darkPixels(dlg.findChild<QWidget *>(QStringLiteral("1080"))) > 200);
}

void TestFontDlg::boldSampleIsHeavierAndFaceIsReturned()
{
    FontDlgValues v;
    v.face = QStringLiteral("IPAGothic");
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QWidget *area = dlg.findChild<QWidget *>(QStringLiteral("1080"));
    const int normal = darkPixels(area);
    dlg.findChild<QCheckBox *>(QStringLiteral("1138"))->click();
    QCOMPARE(static_cast<FontSampleArea *>(area)->sampleFont().weight(), QFont::Black);
    const int heavy = darkPixels(area);
    QVERIFY2(heavy > normal, qPrintable(QStringLiteral("%1 vs %2").arg(heavy).arg(normal)));
    // Picking another entry makes it the face handed back.
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("1136list"));
    const auto found = list->findItems(QStringLiteral("IPAMincho"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
    dlg.findChild<QPushButton *>(QStringLiteral("1"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(v.face, QStringLiteral("IPAMincho"));
}

void TestFontDlg::okNeedsASelection()
{
    FontDlgValues v;
    v.face = QStringLiteral("IPAGothic");
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Toggling the other faces empties the selection, the edit field, the sample and the label.
    dlg.findChild<QCheckBox *>(QStringLiteral("1137"))->click();
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("1136edit"))->text(), QString());
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("1142"))->text(), QString());
    QCOMPARE(darkPixels(dlg.findChild<QWidget *>(QStringLiteral("1080"))), 0);
    dlg.findChild<QPushButton *>(QStringLiteral("1"))->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(v.face, QStringLiteral("IPAGothic"));

    // A face that is not installed opens with nothing selected; OK does nothing either.
    FontDlgValues missing;
    missing.face = QStringLiteral("No Such Face");
    CFontDlg other(missing, nullptr);
    other.load();
    QCOMPARE(other.findChild<QLineEdit *>(QStringLiteral("1136edit"))->text(), missing.face);
    other.accept();
    QVERIFY(other.result() != QDialog::Accepted);
}

void TestFontDlg::upDownOnButtonsGoToTheList()
{
    FontDlgValues v;
    v.face = QStringLiteral("IPAGothic");
    CFontDlg dlg(v, nullptr);
    dlg.load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *list = dlg.findChild<QListWidget *>(QStringLiteral("1136list"));
    const int row = list->currentRow();
    auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("2"));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Down);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), row); // the key itself was swallowed
}

QTEST_MAIN(TestFontDlg)
#include "tst_fontdlg.moc"
