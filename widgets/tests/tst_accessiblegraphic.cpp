// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "widgets/accessiblegraphic.h"

#include <QWidget>

#include <stdexcept>

using namespace widgets;

// Where assistive technology listens, each description is written and
// announced at once: the screen-reader test hears that through AT-SPI.
class TestAccessibleGraphic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void describedWhenAskedWhileNobodyListens();
    void failureWhileDescribingIsReported();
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

// The reader asks from Qt's event loop, which no exception may cross: a
// failure is reported once, and the graphic keeps what it said.
void TestAccessibleGraphic::failureWhileDescribingIsReported()
{
    ReportSpy reports;
    QWidget drawing;
    AccessibleGraphic graphic(&drawing);
    describeGraphic(drawing, []() { return QStringLiteral("before"); });
    QCOMPARE(graphic.text(QAccessible::Description), QStringLiteral("before"));

    describeGraphic(drawing, []() -> QString { throw std::runtime_error("Pas de description"); });
    QCOMPARE(graphic.text(QAccessible::Description), QStringLiteral("before"));
    QCOMPARE(graphic.text(QAccessible::Description), QStringLiteral("before"));
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Pas de description.")});
}

TALVIN_GUI_TEST_MAIN(TestAccessibleGraphic)
#include "tst_accessiblegraphic.moc"
