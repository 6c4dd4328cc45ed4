// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "widgets/accessiblegraphic.h"

#include <QWidget>

using namespace widgets;

// Where assistive technology listens, each description is written and
// announced at once: the screen-reader test hears that through AT-SPI.
class TestAccessibleGraphic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describedWhenAskedWhileNobodyListens();
};

// Each recompute gives a new description; only the last is ever written,
// once, when a reader first asks for it.
void TestAccessibleGraphic::describedWhenAskedWhileNobodyListens()
{
    QVERIFY(!QAccessible::isActive());
    QWidget drawing;
    AccessibleGraphic graphic(&drawing);
    QStringList made;
    const auto describing = [&made](const QString &text) {
        return [&made, text]() {
            made.append(text);
            return text;
        };
    };

    describeGraphic(drawing, describing(QStringLiteral("first")));
    describeGraphic(drawing, describing(QStringLiteral("second")));
    QVERIFY(made.isEmpty());
    QCOMPARE(graphic.text(QAccessible::Description), QStringLiteral("second"));
    QCOMPARE(graphic.text(QAccessible::Description), QStringLiteral("second"));
    QCOMPARE(made, QStringList{QStringLiteral("second")});
}

TALVIN_GUI_TEST_MAIN(TestAccessibleGraphic)
#include "tst_accessiblegraphic.moc"
