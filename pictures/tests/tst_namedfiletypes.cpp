// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/namedfiletypes.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

class TestNamedFileTypes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeFromTheNameAlone_data();
    void typeFromTheNameAlone();
    void fileThatNeverEndsIsNotRead();
};

void TestNamedFileTypes::typeFromTheNameAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("frenchType");
    QTest::newRow("picture") << "rays.png" << "PNG image" << "image PNG";
    QTest::newRow("table") << "points.csv" << "CSV document" << "document CSV";
    // Its contents would say PNG; its name says nothing.
    QTest::newRow("no extension") << "rays" << "unknown" << "inconnu";
}

void TestNamedFileTypes::typeFromTheNameAlone()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, frenchType);
    // The MIME database names the types in the user's language.
    if (QLocale().uiLanguages().constFirst().startsWith(QLatin1String("fr")))
        type = frenchType;
    QTemporaryDir folder;
    QImage(4, 4, QImage::Format_RGB32).save(folder.filePath(name), "PNG");
    const QFileInfo file(folder.filePath(name));
    QCOMPARE(pictures::NamedFileTypes().type(file), type);
    QVERIFY(!pictures::NamedFileTypes().icon(file).isNull());
    QVERIFY(!pictures::NamedFileTypes().icon(QFileInfo(folder.path())).isNull());
}

// A read of /proc/kmsg waits for the next kernel message, which may never
// come: asked for its type, the provider must answer at once.
void TestNamedFileTypes::fileThatNeverEndsIsNotRead()
{
    auto answered = std::make_shared<std::atomic_bool>(false);
    // Detached: were it to hang, it must not hold the test's exit.
    std::thread([answered]() {
        pictures::NamedFileTypes().type(QFileInfo(QStringLiteral("/proc/kmsg")));
        *answered = true;
    }).detach();
    QTRY_VERIFY_WITH_TIMEOUT(*answered, 5000);
}

QTEST_MAIN(TestNamedFileTypes)

#include "tst_namedfiletypes.moc"
